#pragma once

#include <juce_core/juce_core.h>

// Which mount holds a file or folder, on Linux. A bind mount of the same disk has the device of the folder that it
// lies in, so devices cannot tell mounts apart; yet no rename crosses one, and a delete goes on into it.

namespace k47
{
#if JUCE_LINUX
/** The id of the mount that holds a file or folder, as the kernel tells of the entry itself (a link is not followed),
    or failing that as the system's table tells of its path. None if neither can say.
*/
std::optional<uint64_t> findMountOf (const juce::File& entry);

/** As findMountOf, from the system's table of mounts alone. */
std::optional<uint64_t> findMountInTable (const juce::File& entry);

/** Where the file system that holds a file or folder is mounted, as the entry itself tells: a mount point is its own.
    None if that cannot be found.
*/
juce::File findTopFolder (const juce::File& entry);

/** Whether the entry is a mount point or holds one: then a rename cannot take it, and a delete would reach into
    another file system. Where that cannot be told, it is taken to.
*/
bool holdsMountPoint (const juce::File& entry);
#endif
} // namespace k47
