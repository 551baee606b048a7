#include "tests/support/OtherFileSystem.h"

#include "platform/Trash.h"
#include "tests/support/TestEnvironment.h"

#if JUCE_LINUX
#include <sys/stat.h>
#endif

namespace k47::test
{
namespace
{
#if JUCE_LINUX
std::optional<dev_t> deviceOf (const juce::File& file)
{
    struct stat info = {};

    if (lstat (file.getFullPathName().toRawUTF8(), &info) != 0)
        return {};

    return info.st_dev;
}
#endif
} // namespace

OtherFileSystem::OtherFileSystem()
{
#if JUCE_LINUX
    // A memory file system that every Linux system has, and that no test run leaves anything on.
    const juce::File memory ("/dev/shm");
    const auto device = deviceOf (memory);

    if (! memory.isDirectory() || ! device.has_value() || device == deviceOf (scratchFolder()))
        return;

    const auto candidate = memory.getChildFile ("k47-" + juce::Uuid().toString().substring (0, 12));

    if (! candidate.createDirectory())
        return;

    scratch = candidate;
    topFolder = findTopFolder (candidate);
#endif
}

OtherFileSystem::~OtherFileSystem()
{
    if (scratch != juce::File())
        scratch.deleteRecursively();
}
} // namespace k47::test
