#pragma once

#include "presets/Warning.h"

// What the browser shows of the disk, and what it does to it. Nothing here replaces another file or folder, and an
// operation that fails leaves things as they were.

namespace k47
{
class PluginProcessor;

/** Whether it is an existing file with the preset extension. */
bool isPresetFile (const juce::File& file);

/** Whether it is an existing file called Default, which stays where and what it is. */
bool isDefaultPreset (const juce::File& file);

/** Whether it is the folder itself or lies in it at any depth, going by the paths alone. */
bool isWithin (const juce::File& file, const juce::File& folder);

/** While one lives, each folder that the browser lists is read from the disk only once: later listings of it, of
    presets, of folders or whether there are any, take the entries of the first, as that reading gave them.

    Made only for the length of one action that changes nothing on the disk, such as opening the browser or a step to
    the next preset, which would otherwise read the same folder for the tree and again for the list. It must not
    outlive that action: kept longer, or across a change of our own or of another program's, it would show presets
    and folders that are gone and hide those that came. Message thread only. One made while another lives adds nothing
    to it.
*/
class FolderReadings
{
public:
    FolderReadings();
    ~FolderReadings();

private:
    const bool isOutermost;

    JUCE_DECLARE_NON_COPYABLE (FolderReadings)
};

/** The paths of the visible presets directly in a folder: Default first, then by name. This and the listing of
    folders remove the drafts that crashes left in it.
*/
juce::StringArray listPresets (const juce::File& folder);

/** The visible folders directly in a folder, in natural order, without the links that lead back into the tree. */
std::vector<juce::File> listVisibleSubfolders (const juce::File& folder);
bool hasVisibleSubfolders (const juce::File& folder);

/** Writes the processor's state as it will be once the target is the current preset, without touching the processor.
    This alone replaces an existing file.
*/
[[nodiscard]] bool writePreset (PluginProcessor& processor, const juce::File& target);

/** As writePreset, for a new preset in the folder, named as findFreePresetFile names it. If another program takes
    that name first, the next free one. The file written, or the empty file.
*/
[[nodiscard]] juce::File
writeNewPreset (PluginProcessor& processor, const juce::File& folder, const juce::String& legalName);

/** Makes the first free one of the folders that findFreeFolder names, or the empty file. */
[[nodiscard]] juce::File makeNewFolder (const juce::File& parent);

/** Renames a preset or a folder. The result is empty on success, as for the drops below. */
[[nodiscard]] std::optional<Warning> renamePreset (const juce::File& preset, const juce::File& target);
[[nodiscard]] std::optional<Warning> renameFolder (const juce::File& folder, const juce::File& target);

//==============================================================================
enum class Transfer
{
    move,
    copy,
    fromOutside ///< an import, which is a copy
};

bool canDropPresets (const juce::StringArray& paths, const juce::File& targetFolder);
bool canDropFolder (const juce::File& folder, const juce::File& targetFolder);

/** A preset that fails does not keep the others from going. */
[[nodiscard]] std::optional<Warning>
dropPresets (const juce::StringArray& paths, const juce::File& targetFolder, Transfer transfer);

[[nodiscard]] std::optional<Warning>
dropFolder (const juce::File& folder, const juce::File& targetFolder, Transfer transfer);

/** The file at a path that came from outside; the empty file unless the path is absolute. */
juce::File fileAtPath (const juce::String& path);
} // namespace k47
