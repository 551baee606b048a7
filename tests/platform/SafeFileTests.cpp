#include "platform/Folders.h"
#include "platform/SafeFiles.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TestEnvironment.h"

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
    const auto file = fileNamed (scratchFolder(), juce::String::fromUTF8 ("~Größe 音.K47Preset"));

    ASSERT_TRUE (writeFileSafely (file, lettersOf ('a', 9)));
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
        EXPECT_FALSE (writeFileSafely (file, lettersOf ('b', size)));
        EXPECT_EQ (file.loadFileAsString(), "aaa");
        EXPECT_EQ (countFiles(), 1);
    }
}
} // namespace
} // namespace k47::test
