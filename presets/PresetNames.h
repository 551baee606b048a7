#pragma once

#include <juce_core/juce_core.h>

// The rules for the names of presets and their folders.

namespace k47
{
/** What remains of a typed name as the name of a visible file or folder; possibly nothing. */
juce::String makeLegalPresetName (const juce::String& typed);

/** The preset file for a legal name. The text after the name's last dot gives way to the extension. */
juce::File presetFileFor (const juce::File& folder, const juce::String& legalName);

/** As presetFileFor, but if there is such a file, the first free one of "Name(2)", "Name(3)" and so on. */
juce::File findFreePresetFile (const juce::File& folder, const juce::String& legalName);

/** The first free one of "Name", "Name(2)" and so on, for a preset whose name is kept as it is, dots and all. */
juce::File findFreePresetFileKeepingName (const juce::File& folder, const juce::String& name);

/** The first free one of "New Folder", "New Folder (2)" and so on, or of the name given in its place. */
juce::File findFreeFolder (const juce::File& parent, const juce::String& name = "New Folder");

/** How a state names a preset: by its path from the preset root, without the extension. */
juce::String storedNameOf (const juce::File& preset);

/** The file that a state's preset name stands for, whether it exists or not. The name may come from anywhere and
    from any system. One that leads out of the preset root counts as empty, so the result always lies inside.
*/
juce::File presetWithStoredName (const juce::String& name);

/** Whether the name without its extension is "Default", in any letter case. */
bool hasDefaultName (const juce::File& file);

/** Paths in the order of their file names, without extension and ignoring case. */
juce::StringArray sortByName (const juce::StringArray& paths);

/** -1, 0 or 1. Case is ignored and runs of digits count as numbers: a2, A3, a10. */
int naturalCompare (const juce::String& a, const juce::String& b);
} // namespace k47
