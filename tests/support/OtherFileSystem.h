#pragma once

#include <juce_core/juce_core.h>

namespace k47::test
{
/** An empty folder on another file system than the running test's scratch folder, removed again with everything in
    it. Where there is none, its folder is the empty file: skip the test then.
*/
class OtherFileSystem
{
public:
    OtherFileSystem();
    ~OtherFileSystem();

    const juce::File& folder() const noexcept { return scratch; }

    /** Where the file system that holds the folder is mounted. */
    const juce::File& mountPoint() const noexcept { return topFolder; }

private:
    juce::File scratch, topFolder;

    JUCE_DECLARE_NON_COPYABLE (OtherFileSystem)
};
} // namespace k47::test
