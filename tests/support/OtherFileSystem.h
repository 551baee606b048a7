#pragma once

#include <juce_core/juce_core.h>

namespace k47::test
{
/** An empty folder on another file system than the running test's scratch folder, removed again with everything in
    it. Where there is none, its folder is the empty file: skip the test then. Only Linux tells its mount point.
*/
class OtherFileSystem
{
public:
    OtherFileSystem();
    ~OtherFileSystem();

    const juce::File& folder() const noexcept { return scratch; }

    /** Where the file system that holds the folder is mounted: the highest folder above it on the same device. */
    const juce::File& mountPoint() const noexcept { return topFolder; }

private:
    juce::File scratch, topFolder;

    JUCE_DECLARE_NON_COPYABLE (OtherFileSystem)
};

/** A folder shown at a second path too, as a mount point on the same disk, for as long as this exists.

    It is unmounted before the test's scratch folder is removed, which would otherwise reach through it, even if the
    code under test has moved it; the source lies in the scratch folder too, should a test stop without unmounting.
    Only root may mount: skip the test when isMounted() says no.
*/
class BindMount
{
public:
    /** Makes both folders. */
    BindMount (const juce::File& source, const juce::File& mountPoint);
    ~BindMount();

    bool isMounted() const noexcept { return handle >= 0; }

private:
    int handle = -1; ///< of the mount's root, opened through the mount point

    JUCE_DECLARE_NON_COPYABLE (BindMount)
};
} // namespace k47::test
