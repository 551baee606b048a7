#include "platform/Folders.h"
#include "platform/Framework.h"
#include "tests/presets/BrowserTest.h"
#include "tests/support/OtherFileSystem.h"
#include "tests/support/TestEnvironment.h"

#if JUCE_LINUX // where the trash is ours, and a delete refuses what it cannot do whole
#include <sys/stat.h>

namespace k47::test
{
namespace
{
class Deleting : public BrowserTest
{
protected:
    void deleteFolder (const juce::String& name)
    {
        clickFolder (name);
        click ("Delete");
        click ("✔");
    }

    const juce::File homeTrash = scratchFolder().getChildFile (".local/share/Trash");
};

/** Our trash at the top of the system's file system, in which the scratch folder lies, and which no test may write
    to. Should a fault make it, it goes again, after the mounts that it might hold.
*/
class TrashAtTheTop
{
public:
    ~TrashAtTheTop()
    {
        if (! hadOne)
            folder.deleteRecursively();
    }

    bool isAsItWas() const { return folder.exists() == hadOne; }

private:
    const juce::File folder { "/.Trash-" + juce::String (getuid()) };
    const bool hadOne = folder.exists();
};
} // namespace

TEST_F (Deleting, AMountPointOrAFolderHoldingOneIsNeitherTrashedNorDeleted)
{
    const TrashAtTheTop trashAtTheTop;
    const BindMount mount (scratchFolder().getChildFile ("Source"), at ("Mnt"));
    const BindMount deeper (scratchFolder().getChildFile ("Deeper source"), at ("Outer/Deep/Mnt"));

    if (! mount.isMounted() || ! deeper.isMounted())
        GTEST_SKIP() << "Only root may mount a folder";

    for (const auto* name : { "Mnt/A", "Mnt/B", "Outer/Deep/Mnt/C", "Outer/D" })
        addPreset (name);

    const auto before = disk();
    openBrowser();

    for (const auto* folder : { "Mnt", "Outer" })
    {
        deleteFolder (folder);
        EXPECT_EQ (takeWarnings(), Texts { "Delete Folder: Could not delete folder." }) << folder;
        EXPECT_EQ (disk(), before) << folder;
    }

    EXPECT_FALSE (homeTrash.exists());
    EXPECT_TRUE (trashAtTheTop.isAsItWas());
}

TEST_F (Deleting, AFolderThatCannotBeDeletedWholeKeepsAllOfIt)
{
    if (! WriteProtection::isAvailable())
        GTEST_SKIP() << "This system cannot write-protect a folder";

    // With no trash to be had, the delete is for good. Only Sub resists it.
    ASSERT_TRUE (scratchFolder().getChildFile (".local").create());
    addPreset ("Part/A");
    addPreset ("Part/Sub/B");

    for (const auto& folder : { presetRootFolder(), at ("Part") })
        ASSERT_EQ (chmod (folder.getFullPathName().toRawUTF8(), 0777), 0);

    const auto before = disk();
    openBrowser();
    {
        const WriteProtection protection (at ("Part/Sub"));
        deleteFolder ("Part");
    }

    EXPECT_EQ (takeWarnings(), Texts { "Delete Folder: Could not delete folder." });
    EXPECT_EQ (disk(), before);
}
} // namespace k47::test
#endif
