/*
 * Checks that a safe write either replaces a file whole or leaves its old content alone, and that
 * removing a read-only tree stops at a junction. The write tests also count the entries of the
 * scratch folder, so that a draft left beside the file shows up as a second entry. The junction
 * test builds its link from raw reparse data, and so runs on Windows alone.
 */
#include "platform/Folders.h"
#include "platform/SafeFiles.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TestEnvironment.h"

#if JUCE_WINDOWS
#include <windows.h>
#include <winioctl.h>
#endif

namespace k47::test
{
namespace
{
juce::MemoryBlock lettersOf (char letter, size_t count)
{
    return { std::string (count, letter).data(), count };
}

int countFiles()
{
    return scratchFolder().getNumberOfChildFiles (juce::File::findFilesAndDirectories);
}

TEST (SafeWrite, ReplacesAFileWhateverItsName)
{
    // Outside Windows, JUCE takes a path that begins with a tilde as absolute, so such a name
    // cannot be joined on like an ordinary relative path.
    const auto file = fileNamed (scratchFolder(), juce::String::fromUTF8 ("~Größe 音.K47Preset"));

    ASSERT_TRUE (writeFileSafely (file, lettersOf ('a', 9)));
    // Shorter than the first content on purpose: written over in place, the file would read
    // bbbaaaaaa.
    ASSERT_TRUE (writeFileSafely (file, lettersOf ('b', 3)));
    EXPECT_EQ (file.loadFileAsString(), "bbb");
    EXPECT_EQ (countFiles(), 1);

    EXPECT_FALSE (writeFileSafely (scratchFolder(), lettersOf ('c', 3)));
    EXPECT_FALSE (writeFileSafely (scratchFolder().getChildFile ("missing/file"), lettersOf ('c', 3)));
}

TEST (SafeWrite, KeepsTheOldContentWhenTheDiskIsFull)
{
    if (! FileSizeLimit::isAvailable())
        GTEST_SKIP() << "This system has no file-size limit to make a write fail";

    const auto file = scratchFolder().getChildFile ("file");
    ASSERT_TRUE (writeFileSafely (file, lettersOf ('a', 3)));

    // Within the stream's buffer, and beyond it.
    for (const auto size : { 500u, 500000u })
    {
        const FileSizeLimit fullDisk (100);
        // The short write can stay in the buffer and fail only when flushed, the long one fails
        // while writing, and both errors must reach the result.
        EXPECT_FALSE (writeFileSafely (file, lettersOf ('b', size)));
        EXPECT_EQ (file.loadFileAsString(), "aaa");
        EXPECT_EQ (countFiles(), 1);
    }
}

#if JUCE_WINDOWS
/** The layout that a junction's reparse data has. The system's headers hold it only in the driver kit. */
struct MountPointReparseData
{
    DWORD tag;
    WORD dataLength, reserved, substituteOffset, substituteLength, printOffset, printLength;
    WCHAR paths[MAX_PATH * 2 + 8];
};

/** A junction, as Windows' own "mklink /J" makes one: an empty folder given the reparse data of a mount point. */
bool makeJunction (const juce::File& junction, const juce::File& destination)
{
    if (! junction.createDirectory())
        return false;

    const std::wstring printName = destination.getFullPathName().toWideCharPointer();
    const auto substituteName = L"\\??\\" + printName;
    // Zeroed, so that substituteOffset is 0 and both names end in a zero without one being
    // written.
    MountPointReparseData data {};
    const auto bytesOf = [] (const std::wstring& text) { return static_cast<WORD> (text.size() * sizeof (WCHAR)); };

    data.tag = IO_REPARSE_TAG_MOUNT_POINT;
    // For the destination C:\A the substitute name has 8 characters and the print name 4, so
    // substituteLength is 16, printOffset 18, printLength 8 and dataLength 8 + 18 + 8 + 2 = 36.
    // The lengths leave out the terminating zeros, and the offsets count bytes from the start of
    // paths.
    data.substituteLength = bytesOf (substituteName);
    data.printOffset = static_cast<WORD> (data.substituteLength + sizeof (WCHAR));
    data.printLength = bytesOf (printName);
    std::ranges::copy (substituteName, data.paths);
    std::ranges::copy (printName, data.paths + substituteName.size() + 1);

    // The four offsets and lengths, and both names with their terminating zeros.
    constexpr auto headerSize =
        offsetof (MountPointReparseData, paths) - offsetof (MountPointReparseData, substituteOffset);
    data.dataLength = static_cast<WORD> (headerSize + data.printOffset + data.printLength + sizeof (WCHAR));

    // Backup semantics are needed to open a folder at all, and the reparse flag opens the folder
    // itself rather than what it leads to.
    const auto handle = CreateFileW (junction.getFullPathName().toWideCharPointer(), GENERIC_WRITE, 0, nullptr,
                                     OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);

    if (handle == INVALID_HANDLE_VALUE)
        return false;

    DWORD returned = 0;
    const auto isMade =
        DeviceIoControl (handle, FSCTL_SET_REPARSE_POINT, &data,
                         static_cast<DWORD> (offsetof (MountPointReparseData, substituteOffset) + data.dataLength),
                         nullptr, 0, &returned, nullptr)
        != 0;
    CloseHandle (handle);
    return isMade;
}

TEST (RemovingEvenIfReadOnly, LeavesWhatAJunctionInsideLeadsToAsItWas)
{
    const auto outside = scratchFolder().getChildFile ("Outside/Kept.K47Preset");
    const auto own = scratchFolder().getChildFile ("Draft/Own.K47Preset");

    for (const auto& file : { outside, own })
        ASSERT_TRUE (file.getParentDirectory().createDirectory() && file.replaceWithText ("x")
                     && file.setReadOnly (true));

    const auto junction = own.getParentDirectory().getChildFile ("Junction");

    if (! makeJunction (junction, outside.getParentDirectory()))
        GTEST_SKIP() << "This system cannot make a junction";

    // Without this, a junction that leads nowhere would let the test pass.
    ASSERT_TRUE (junction.getChildFile (outside.getFileName()).existsAsFile());

    EXPECT_TRUE (removeEvenIfReadOnly (own.getParentDirectory()));
    EXPECT_FALSE (own.getParentDirectory().exists());
    EXPECT_TRUE (outside.existsAsFile());
    // A removal that clears read-only flags through the junction would show here, even if the file
    // itself stayed.
    EXPECT_FALSE (outside.hasWriteAccess());
    EXPECT_TRUE (outside.setReadOnly (false));
}
#endif
} // namespace
} // namespace k47::test
