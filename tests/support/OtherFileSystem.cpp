#include "tests/support/OtherFileSystem.h"

#include "platform/FileSystem.h"
#include "tests/support/TestEnvironment.h"

#if JUCE_LINUX
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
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

/** Found by devices, unlike the trash's own answer, so that a test can compare the two. */
juce::File highestFolderOnDeviceOf (juce::File folder)
{
    const auto device = deviceOf (folder);

    while (folder.getParentDirectory() != folder && deviceOf (folder.getParentDirectory()) == device)
        folder = folder.getParentDirectory();

    return folder;
}
#endif
} // namespace

OtherFileSystem::OtherFileSystem()
{
    // A memory file system that every Linux system has, and that no test run leaves anything on. Under Wine it is
    // seen through the drive that shows the whole Unix tree, which is another volume to Windows.
#if JUCE_LINUX
    const juce::File memory ("/dev/shm");
    const auto device = deviceOf (memory);

    if (! memory.isDirectory() || ! device.has_value() || device == deviceOf (scratchFolder()))
        return;
#elif JUCE_WINDOWS
    const juce::File memory ("Z:\\dev\\shm");

    if (! memory.isDirectory() || areOnOneFileSystem (scratchFolder(), memory))
        return;
#else
    return;
#endif

    const auto candidate = memory.getChildFile ("k47-" + juce::Uuid().toString().substring (0, 12));

    if (! candidate.createDirectory())
        return;

    scratch = candidate;
#if JUCE_LINUX
    topFolder = highestFolderOnDeviceOf (memory.getLinkedTarget());
#endif
}

OtherFileSystem::~OtherFileSystem()
{
    if (scratch != juce::File())
        scratch.deleteRecursively();
}

//==============================================================================
BindMount::BindMount (const juce::File& source, const juce::File& mountPoint)
{
    source.createDirectory();
    mountPoint.createDirectory();

#if JUCE_LINUX
    const auto* point = mountPoint.getFullPathName().toRawUTF8();

    if (mount (source.getFullPathName().toRawUTF8(), point, nullptr, MS_BIND, nullptr) == 0)
        handle = open (point, O_PATH | O_DIRECTORY | O_CLOEXEC);
#endif
}

BindMount::~BindMount()
{
#if JUCE_LINUX
    // Through the handle, which follows the mount should a faulty move have taken it elsewhere. Detached, it is gone
    // from every path at once, though the handle still holds it.
    if (handle >= 0)
    {
        umount2 (("/proc/self/fd/" + std::to_string (handle)).c_str(), MNT_DETACH);
        close (handle);
    }
#endif
}
} // namespace k47::test
