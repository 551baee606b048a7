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

/** Between the moment a name is found free and the moment it is taken, another program may take it first, or change a
    draft. This is where tests act as such a program would: when a draft holds all that it will, before it is checked
    and gets the target's name, and when a name is chosen for what needs no draft, such as a new folder (then the
    draft is the empty file). While no ScopedMeanwhile exists, it does nothing.
*/
void nameIsAboutToBeTaken (const juce::File& draft, const juce::File& target);

/** For tests only: the action of nameIsAboutToBeTaken for as long as this exists, after which the one it replaced is
    back. The action is set, and runs, on the message thread.
*/
class ScopedMeanwhile
{
public:
    using Action = std::function<void (const juce::File& draft, const juce::File& target)>;

    explicit ScopedMeanwhile (Action action);
    ~ScopedMeanwhile();

private:
    Action replaced;

    JUCE_DECLARE_NON_COPYABLE (ScopedMeanwhile)
};

/** Whether it is a draft so old that no write can still be at work on it, but one that a crash left behind. */
bool isAbandonedDraft (const juce::File& entry);
} // namespace k47
