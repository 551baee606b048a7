#pragma once

#include "editor/theme/PhosphorComponent.h"

namespace k47
{
/** A small vertical slider for the loudness sensor's time constant, in seconds. It is meant for voicing the limiter:
    the utility row keeps one but does not show it.
*/
class SkyTauSlider final : public PhosphorComponent
{
public:
    SkyTauSlider (PhosphorTheme& themeToUse, float initialValue);

    /** Moves the slider without calling back. */
    void setValue (float seconds);

    void paint (juce::Graphics& g) override;
    void resized() override;

    std::function<void (float)> onValueChange;

private:
    juce::String getHelpTextFor (const juce::MouseEvent&) override;
    void phosphorThemeChanged() override;
    void colourSlider();

    juce::Slider slider { juce::Slider::LinearVertical, juce::Slider::NoTextBox };
    const float defaultValue;
};
} // namespace k47
