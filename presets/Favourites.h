#pragma once

#include <juce_data_structures/juce_data_structures.h>

// The starred presets' paths in the user's settings file, which every open editor shares.

namespace k47
{
/** It never saves itself: only writeFavourites does. */
std::unique_ptr<juce::PropertiesFile> openPresetsSettings();

/** What the file holds now, without blank lines and repetitions. */
juce::StringArray readFavourites (juce::PropertiesFile& settings);

/** The lines that are not blank, each but the first of those equal ignoring case left out. */
juce::StringArray withoutRepeats (const juce::StringArray& lines);

/** Saves at once, and says whether the favourites are kept (see saveSettings). After a failure the file, and what
    readFavourites gives, are as they were.
*/
[[nodiscard]] bool writeFavourites (juce::PropertiesFile& settings, const juce::StringArray& paths);
} // namespace k47
