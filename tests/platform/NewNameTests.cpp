#include "platform/FileSystem.h"
#include "platform/Folders.h"
#include "tests/support/Meanwhile.h"
#include "tests/support/OtherFileSystem.h"
#include "tests/support/TestEnvironment.h"

#if JUCE_LINUX
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <thread>
#endif

namespace k47::test
{
namespace
{
using Write = std::function<bool (const juce::File& target)>;

juce::StringArray entriesIn (const juce::File& folder)
{
    juce::StringArray names;

    for (const auto& entry : folder.findChildFiles (juce::File::findFilesAndDirectories, true))
        names.add (entry.getRelativePathFrom (folder));

    names.sort (false);
    return names;
}

/** Takes a name as another program may: with a file, written in place, or with an empty folder. */
void take (const juce::File& name, bool withAFolder)
{
    if (withAFolder)
        ASSERT_TRUE (name.createDirectory());
    else
        ASSERT_TRUE (name.appendText ("theirs"));
}

juce::File addFile (const juce::File& file, const juce::String& content)
{
    file.getParentDirectory().createDirectory();
    file.replaceWithText (content);
    return file;
}

/** Changes a letter of the first file in a draft, which keeps its size. */
void changeALetter (const juce::File& draft)
{
    const auto file = draft.isDirectory() ? draft.findChildFiles (juce::File::findFiles, true).getFirst() : draft;
    const auto wasReadOnly = ! file.hasWriteAccess();
    ASSERT_TRUE (file.setReadOnly (false));
    ASSERT_TRUE (file.replaceWithText (file.loadFileAsString().toUpperCase()));
    ASSERT_TRUE (file.setReadOnly (wasReadOnly));
}

TEST (NewNames, NothingTakesANameThatAnotherProgramTookMeanwhile)
{
    const auto folder = scratchFolder().getChildFile ("Presets");
    const auto preset = addFile (scratchFolder().getChildFile ("Ours.K47Preset"), "ours");
    const auto presets = addFile (scratchFolder().getChildFile ("Ours/Deep/X.K47Preset"), "ours").getParentDirectory();
    ASSERT_TRUE (folder.createDirectory());

    const std::vector<std::pair<const char*, Write>> writes {
        { "a new file",
          [] (const juce::File& target) {
              return writeNewFileSafely (target, { "ours", 4 });
          } },
        { "a new folder",
          [] (const juce::File& target)
          {
              // It takes its name in the step that makes it, and so it is staged where the name is chosen.
              nameIsAboutToBeTaken ({}, target);
              return createFolderWithoutReplacing (target);
          } },
        { "a copy", [&] (const juce::File& target) { return copyWithoutReplacing (preset, target); } },
        { "a copied folder", [&] (const juce::File& target) { return copyWithoutReplacing (presets, target); } },
    };

    for (const auto& [what, write] : writes)
    {
        for (const auto theirsIsAFolder : { false, true })
        {
            const auto target = folder.getChildFile ("Slow");
            const Meanwhile anotherTakesTheName ([=] (const juce::File&, const juce::File& name)
                                                 { take (name, theirsIsAFolder); });

            EXPECT_FALSE (write (target)) << what;
            EXPECT_TRUE (anotherTakesTheName.hasTakenPlace()) << what;
            EXPECT_EQ (entriesIn (folder), juce::StringArray { "Slow" }) << what;
            EXPECT_EQ (target.isDirectory() ? target.getNumberOfChildFiles (juce::File::findFilesAndDirectories)
                                            : target.loadFileAsString().length(),
                       theirsIsAFolder ? 0 : 6)
                << what;
            ASSERT_TRUE (target.deleteRecursively());
        }

        EXPECT_TRUE (write (folder.getChildFile ("Free"))) << what;
        ASSERT_TRUE (folder.getChildFile ("Free").deleteRecursively());
    }
}

#if JUCE_LINUX
/** Runs a function on a thread of its own, on which these calls of the system fail as missing, as renameat2 is on some
    network file systems. False if the system cannot be made to refuse them.
*/
bool runRefusing (const std::vector<int>& calls, const std::function<void()>& function)
{
    bool isRefused = false;

    std::thread thread (
        [&]
        {
            // Each refused call jumps to the last but one statement, and every other call to the last one.
            std::vector filter { sock_filter BPF_STMT (BPF_LD | BPF_W | BPF_ABS, offsetof (seccomp_data, nr)) };

            for (size_t index = 0; index < calls.size(); ++index)
                filter.push_back (BPF_JUMP (BPF_JMP | BPF_JEQ | BPF_K, static_cast<uint32_t> (calls[index]),
                                            static_cast<uint8_t> (calls.size() - index), 0));

            filter.push_back (BPF_STMT (BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
            filter.push_back (BPF_STMT (BPF_RET | BPF_K, SECCOMP_RET_ERRNO | ENOSYS));
            const sock_fprog program { static_cast<unsigned short> (filter.size()), filter.data() };

            // Both hold for this thread alone, and end with it.
            isRefused = prctl (PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0
                        && prctl (PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;

            if (isRefused)
                function();
        });

    thread.join();
    return isRefused;
}

/** Each call that renames, of those that this system has. */
std::vector<int> everyRename()
{
    std::vector<int> calls { SYS_renameat2 };
#ifdef SYS_renameat
    calls.push_back (SYS_renameat);
#endif
#ifdef SYS_rename
    calls.push_back (SYS_rename);
#endif
    return calls;
}

TEST (NewNames, WithoutAWayToRefuseToReplaceAMoveStillReplacesNothing)
{
    const auto file = addFile (scratchFolder().getChildFile ("A/File"), "file");
    const auto folder = addFile (scratchFolder().getChildFile ("A/Folder/Inside"), "inside").getParentDirectory();
    const auto target = scratchFolder().getChildFile ("B/Target");
    ASSERT_TRUE (target.getParentDirectory().createDirectory());

    // A file goes by a link, which replaces nothing, and never by a rename: with renames refused too, a look at the
    // name followed by a rename, which another program can come between, moves no file at all. A folder, which
    // cannot be linked, is renamed onto an empty folder that claims the name first.
    const std::pair<juce::File, std::vector<int>> cases[] {
        { file, everyRename() },
        { folder, { SYS_renameat2 } },
    };

    for (const auto& [source, refusedCalls] : cases)
    {
        const auto ranWithout =
            runRefusing (refusedCalls,
                         [&, &source = source]
                         {
                             for (const auto theirsIsAFolder : { false, true })
                             {
                                 take (target, theirsIsAFolder);
                                 EXPECT_FALSE (moveWithoutReplacing (source, target)) << source.getFileName();
                                 EXPECT_TRUE (source.exists());
                                 EXPECT_EQ (entriesIn (target.getParentDirectory()), juce::StringArray { "Target" });
                                 target.deleteRecursively();
                             }

                             EXPECT_TRUE (moveWithoutReplacing (source, target)) << source.getFileName();
                             EXPECT_FALSE (source.exists());
                             EXPECT_TRUE (moveWithoutReplacing (target, source)) << source.getFileName();
                         });

        if (! ranWithout)
            GTEST_SKIP() << "This system cannot take a call away from a thread";
    }

    EXPECT_EQ (entriesIn (file.getParentDirectory()), (juce::StringArray { "File", "Folder", "Folder/Inside" }));
}
#endif

TEST (MovingAcrossFileSystems, ACopyThatComesOutDifferentKeepsTheSourceAndLeavesNoCopy)
{
    const OtherFileSystem drive;

    if (drive.folder() == juce::File())
        GTEST_SKIP() << "There is no other file system to move to";

    const auto preset = addFile (scratchFolder().getChildFile ("Lead.K47Preset"), "lead");
    const auto inside = addFile (scratchFolder().getChildFile ("Sub/Deep/Pad.K47Preset"), "pad");
    const auto presets = scratchFolder().getChildFile ("Sub");

    // Windows keeps a read-only file from being opened for writing, or deleted.
    for (const auto readOnly : { false, true })
    {
        ASSERT_TRUE (preset.setReadOnly (readOnly) && inside.setReadOnly (readOnly));

        for (const auto& source : { preset, presets })
        {
            const auto target = drive.folder().getChildFile (source.getFileName());
            const auto what = source.getFileName() + (readOnly ? ", read-only" : "");
            {
                const Meanwhile theCopyComesOutDifferent ([] (const juce::File& draft, const juce::File&)
                                                          { changeALetter (draft); });
                EXPECT_FALSE (moveAnywhereWithoutReplacing (source, target)) << what;
                EXPECT_TRUE (theCopyComesOutDifferent.hasTakenPlace());
            }
            EXPECT_EQ (entriesIn (drive.folder()), juce::StringArray()) << what;
            EXPECT_EQ (preset.loadFileAsString() + inside.loadFileAsString(), "leadpad") << what;

            EXPECT_TRUE (moveAnywhereWithoutReplacing (source, target)) << what;
            EXPECT_FALSE (source.exists()) << what;
            EXPECT_EQ (entriesIn (drive.folder()).size(), source == preset ? 1 : 3) << what;
            ASSERT_TRUE (moveAnywhereWithoutReplacing (target, source)) << what;
        }
    }

    EXPECT_EQ (preset.loadFileAsString() + inside.loadFileAsString(), "leadpad");
    EXPECT_EQ (entriesIn (drive.folder()), juce::StringArray());
    EXPECT_TRUE (preset.setReadOnly (false) && inside.setReadOnly (false));
}

#if JUCE_LINUX
TEST (MovingAcrossFileSystems, AMoveIntoABindMountOfTheSameDiskCopies)
{
    // The device is the same on both sides, yet no rename crosses into a mount.
    const auto mountPoint = scratchFolder().getChildFile ("Bound");
    const BindMount bind (scratchFolder().getChildFile ("Source"), mountPoint);

    if (! bind.isMounted())
        GTEST_SKIP() << "Only root may mount a folder";

    const auto preset = addFile (scratchFolder().getChildFile ("Lead.K47Preset"), "lead");
    const auto folder = addFile (scratchFolder().getChildFile ("Sub/Pad.K47Preset"), "pad").getParentDirectory();

    for (const auto& source : { preset, folder })
    {
        const auto target = mountPoint.getChildFile (source.getFileName());
        EXPECT_TRUE (moveAnywhereWithoutReplacing (source, target)) << source.getFileName();
        EXPECT_FALSE (source.exists()) << source.getFileName();
    }

    EXPECT_EQ (entriesIn (mountPoint), (juce::StringArray { "Lead.K47Preset", "Sub", "Sub/Pad.K47Preset" }));
}
#endif
} // namespace
} // namespace k47::test
