#include "platform/FileSystem.h"

#include "platform/FolderListing.h"
#include "platform/Mounts.h"
#include "platform/NativePath.h"
#include "platform/SafeFiles.h"

#include <fstream>

#if JUCE_WINDOWS
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace k47
{
namespace
{
namespace fs = std::filesystem;

#if ! JUCE_WINDOWS
/** A second name, which cannot replace anything, and then the first one goes. */
bool moveByLinking (const char* from, const char* to)
{
    if (link (from, to) != 0)
        return false;

    if (unlink (from) == 0)
        return true;

    unlink (to);
    return false;
}

/** Takes the name with an empty entry of the source's kind, which a rename may then replace: it replaces no file that
    is not empty, and no folder that does not exist.
*/
bool moveOntoClaimedName (const char* from, const char* to, bool isFolder)
{
    if (isFolder)
    {
        if (mkdir (to, S_IRWXU) != 0)
            return false;
    }
    else if (const auto claim = open (to, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR); claim >= 0)
        close (claim);
    else
        return false;

    if (std::rename (from, to) == 0)
        return true;

    if (isFolder)
        rmdir (to);
    else
        unlink (to);

    return false;
}
#endif

bool moveInOneStep (const juce::File& source, const juce::File& target)
{
    const auto from = toPath (source), to = toPath (target);

#if JUCE_WINDOWS
    return MoveFileExW (from.c_str(), to.c_str(), 0) != 0;
#else
    if (renameat2 (AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;

    // Some network file systems cannot make that promise. A link can, where they have links at all.
    if (errno != EINVAL && errno != ENOSYS)
        return false;

    struct stat info = {};

    if (lstat (from.c_str(), &info) != 0)
        return false;

    const auto isFolder = S_ISDIR (info.st_mode);

    if (! isFolder && moveByLinking (from.c_str(), to.c_str()))
        return true;

    return errno != EEXIST && moveOntoClaimedName (from.c_str(), to.c_str(), isFolder);
#endif
}

/** Whether the bytes of a file are on the disk, and not only in the system's cache. */
bool flushToDisk (const fs::path& file)
{
#if JUCE_WINDOWS
    // The flush wants a handle that may write, which a read-only file refuses, so the attribute steps aside meanwhile.
    const auto attributes = GetFileAttributesW (file.c_str());
    const auto readOnly = static_cast<DWORD> (FILE_ATTRIBUTE_READONLY);
    const auto isReadOnly = attributes != INVALID_FILE_ATTRIBUTES && (attributes & readOnly) != 0;

    if (attributes == INVALID_FILE_ATTRIBUTES
        || (isReadOnly && ! SetFileAttributesW (file.c_str(), attributes & ~readOnly)))
        return false;

    const auto handle = CreateFileW (file.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                     OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    auto isFlushed = handle != INVALID_HANDLE_VALUE && FlushFileBuffers (handle) != 0;

    if (handle != INVALID_HANDLE_VALUE)
        CloseHandle (handle);

    if (isReadOnly && ! SetFileAttributesW (file.c_str(), attributes))
        isFlushed = false;
#else
    const auto descriptor = open (file.c_str(), O_RDONLY | O_CLOEXEC);

    if (descriptor < 0)
        return false;

    const auto isFlushed = fsync (descriptor) == 0;
    close (descriptor);
#endif

    return isFlushed;
}

/** So that the names in it are on the disk too. Some file systems cannot do that, and need not. */
void flushFolderToDisk ([[maybe_unused]] const fs::path& folder)
{
#if ! JUCE_WINDOWS
    if (const auto descriptor = open (folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); descriptor >= 0)
    {
        fsync (descriptor);
        close (descriptor);
    }
#endif
}

bool haveSameBytes (const fs::path& a, const fs::path& b)
{
    constexpr std::streamsize chunkSize = 1 << 16;
    std::ifstream first (a, std::ios::binary), second (b, std::ios::binary);
    std::vector<char> chunkOfFirst (chunkSize), chunkOfSecond (chunkSize);

    while (first.good() && second.good())
    {
        first.read (chunkOfFirst.data(), chunkSize);
        second.read (chunkOfSecond.data(), chunkSize);

        if (first.gcount() != second.gcount()
            || ! std::equal (chunkOfFirst.begin(), chunkOfFirst.begin() + first.gcount(), chunkOfSecond.begin()))
            return false;
    }

    return first.eof() && second.eof();
}

std::vector<fs::path> namesIn (const fs::path& folder, std::error_code& error)
{
    std::vector<fs::path> names;

    for (fs::directory_iterator entry (folder, error), end; ! error && entry != end; entry.increment (error))
        names.push_back (entry->path().filename());

    std::ranges::sort (names);
    return names;
}

/** Whether the copy holds what the source holds, all the way down, and is on the disk. */
bool isFaithfulCopy (const fs::path& source, const fs::path& copy)
{
    std::error_code error, otherError;
    const auto type = fs::symlink_status (source, error).type();

    if (error || fs::symlink_status (copy, otherError).type() != type || otherError)
        return false;

    if (type == fs::file_type::symlink)
        return fs::read_symlink (source, error) == fs::read_symlink (copy, otherError) && ! error && ! otherError;

    if (type == fs::file_type::regular)
        return fs::file_size (source, error) == fs::file_size (copy, otherError) && ! error && ! otherError
               && flushToDisk (copy) && haveSameBytes (source, copy);

    if (type != fs::file_type::directory)
        return false;

    const auto names = namesIn (source, error);

    if (error || namesIn (copy, otherError) != names || otherError)
        return false;

    for (const auto& name : names)
        if (! isFaithfulCopy (source / name, copy / name))
            return false;

    flushFolderToDisk (copy);
    return true;
}

/** Removes a source whose copy is complete. Moving it aside first shows whether it may go at all, and leaves it as it
    was if it may not.
*/
bool removeMovedSource (const juce::File& source)
{
    const auto aside = draftFor (source);

    if (! moveInOneStep (source, aside))
        return false;

    // What resists goes back under its own name. Its copy is whole, so the move has happened all the same.
    if (! removeEvenIfReadOnly (aside))
        moveInOneStep (aside, source);

    return true;
}

bool moveByCopying (const juce::File& source, const juce::File& target)
{
    if (isPathTaken (target))
        return false;

    const auto draft = draftFor (target);
    std::error_code error;
    fs::copy (toPath (source), toPath (draft), fs::copy_options::recursive | fs::copy_options::copy_symlinks, error);

    if (! error)
        nameIsAboutToBeTaken (draft, target);

    if (error || ! isFaithfulCopy (toPath (source), toPath (draft)) || ! moveWithoutReplacing (draft, target))
    {
        removeEvenIfReadOnly (draft);
        return false;
    }

    flushFolderToDisk (toPath (target.getParentDirectory()));

    if (removeMovedSource (source))
        return true;

    removeEvenIfReadOnly (target);
    return false;
}

/** A folder, and neither a link nor, on Windows, a junction or any other reparse point: there the standard library
    follows them when it is asked about the entry itself.
*/
bool isFolderToWalkInto (const fs::path& entry, std::error_code& error)
{
#if JUCE_WINDOWS
    const auto attributes = GetFileAttributesW (entry.c_str());

    if (attributes == INVALID_FILE_ATTRIBUTES)
    {
        error.assign (static_cast<int> (GetLastError()), std::system_category());
        return false;
    }

    return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0;
#else
    return fs::symlink_status (entry, error).type() == fs::file_type::directory;
#endif
}

bool isSpeltExactly (const juce::File& file)
{
    const auto siblings =
        listFolder (file.getParentDirectory(), file.isDirectory() ? EntryKind::folder : EntryKind::file);
    return std::ranges::count (siblings, file.getFileName(), &juce::File::getFileName) > 0;
}
} // namespace

std::vector<juce::File> listFolder (const juce::File& folder, EntryKind kind)
{
    std::vector<juce::File> found;

    visitFolder (folder,
                 [&] (const FolderEntry& entry)
                 {
                     if (kind == EntryKind::folder ? entry.isFolder() : entry.isFile())
                         found.push_back (entry.getFile());

                     return true;
                 });

    return found;
}

bool isPathTaken (const juce::File& file)
{
    return file.exists() || file.isSymbolicLink();
}

juce::File resolveLinks (const juce::File& file)
{
    std::error_code error;
    const auto path = toText (fs::canonical (toPath (file), error));
    return path.isEmpty() ? file : juce::File::createFileWithoutCheckingPath (path);
}

bool holdsThroughout (const fs::path& entry, const std::function<bool (const fs::path&)>& condition)
{
    std::error_code error;

    if (! condition (entry))
        return false;

    if (! isFolderToWalkInto (entry, error))
        return ! error;

    for (fs::directory_iterator child (entry, error), end; ! error && child != end; child.increment (error))
        if (! holdsThroughout (child->path(), condition))
            return false;

    return ! error;
}

bool areOnOneFileSystem (const juce::File& entry, const juce::File& folder)
{
#if JUCE_WINDOWS
    const auto volumeOf = [] (const juce::File& file)
    {
        std::array<wchar_t, MAX_PATH + 1> volume {};
        const auto found = GetVolumePathNameW (toPath (resolveLinks (file)).c_str(), volume.data(),
                                               static_cast<DWORD> (volume.size()));
        return found ? juce::String (volume.data()) : juce::String();
    };

    return volumeOf (entry.getParentDirectory()).equalsIgnoreCase (volumeOf (folder));
#else
#if JUCE_LINUX
    const auto entryMount = findMountOf (entry), folderMount = findMountOf (resolveLinks (folder));

    if (entryMount.has_value() && folderMount.has_value())
        return *entryMount == *folderMount;
#endif

    struct stat entryInfo = {}, folderInfo = {};

    // Whatever cannot be asked about is left to the rename to find out.
    return lstat (toPath (entry).c_str(), &entryInfo) != 0 || stat (toPath (folder).c_str(), &folderInfo) != 0
           || entryInfo.st_dev == folderInfo.st_dev;
#endif
}

bool moveWithoutReplacing (const juce::File& source, const juce::File& target)
{
    if (! moveInOneStep (source, target))
        return false;

    if (! source.exists() || isSpeltExactly (target))
        return true;

    // The two names differ only in letter case, and the system took that for no change at all, as Wine does.
    // The name in between is a visible one, so that no clean-up takes it for a draft.
    const auto between = fileNamed (target.getParentDirectory(), juce::Uuid().toString() + target.getFileExtension());

    if (moveInOneStep (source, between) && moveInOneStep (between, target))
        return true;

    moveInOneStep (between, source);
    return false;
}

bool moveAnywhereWithoutReplacing (const juce::File& source, const juce::File& target)
{
    if (areOnOneFileSystem (source, target.getParentDirectory()))
        return moveWithoutReplacing (source, target);

    return moveByCopying (source, target);
}

bool copyWithoutReplacing (const juce::File& source, const juce::File& target)
{
    if (isPathTaken (target))
        return false;

    const auto draft = draftFor (target);
    std::error_code error;
    fs::copy (toPath (resolveLinks (source)), toPath (draft),
              fs::copy_options::recursive | fs::copy_options::copy_symlinks, error);

    if (! error)
        nameIsAboutToBeTaken (draft, target);

    if (! error && moveWithoutReplacing (draft, target))
        return true;

    removeEvenIfReadOnly (draft);
    return false;
}

bool createFolderWithoutReplacing (const juce::File& folder)
{
    // Both refuse a name that anything has, a link that leads nowhere too.
#if JUCE_WINDOWS
    return CreateDirectoryW (toPath (folder).c_str(), nullptr) != 0;
#else
    return mkdir (toPath (folder).c_str(), S_IRWXU | S_IRWXG | S_IRWXO) == 0;
#endif
}
} // namespace k47
