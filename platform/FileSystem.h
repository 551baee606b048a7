#pragma once

#include <juce_core/juce_core.h>

#include <filesystem>

// Listing, moving, copying and deleting without surprises. The framework's versions delete whatever is in their way,
// fall back to copying, and miss write errors.

namespace k47
{
enum class EntryKind
{
    file,
    folder
};

/** The files or the folders directly inside a folder, hidden ones included. A link counts as what it leads to. */
std::vector<juce::File> listFolder (const juce::File& folder, EntryKind kind);

/** Whether anything has this path, even a link that leads nowhere. */
bool isPathTaken (const juce::File& file);

/** Where an existing file or folder really lies. */
juce::File resolveLinks (const juce::File& file);

/** Whether the condition holds of the entry and, if it is a folder and no link, of everything in it at any depth,
    each folder asked before what it holds. A junction or other reparse point on Windows counts as a link. False where
    any of it cannot be read.
*/
bool holdsThroughout (const std::filesystem::path& entry,
                      const std::function<bool (const std::filesystem::path&)>& condition);

/** Whether a rename can take this file or folder into that folder. For a link, where the link itself lies counts. */
bool areOnOneFileSystem (const juce::File& entry, const juce::File& folder);

/** Renames or moves a file or folder, never by copying. It fails if the target is taken by anything but the source
   itself, so a change of letter case works on every system.
*/
[[nodiscard]] bool moveWithoutReplacing (const juce::File& source, const juce::File& target);

/** Moves a file or folder, onto another file system too. There it is copied, links as links, and the copy is on the
    disk and compared with the source, byte for byte, before the source is removed. It never replaces anything, and
    after a failure the source is as it was and the target is still free.

    Should some of a folder resist removal once its copy is whole, that part stays where it was.
*/
[[nodiscard]] bool moveAnywhereWithoutReplacing (const juce::File& source, const juce::File& target);

/** Copies a file or a whole folder, completely or not at all. It fails if the target is taken.
    Links inside a folder are copied as links. The target must not lie inside the source.
*/
[[nodiscard]] bool copyWithoutReplacing (const juce::File& source, const juce::File& target);

/** Makes an empty folder. Unlike File::createDirectory, it fails if anything has that name, and makes no parents. */
[[nodiscard]] bool createFolderWithoutReplacing (const juce::File& folder);
} // namespace k47
