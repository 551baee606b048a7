#pragma once

#include "editor/theme/PhosphorTheme.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace k47
{
/** The editor's own look-and-feel: theme colours for the framework's widgets, the dials and the brightness slider. */
class PhosphorLookAndFeel final : public juce::LookAndFeel_V4
{
public:
    /** How far a dial's ring lies inside its bounds. */
    static constexpr float dialInset = 4.0f;

    explicit PhosphorLookAndFeel (const PhosphorTheme& themeToUse);

    /** Takes over the theme's present colours and typeface. It repaints nothing. */
    void applyThemeColours();

    juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override;

    void drawLinearSlider (juce::Graphics& g,
                           int x,
                           int y,
                           int width,
                           int height,
                           float sliderPos,
                           float minSliderPos,
                           float maxSliderPos,
                           juce::Slider::SliderStyle style,
                           juce::Slider& slider) override;

    void drawRotarySlider (juce::Graphics& g,
                           int x,
                           int y,
                           int width,
                           int height,
                           float proportion,
                           float startAngle,
                           float endAngle,
                           juce::Slider&) override;

private:
    void drawCentreZeroSlider (juce::Graphics& g, juce::Rectangle<float> area, float thumbX) const;

    const PhosphorTheme& theme;
};

/** Draws the small TRIM dial, in a palette of its own that follows the phosphor but not the brightness. */
class TrimKnobLookAndFeel final : public juce::LookAndFeel_V4
{
public:
    explicit TrimKnobLookAndFeel (const PhosphorTheme& themeToUse) : theme (themeToUse) {}

    void drawRotarySlider (
        juce::Graphics& g, int x, int y, int width, int height, float proportion, float, float, juce::Slider&) override;

private:
    const PhosphorTheme& theme;
};
} // namespace k47
