#pragma once

#include <juce_core/juce_core.h>

namespace k47
{
/** Gives a file new content, completely or not at all: after a failure it is as it was, or still absent.
    The file's folder must exist.

    Use this for every preset write. File::replaceWithData reports success after truncating its target.
*/
[[nodiscard]] bool writeFileSafely (const juce::File& target, const juce::MemoryBlock& content);

/** As writeFileSafely, for a name that was chosen because it was free. It replaces nothing, not even a file that
    another program gave that name meanwhile: then it fails, and leaves that file as it is.
*/
[[nodiscard]] bool writeNewFileSafely (const juce::File& target, const juce::MemoryBlock& content);

/** Where a write puts a file or folder together before it gets the target's name: a hidden entry beside the target,
    whose name is like no other's, and has no extension that a listing of presets or settings looks for.
*/
juce::File draftFor (const juce::File& target);

/** Whether it has a draft's name: a write is at work on it, or was interrupted. */
bool isDraft (const juce::File& entry);

/** Removes a file or a folder with everything in it, read-only or not: Windows refuses to delete a read-only file. */
bool removeEvenIfReadOnly (const juce::File& entry);

/** To be called when a draft holds all that it will, before it is checked and gets the target's name. */
void draftIsComplete (const juce::File& draft, const juce::File& target);

/** What draftIsComplete calls, if anything. Nothing in the product sets it: a test does, to act at that moment as
    another program may, taking the target's name or changing the draft.
*/
inline std::function<void (const juce::File& draft, const juce::File& target)> onCompleteDraft;

/** Whether it is a draft so old that no write can still be at work on it, but one that a crash left behind. */
bool isAbandonedDraft (const juce::File& entry);
} // namespace k47
