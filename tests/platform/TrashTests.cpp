/*
 * Moves files and folders to the trash, then reads back from its files and info folders what was
 * kept and what was recorded about it. The scratch folder stands for the home folder, so the home
 * trash lies below it. Tests on another file system or mount hand moveToTrash a top folder, below
 * which a trash is looked for or made before the home trash is considered. Tests that need a
 * second file system, a mount or root's rights skip themselves where these cannot be had.
 */
#include "platform/FileSystem.h"
#include "platform/Folders.h"
#include "platform/Framework.h"
#include "platform/Mounts.h"
#include "platform/Trash.h"
#include "tests/support/OtherFileSystem.h"
#include "tests/support/TestEnvironment.h"

#if JUCE_LINUX // elsewhere the system's own trash is used, which a test may not look into
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace k47::test
{
namespace
{
// The place of the trash when XDG_DATA_HOME is unset or holds no absolute path.
juce::File homeTrash()
{
    return scratchFolder().getChildFile (".local/share/Trash");
}

juce::File makeFile (const juce::File& file, const juce::String& content)
{
    // Written in place: a temporary file's longer name might not fit beside a long one.
    file.getParentDirectory().createDirectory();
    // Deleting a file that does not exist counts as success, and it has to be gone first because
    // appendText would add to old content.
    EXPECT_TRUE (file.deleteFile() && file.appendText (content)) << file.getFileName();
    return file;
}

juce::String trashedContent (const juce::File& trash, const juce::String& name)
{
    // A missing file reads as an empty string, so a comparison with real content fails without a
    // separate check that the file exists.
    return fileNamed (fileNamed (trash, "files"), name).loadFileAsString();
}

/** The lines of the info file, but for the time of deletion, which must lie within the last minute. */
juce::StringArray infoLines (const juce::File& trash, const juce::String& name)
{
    auto lines = juce::StringArray::fromLines (
        fileNamed (fileNamed (trash, "info"), name + ".trashinfo").loadFileAsString().trimEnd());
    // Fixed widths from year down to second make the order of the texts the order of the times, so
    // plain string comparison will do.
    const auto format = "DeletionDate=%Y-%m-%dT%H:%M:%S";
    const auto now = juce::Time::getCurrentTime();
    // An info file with too few lines gives an empty string here, which fails the check below
    // instead of reading out of range.
    const auto date = lines[2];

    EXPECT_TRUE (date >= (now - juce::RelativeTime::minutes (1)).formatted (format) && date <= now.formatted (format))
        << date << " for " << name;

    // What is left is the heading at index 0 and the path at index 1, which the tests rely on.
    lines.remove (2);
    return lines;
}

int modeOf (const juce::File& folder)
{
    struct stat info = {};
    // A link is reported on itself and not followed. The -1 for a folder that is missing equals no
    // mode, so a comparison with 0700 then fails.
    return lstat (folder.getFullPathName().toRawUTF8(), &info) == 0 ? static_cast<int> (info.st_mode & 07777) : -1;
}

/** Sets an environment variable for as long as it exists. */
class ScopedVariable
{
public:
    ScopedVariable (const char* nameToSet, const juce::String& value) : name (nameToSet)
    {
        setenv (name, value.toRawUTF8(), 1);
    }

    ~ScopedVariable() { unsetenv (name); }

private:
    // Only the pointer is kept, so the name must outlive the object, as a string literal does.
    const char* name;
};

/** While one exists, nothing in a folder can be removed, not even by root, who alone may set this. It follows the
    folder should a faulty move take it elsewhere.
*/
class Immutable
{
public:
    explicit Immutable (const juce::File& folder)
        : handle (open (folder.getFullPathName().toRawUTF8(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        // The flags are read first, so that setting one keeps the others and the destructor can
        // put back exactly what was there.
        if (handle >= 0 && ioctl (handle, FS_IOC_GETFLAGS, &flags) == 0)
        {
            auto immutableFlags = flags | FS_IMMUTABLE_FL;
            isSet = ioctl (handle, FS_IOC_SETFLAGS, &immutableFlags) == 0;
        }
    }

    ~Immutable()
    {
        // This needs the handle, so it comes before closing. Where the flag was never set, there
        // is nothing to put back.
        if (isSet)
            ioctl (handle, FS_IOC_SETFLAGS, &flags);

        if (handle >= 0)
            close (handle);
    }

    bool isInForce() const noexcept { return isSet; }

private:
    const int handle;
    int flags = 0;
    bool isSet = false;

    // A copy would close the same handle a second time.
    JUCE_DECLARE_NON_COPYABLE (Immutable)
};

TEST (Trash, WritesTheInfoFileAndMakesTheFoldersThatItLacks)
{
    const auto folder = scratchFolder().getChildFile (utf8 ("Größe 100%"));
    // Each byte of the UTF-8 form is escaped, so ö becomes %C3%B6 and ß becomes %C3%9F. The space
    // and the percent sign are escaped too, but the slashes between folders are not.
    const auto path = "Path=" + scratchFolder().getFullPathName() + "/Gr%C3%B6%C3%9Fe%20100%25";

    ASSERT_TRUE (moveToTrash (makeFile (fileNamed (folder, "Pad.K47Preset"), "first")));
    EXPECT_FALSE (fileNamed (folder, "Pad.K47Preset").exists());
    EXPECT_EQ (trashedContent (homeTrash(), "Pad.K47Preset"), "first");
    EXPECT_EQ (infoLines (homeTrash(), "Pad.K47Preset"),
               (juce::StringArray { "[Trash Info]", path + "/Pad.K47Preset" }));

    // The empty name stands for the trash folder itself.
    for (const auto* name : { "", "files", "info" })
        EXPECT_EQ (modeOf (homeTrash().getChildFile (name)), 0700) << name;

    // A name that is taken, with or without an info file, is never reused.
    makeFile (fileNamed (homeTrash().getChildFile ("files"), "Pad.3.K47Preset"), "left without an info file");

    // The plain name is held by the first file, so the second becomes Pad.2. For the third, Pad.2
    // is taken and Pad.3 exists among the files alone, so it becomes Pad.4.
    for (const auto* content : { "second", "third" })
        ASSERT_TRUE (moveToTrash (makeFile (fileNamed (folder, "Pad.K47Preset"), content)));

    EXPECT_EQ (trashedContent (homeTrash(), "Pad.K47Preset"), "first");
    EXPECT_EQ (trashedContent (homeTrash(), "Pad.2.K47Preset"), "second");
    EXPECT_EQ (trashedContent (homeTrash(), "Pad.4.K47Preset"), "third");
    // The number belongs to the name in the trash only, and the path still says where the file
    // came from.
    EXPECT_EQ (infoLines (homeTrash(), "Pad.4.K47Preset")[1], path + "/Pad.K47Preset");

    ASSERT_TRUE (moveToTrash (folder));
    EXPECT_TRUE (homeTrash().getChildFile (utf8 ("files/Größe 100%")).isDirectory());
    EXPECT_EQ (infoLines (homeTrash(), utf8 ("Größe 100%"))[1], path);
}

TEST (Trash, LiesWhereTheDataHomeSaysIfThatIsAnAbsolutePath)
{
    const auto dataHome = scratchFolder().getChildFile ("data");

    // The second setting is a relative path, which is ignored in favour of the home trash.
    for (const auto& [setting, trash] : { std::pair { dataHome.getFullPathName(), dataHome.getChildFile ("Trash") },
                                          std::pair { juce::String ("data"), homeTrash() } })
    {
        const ScopedVariable variable ("XDG_DATA_HOME", setting);
        ASSERT_TRUE (moveToTrash (makeFile (scratchFolder().getChildFile ("A"), "a")));
        EXPECT_EQ (trashedContent (trash, "A"), "a") << setting;
        trash.deleteRecursively();
    }
}

TEST (Trash, OnAnotherFileSystemUsesATrashThereOrElseTakesACopyHome)
{
    const OtherFileSystem other;

    if (other.folder() == juce::File())
        GTEST_SKIP() << "There is no other file system";

    EXPECT_EQ (findTopFolder (other.folder()), other.mountPoint());

    const auto ownTrash = ".Trash-" + juce::String (getuid());
    const auto makeSharedTrash = [] (const juce::File& folder, int mode)
    {
        // The umask may take bits away from the mode given to mkdir, so chmod sets the exact one,
        // sticky bit included.
        return mkdir (folder.getFullPathName().toRawUTF8(), 0700) == 0
               && chmod (folder.getFullPathName().toRawUTF8(), static_cast<mode_t> (mode)) == 0;
    };

    // A shared trash counts only if it is a real folder with the sticky bit, and gets a subfolder
    // named after the user's id. In the other cases a trash of the user's own is made beside it.
    const std::tuple<const char*, std::function<void (const juce::File&)>, juce::String> cases[] {
        { "no shared trash", [] (const juce::File&) {}, ownTrash },
        { "a shared trash", [&] (const juce::File& top) { makeSharedTrash (top.getChildFile (".Trash"), 01777); },
          ".Trash/" + juce::String (getuid()) },
        { "a shared trash without the sticky bit",
          [&] (const juce::File& top) { makeSharedTrash (top.getChildFile (".Trash"), 0777); }, ownTrash },
        { "a shared trash that is a link",
          [&] (const juce::File& top)
          {
              makeSharedTrash (top.getChildFile ("Elsewhere"), 01777);
              top.getChildFile ("Elsewhere").createSymbolicLink (top.getChildFile (".Trash"), false);
          },
          ownTrash },
    };

    for (int index = 0; const auto& [setting, prepare, expectedTrash] : cases)
    {
        // Each case has a numbered folder of its own as its top, so no trash of an earlier case
        // can be found by a later one.
        const auto top = other.folder().getChildFile (juce::String (index++));
        top.createDirectory();
        prepare (top);

        ASSERT_TRUE (moveToTrash (makeFile (top.getChildFile ("Sub/Pad.K47Preset"), "pad"), top)) << setting;
        const auto trash = top.getChildFile (expectedTrash);
        EXPECT_EQ (trashedContent (trash, "Pad.K47Preset"), "pad") << setting;
        // In a trash below a top folder the path is relative to that folder, while the home trash
        // records absolute ones.
        EXPECT_EQ (infoLines (trash, "Pad.K47Preset"), (juce::StringArray { "[Trash Info]", "Path=Sub/Pad.K47Preset" }))
            << setting;
        EXPECT_EQ (modeOf (trash), 0700) << setting;
        // Following the link would have made the user's subfolder in Elsewhere.
        EXPECT_FALSE (top.getChildFile ("Elsewhere").getChildFile (juce::String (getuid())).exists()) << setting;
    }

    // Somebody else's link, where our own trash would be, is never followed.
    const auto top = other.folder().getChildFile ("refusing");
    top.getChildFile ("Elsewhere").createDirectory();
    top.getChildFile ("Elsewhere").createSymbolicLink (top.getChildFile (ownTrash), false);
    const auto preset = makeFile (top.getChildFile ("Pad.K47Preset"), "pad");

    ASSERT_TRUE (moveToTrash (preset, top));
    EXPECT_FALSE (preset.exists());
    EXPECT_EQ (trashedContent (homeTrash(), "Pad.K47Preset"), "pad");
    // The file was copied home from another file system, so its path has to be absolute to lead
    // back there.
    EXPECT_EQ (infoLines (homeTrash(), "Pad.K47Preset")[1], "Path=" + preset.getFullPathName());
    EXPECT_EQ (top.getChildFile ("Elsewhere").getNumberOfChildFiles (juce::File::findFilesAndDirectories), 0);
}

TEST (Trash, TakesNoCopyHomeOfWhatCouldNotAllBeRemovedAfterwards)
{
    const OtherFileSystem other;

    if (other.folder() == juce::File())
        GTEST_SKIP() << "There is no other file system";

    // No trash can be had there: somebody else's link stands where ours would be.
    const auto top = other.folder();
    top.getChildFile ("Elsewhere").createDirectory();
    top.getChildFile ("Elsewhere").createSymbolicLink (top.getChildFile (".Trash-" + juce::String (getuid())), false);
    const auto folder = makeFile (top.getChildFile ("Folder/A.K47Preset"), "a").getParentDirectory();
    makeFile (folder.getChildFile ("Sub/B.K47Preset"), "b");

    // B cannot be removed from Sub, while A beside it could be. Declared after the other file
    // system, this is undone before that one is destroyed.
    const Immutable resisting (folder.getChildFile ("Sub"));

    if (! resisting.isInForce())
        GTEST_SKIP() << "Only root may keep a folder from being emptied";

    // A copy would go home whole, and the source be left in part.
    EXPECT_FALSE (moveToTrash (folder, top));
    // The three are A, Sub and B inside it, so not even the part that could be removed is gone.
    EXPECT_EQ (folder.findChildFiles (juce::File::findFilesAndDirectories, true).size(), 3);
    // The move is refused before a home trash is made, not undone after copying.
    EXPECT_FALSE (homeTrash().exists());
}

TEST (Trash, WhatLiesInABindMountGoesToThatMountsOwnTrash)
{
    // On the same disk as the home trash, yet no rename crosses into it. The space is escaped in the table of mounts.
    const auto mountPoint = scratchFolder().getChildFile ("Presets/Bound folder");
    const BindMount bind (scratchFolder().getChildFile ("Source"), mountPoint);

    if (! bind.isMounted())
        GTEST_SKIP() << "Only root may mount a folder";

    const auto preset = makeFile (mountPoint.getChildFile ("Sub/Pad.K47Preset"), "pad");
    // The answer has to be the same for a file deep inside the mount and for the mount point
    // itself.
    EXPECT_EQ (findTopFolder (preset), mountPoint);
    EXPECT_EQ (findTopFolder (mountPoint), mountPoint);
    EXPECT_EQ (findMountInTable (preset), findMountInTable (mountPoint));
    // The folder around the mount point belongs to another mount, although both lie on the same
    // disk.
    EXPECT_NE (findMountInTable (mountPoint), findMountInTable (mountPoint.getParentDirectory()));

    // Given, not found, so that a fault above makes no trash at the top of the system's file system.
    ASSERT_TRUE (moveToTrash (preset, mountPoint));
    const auto trash = mountPoint.getChildFile (".Trash-" + juce::String (getuid()));
    EXPECT_EQ (trashedContent (trash, "Pad.K47Preset"), "pad");
    EXPECT_EQ (infoLines (trash, "Pad.K47Preset"), (juce::StringArray { "[Trash Info]", "Path=Sub/Pad.K47Preset" }));
    EXPECT_FALSE (homeTrash().exists());
}

TEST (Trash, ANameTooLongForTheTrashIsShortenedWhateverItsExtension)
{
    // What a name may take, less ".trashinfo". The second of each is numbered, and must fit too.
    const auto times = [] (const char* text, int count) { return juce::String::repeatedString (utf8 (text), count); };
    // A name may take 255 bytes and ".trashinfo" takes 10, which leaves 245. In the second case
    // 235 + 10 makes 245, and with ".2" it is 233 + 2 + 10. An ü takes two bytes and is never
    // split, so 117 of them and the extension make 244. An overlong extension is itself cut, and a
    // leading dot starts no extension, so the number then goes at the end.
    const std::tuple<juce::String, juce::String, juce::String> cases[] {
        { "a." + times ("x", 250), "a." + times ("x", 243), "a.2." + times ("x", 241) },
        { times ("x", 245) + ".K47Preset", times ("x", 235) + ".K47Preset", times ("x", 233) + ".2.K47Preset" },
        { times ("ü", 120) + ".K47Preset", times ("ü", 117) + ".K47Preset", times ("ü", 116) + ".2.K47Preset" },
        { "x." + times ("é", 126), "x." + times ("é", 121), "x.2." + times ("é", 120) },
        { "." + times ("x", 254), "." + times ("x", 244), "." + times ("x", 242) + ".2" },
        { ".hidden", ".hidden", ".hidden.2" },
    };

    for (const auto& [original, first, second] : cases)
    {
        // Both rounds use the same original name, so the second file meets the first one in the
        // trash and needs a number.
        for (const auto& [content, name] : { std::pair { "first", first }, std::pair { "second", second } })
        {
            const auto file = makeFile (fileNamed (scratchFolder(), original), content);
            ASSERT_TRUE (moveToTrash (file)) << original;
            EXPECT_FALSE (isPathTaken (file)) << original;
            EXPECT_EQ (trashedContent (homeTrash(), name), content) << name;
            EXPECT_TRUE (fileNamed (fileNamed (homeTrash(), "info"), name + ".trashinfo").existsAsFile()) << name;
        }
    }
}
} // namespace
} // namespace k47::test
#endif
