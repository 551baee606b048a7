/*
 * Keeps the user's theme, brightness and sky tau in a settings file. The setters end in store(),
 * and the getters read from the same file object. Numbers are clamped both before they are stored
 * and after they are read, so a file edited by hand cannot bring in one that is out of range.
 */
#include "editor/EditorPreferences.h"

#include "editor/StoredNumbers.h"
#include "engine/dsp/LoudnessSensor.h"
#include "platform/SettingsFiles.h"

namespace k47
{
namespace
{
struct NumberSetting
{
    // The type is spelled out because the value is a double and the limits are floats, from which
    // std::clamp could not deduce a single type.
    double clamp (double value) const { return std::clamp<double> (value, minimum, maximum); }

    float readFrom (const juce::PropertiesFile& file) const
    {
        // The default stands in only for an entry that gives no number. One that is out of range
        // goes to the nearest limit: a stored intensityOffset of 3 reads as 1.
        return static_cast<float> (clamp (readStoredNumber (file.getValue (key)).value_or (defaultValue)));
    }

    const char* key;
    float minimum, maximum, defaultValue;
};

constexpr auto themeKey = "theme";
constexpr NumberSetting intensityOffset { "intensityOffset", -1.0f, 1.0f, 0.0f };
constexpr NumberSetting skyTau { "skyTau", LoudnessSensor::minTauSeconds, LoudnessSensor::maxTauSeconds,
                                 LoudnessSensor::defaultTauSeconds };
} // namespace

EditorPreferences::EditorPreferences() : file (openSettings ("Preferences")) {}

PhosphorThemeType EditorPreferences::getTheme() const
{
    // Any number but green's reads as amber, so an unknown one is never cast to the enum.
    const auto isGreen = readStoredInteger (file->getValue (themeKey)) == static_cast<int> (PhosphorThemeType::green);
    return isGreen ? PhosphorThemeType::green : PhosphorThemeType::amber;
}

void EditorPreferences::setTheme (PhosphorThemeType type)
{
    store (themeKey, static_cast<int> (type));
}

float EditorPreferences::getIntensityOffset() const
{
    return intensityOffset.readFrom (*file);
}

void EditorPreferences::setIntensityOffset (float offset)
{
    store (intensityOffset.key, intensityOffset.clamp (offset));
}

float EditorPreferences::getSkyTau() const
{
    return skyTau.readFrom (*file);
}

void EditorPreferences::setSkyTau (float seconds)
{
    store (skyTau.key, skyTau.clamp (seconds));
}

void EditorPreferences::store (const char* key, const juce::var& value)
{
    file->setValue (key, value);

    // Only a change of value asks for a write, and asks again after a failed one.
    if (file->needsToBeSaved() && saveSettings (*file))
        file->setNeedsToBeSaved (false);
}
} // namespace k47
