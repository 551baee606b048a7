#include "platform/Folders.h"
#include "platform/ScopedApplication.h"
#include "tests/support/TestEnvironment.h"

namespace k47::test
{
namespace
{
juce::File currentScratchFolder;

class UserFoldersPerTest final : public testing::EmptyTestEventListener
{
    void OnTestStart (const testing::TestInfo&) override
    {
        currentScratchFolder = temporaryFolder.getChildFile ("k47-" + juce::Uuid().toString().substring (0, 12));
        currentScratchFolder.createDirectory();

#ifndef K47_MODULE_TESTS // whose program holds none of the plug-in's code
        standIn.emplace (currentScratchFolder);
#endif

#if JUCE_LINUX
        // The trash is found through these, and a loaded module knows nothing of our stand-in. The framework asks
        // the desktop's settings program for its theme, and that keeps a cache.
        setenv ("HOME", currentScratchFolder.getFullPathName().toRawUTF8(), 1);
        setenv ("XDG_CACHE_HOME", currentScratchFolder.getChildFile (".cache").getFullPathName().toRawUTF8(), 1);
        unsetenv ("XDG_CONFIG_HOME");
        unsetenv ("XDG_DATA_HOME");
#endif
    }

    void OnTestEnd (const testing::TestInfo&) override
    {
        standIn.reset();
        std::exchange (currentScratchFolder, {}).deleteRecursively();
    }

    const juce::File temporaryFolder = juce::File::getSpecialLocation (juce::File::tempDirectory);
    std::optional<ScopedStandInFolders> standIn;
};
} // namespace

juce::File scratchFolder()
{
    return currentScratchFolder;
}
} // namespace k47::test

int main (int argc, char** argv)
{
    testing::InitGoogleTest (&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append (new k47::test::UserFoldersPerTest());

    const k47::ScopedApplication application;
    return RUN_ALL_TESTS();
}
