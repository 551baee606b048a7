#pragma once

#include <juce_core/juce_core.h>

namespace k47
{
/** Gives a file new content, completely or not at all: after a failure it is as it was, or still absent.
    The file's folder must exist.

    Use this for every preset write. File::replaceWithData reports success after truncating its target.
*/
[[nodiscard]] bool writeFileSafely (const juce::File& target, const juce::MemoryBlock& content);

/** Where a write puts a file or folder together before it gets the target's name: a hidden entry beside the target,
    whose name is like no other's, and has no extension that a listing of presets or settings looks for.
*/
juce::File draftFor (const juce::File& target);

/** Whether it has a draft's name: a write is at work on it, or was interrupted. */
bool isDraft (const juce::File& entry);

/** Whether it is a draft so old that no write can still be at work on it, but one that a crash left behind. */
bool isAbandonedDraft (const juce::File& entry);
} // namespace k47
