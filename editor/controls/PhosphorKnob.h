#pragma once

#include "editor/theme/PhosphorComponent.h"
#include "editor/theme/PhosphorDrawing.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace k47
{
struct KnobInfo
{
    const char* caption;
    const char* parameterId;
    juce::String (*valueText) (double);
    IconPainter captionIcon; ///< may be null
    const char* helpText;    ///< UTF-8
};

/** A dial above its caption and its value. */
struct KnobLayout
{
    explicit KnobLayout (juce::Rectangle<int> bounds);

    juce::Rectangle<int> dial, caption, value;
};

/** A dial that is bound to a parameter, with a caption and a readout. */
class PhosphorKnob : public PhosphorComponent
{
public:
    PhosphorKnob (PhosphorTheme& themeToUse, juce::AudioProcessorValueTreeState& state, const KnobInfo& knobInfo);

    juce::String getValueText() const { return info.valueText (slider.getValue()); }

    /** How brightly the readout glows. */
    virtual float getHighlightIntensity() const { return Intensity::value; }

    void paint (juce::Graphics& g) override;
    void resized() override;

protected:
    juce::Slider slider { juce::Slider::RotaryHorizontalVerticalDrag, juce::Slider::NoTextBox };

private:
    juce::String getHelpTextFor (const juce::MouseEvent&) override;
    void drawCaption (juce::Graphics& g, juce::Rectangle<float> band) const;

    const KnobInfo info;
    juce::AudioProcessorValueTreeState::SliderAttachment attachment;
};

/** Its readout flares near-white while the limiter works hard. */
class GainKnob final : public PhosphorKnob
{
public:
    using PhosphorKnob::PhosphorKnob;

    void setLimiting (bool isLimiting);
    float getHighlightIntensity() const override { return limiting ? Intensity::highlight : Intensity::value; }

private:
    bool limiting = false;
};

/** The Foresight, from 0 to 100, that suits a tempo; -1 if that is no tempo. */
double suggestForesight (double bpm) noexcept;

/** It marks the range that suits the host's tempo. */
class ForesightKnob final : public PhosphorKnob
{
public:
    using PhosphorKnob::PhosphorKnob;

    void setHostTempo (std::optional<double> bpm);
    void paint (juce::Graphics& g) override;

private:
    void drawSuggestion (juce::Graphics& g, double suggestion) const;

    std::optional<double> hostTempo;
};
} // namespace k47
