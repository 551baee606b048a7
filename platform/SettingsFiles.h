#pragma once

#include <juce_data_structures/juce_data_structures.h>

// The user's settings files, which every instance shares. Each is read when opened, and written only when asked.

namespace k47
{
/** The settings on a topic (see settingsFile) as they are now, from a file that never saves itself. Opening one
    removes the drafts that crashes left in the settings folder. With no settings folder, as for a user without a
    home, there is no file: the settings start from their defaults, and last as long as the object.
*/
std::unique_ptr<juce::PropertiesFile> openSettings (const juce::String& topic);

/** Writes all the settings at once, completely or not at all, and makes their folder if need be. Whether they are
    kept where they belong: in their file, or in the object alone if there is no file. After a failure the file is as
    it was.
*/
[[nodiscard]] bool saveSettings (const juce::PropertiesFile& settings);
} // namespace k47
