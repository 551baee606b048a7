#pragma once

#include <juce_core/juce_core.h>

namespace k47
{
/** Gives a file new content, completely or not at all: after a failure it is as it was, or still absent.
    The file's folder must exist.

    Use this for every preset write. File::replaceWithData reports success after truncating its target.
*/
[[nodiscard]] bool writeFileSafely (const juce::File& target, const juce::MemoryBlock& content);
} // namespace k47
