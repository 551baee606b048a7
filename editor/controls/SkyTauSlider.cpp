/*
 * Lays out a vertical slider between an upright caption on the left and its two limits on the
 * right, with a readout underneath. A drag passes through the inner slider's callback to the
 * owner's onValueChange and repaints the readout, while setValue() reaches the slider without that
 * callback. resized() places the slider and paint() draws the texts around it, so both have to cut
 * the same margins from the bounds.
 */
#include "editor/controls/SkyTauSlider.h"

#include "editor/ValueTexts.h"
#include "editor/theme/PhosphorDrawing.h"
#include "engine/dsp/LoudnessSensor.h"
#include "platform/Framework.h"

namespace k47
{
namespace
{
constexpr int captionWidth = 14, scaleWidth = 18, valueHeight = 14, sliderInset = 2;
}

SkyTauSlider::SkyTauSlider (PhosphorTheme& themeToUse, float initialValue)
    : PhosphorComponent (themeToUse), defaultValue (initialValue)
{
    // The range comes first because the slider clamps a value to the range it has when the value
    // is set.
    slider.setRange (LoudnessSensor::minTauSeconds, LoudnessSensor::maxTauSeconds, 0.01);
    slider.setDoubleClickReturnValue (true, defaultValue);
    slider.onValueChange = [this]
    {
        juce::NullCheckedInvocation::invoke (onValueChange, static_cast<float> (slider.getValue()));
        repaint();
    };

    setValue (initialValue);
    colourSlider();
    addAndMakeVisible (slider);
}

void SkyTauSlider::setValue (float seconds)
{
    // Without a notification the lambda above does not run, so the readout needs its own repaint.
    slider.setValue (seconds, juce::dontSendNotification);
    repaint();
}

juce::String SkyTauSlider::getHelpTextFor (const juce::MouseEvent&)
{
    return "Sky reference smoothing time (prototyping parameter)";
}

void SkyTauSlider::phosphorThemeChanged()
{
    // The slider holds its own copies of the colours, which a new theme does not reach by itself.
    colourSlider();
    repaint();
}

void SkyTauSlider::colourSlider()
{
    slider.setColour (juce::Slider::thumbColourId, theme.getColourAt (Intensity::value));
    slider.setColour (juce::Slider::trackColourId, theme.getColourAt (Intensity::frame));
    slider.setColour (juce::Slider::backgroundColourId, theme.getColourAt (Intensity::frame));
}

void SkyTauSlider::resized()
{
    auto area = getLocalBounds().reduced (0, sliderInset);
    area.removeFromLeft (captionWidth);
    area.removeFromRight (scaleWidth);
    area.removeFromBottom (valueHeight);
    slider.setBounds (area);
}

void SkyTauSlider::paint (juce::Graphics& g)
{
    auto area = getLocalBounds();
    const auto caption = area.removeFromLeft (captionWidth);
    // This spans the same height as the slider: 2 to 84 in a component 100 high.
    auto scale = area.removeFromRight (scaleWidth).withTrimmedBottom (valueHeight).reduced (0, sliderInset);

    setTextStyle (g, Intensity::caption, 9.0f);
    drawTextUpwards (g, utf8 ("SKY τ"), caption.toFloat());

    setTextStyle (g, Intensity::caption, 8.0f);
    g.drawText (oneDecimalText (slider.getMaximum()), scale.removeFromTop (10), juce::Justification::centredLeft,
                false);
    g.drawText (oneDecimalText (slider.getMinimum()), scale.removeFromBottom (10), juce::Justification::centredLeft,
                false);

    // The further from its default, the brighter.
    const auto deviation = std::abs (slider.getValue() - defaultValue) / slider.getRange().getLength();
    // At the default the deviation is 0, which gives the caption's intensity; half the range away
    // gives the midpoint of the two.
    setTextStyle (g, juce::jmap (static_cast<float> (deviation), Intensity::caption, Intensity::value), 9.0f);
    g.drawText (oneDecimalText (slider.getValue()) + "s", area.removeFromBottom (valueHeight),
                juce::Justification::centred, false);
}
} // namespace k47
