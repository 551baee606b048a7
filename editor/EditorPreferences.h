#pragma once

#include "editor/theme/PhosphorTheme.h"

#include <juce_data_structures/juce_data_structures.h>

namespace k47
{
/** The settings that belong to the user rather than to a project. Each change is saved at once, and holds for as
    long as the object even if it could not be saved: the brightness is saved at every step of a drag, too often for
    a warning.

    Whatever is missing from the file, or is not a finite number, reads as its default.
*/
class EditorPreferences
{
public:
    EditorPreferences();

    PhosphorThemeType getTheme() const;
    void setTheme (PhosphorThemeType type);

    float getIntensityOffset() const;
    void setIntensityOffset (float offset);

    /** In seconds. */
    float getSkyTau() const;
    void setSkyTau (float seconds);

private:
    void store (const char* key, const juce::var& value);

    const std::unique_ptr<juce::PropertiesFile> file;
};
} // namespace k47
