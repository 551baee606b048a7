#include "presets/Favourites.h"

#include "platform/SettingsFiles.h"

#include <unordered_set>

namespace k47
{
namespace
{
constexpr auto favouritesKey = "favoritePresets";
} // namespace

std::unique_ptr<juce::PropertiesFile> openPresetsSettings()
{
    return openSettings ("Presets");
}

juce::StringArray readFavourites (juce::PropertiesFile& settings)
{
    // A file that cannot be read just now leaves what we knew.
    settings.reload();

    return withoutRepeats (juce::StringArray::fromLines (settings.getValue (favouritesKey)));
}

juce::StringArray withoutRepeats (const juce::StringArray& lines)
{
    // Two texts are equal ignoring case exactly when their upper-case forms are the same, as the framework compares
    // them character by character in upper case. So one look-up a line does what comparing each pair would.
    std::unordered_set<juce::String> seen;
    juce::StringArray kept;

    for (const auto& line : lines)
        if (line.containsNonWhitespaceChars() && seen.insert (line.toUpperCase()).second)
            kept.add (line);

    return kept;
}

bool writeFavourites (juce::PropertiesFile& settings, const juce::StringArray& paths)
{
    const auto before = settings.getAllProperties();
    settings.setValue (favouritesKey, paths.joinIntoString ("\n"));

    if (saveSettings (settings))
        return true;

    // Reloading takes nothing from a file that is missing or unreadable, so only this takes the change back.
    settings.getAllProperties() = before;
    return false;
}
} // namespace k47
