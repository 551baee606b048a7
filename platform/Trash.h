#pragma once

#include <juce_core/juce_core.h>

namespace k47
{
/** Moves a file or folder to the user's trash, from where a file manager can put it back. Links are not followed.

    On Linux that is the trash of the freedesktop.org desktops: the home trash for what lies on its file system, and
    for what lies on another, that file system's own trash or, where none can be had, the home trash by copying.
    Elsewhere it is the system's recycle bin.
*/
[[nodiscard]] bool moveToTrash (const juce::File& file);

/** Moves a file or folder to the trash, or deletes it if that fails. Links are not followed. */
[[nodiscard]] bool moveToTrashOrDelete (const juce::File& file);

#if JUCE_LINUX
/** As above, with the folder where any file system but the home trash's is mounted given: tests may not write there. */
[[nodiscard]] bool moveToTrash (const juce::File& file, const juce::File& topFolder);

/** Where the file system that holds a file or folder is mounted. */
juce::File findTopFolder (const juce::File& entry);
#endif
} // namespace k47
