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

/** Moves a file or folder to the trash, or deletes it if that fails. Links are not followed.

    On Linux it does neither to a mount point or a folder that holds one, and deletes only what can go whole: when it
    fails, nothing is gone.
*/
[[nodiscard]] bool moveToTrashOrDelete (const juce::File& file);

#if JUCE_LINUX
/** As above, with the folder where any file system but the home trash's is mounted given: tests may not write there. */
[[nodiscard]] bool moveToTrash (const juce::File& file, const juce::File& topFolder);
#endif
} // namespace k47
