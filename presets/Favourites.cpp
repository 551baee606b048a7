#include "presets/Favourites.h"

#include "platform/SettingsFiles.h"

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

    auto paths = juce::StringArray::fromLines (settings.getValue (favouritesKey));
    paths.removeEmptyStrings (true);
    paths.removeDuplicates (true);
    return paths;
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
