#include "presets/Favourites.h"

#include "platform/Folders.h"
#include "platform/SafeFiles.h"

namespace k47
{
namespace
{
constexpr auto favouritesKey = "favoritePresets";
} // namespace

std::unique_ptr<juce::PropertiesFile> openPresetsSettings()
{
    juce::PropertiesFile::Options options;
    options.doNotSave = true;
    options.millisecondsBeforeSaving = -1;
    return std::make_unique<juce::PropertiesFile> (settingsFile ("Presets"), options);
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

void writeFavourites (juce::PropertiesFile& settings, const juce::StringArray& paths)
{
    settings.setValue (favouritesKey, paths.joinIntoString ("\n"));

    juce::MemoryOutputStream text;
    settings.createXml ("PROPERTIES")->writeTo (text);

    // A star is not worth a message box.
    if (settings.getFile().getParentDirectory().createDirectory())
        std::ignore = writeFileSafely (settings.getFile(), text.getMemoryBlock());
}
} // namespace k47
