/*
 * Draws a knob as a rotary slider with a caption and a value beneath it, all placed by KnobLayout.
 * The slider is attached to a parameter and handles the dragging, while the knob paints the texts
 * itself and repaints whenever the slider's value changes. ForesightKnob adds a mark on the dial
 * for the value that suits the host's tempo, using the same angles as the slider so that the two
 * line up.
 */
#include "editor/controls/PhosphorKnob.h"

#include "editor/theme/PhosphorLookAndFeel.h"
#include "platform/Framework.h"

namespace k47
{
namespace
{
// From seven o'clock to five o'clock.
constexpr float startAngle = juce::degreesToRadians (210.0f);
// Past a full turn, because the end must be greater than the start for the dial to run clockwise
// over the top.
constexpr float endAngle = juce::degreesToRadians (510.0f);

constexpr double maxForesight = 100.0;

// Maps 0 to 100 onto the 300 degrees of the dial: 65 gives 210 + 195 = 405 degrees. Values outside
// are held at the ends.
float angleOfForesight (double value)
{
    return juce::jmap (static_cast<float> (std::clamp (value / maxForesight, 0.0, 1.0)), startAngle, endAngle);
}
} // namespace

KnobLayout::KnobLayout (juce::Rectangle<int> bounds)
{
    // From a height of 100 this takes the lower 30: 15 for the caption, 15 for the value. The dial
    // is the largest square centred in the remaining 70.
    value = bounds.removeFromBottom (juce::roundToInt (static_cast<float> (bounds.getHeight()) * 0.3f));
    caption = value.removeFromTop (value.getHeight() / 2);

    const auto side = std::min (bounds.getWidth(), bounds.getHeight());
    dial = bounds.withSizeKeepingCentre (side, side);
}

// The attachment uses info and slider, so both must be constructed before it.
PhosphorKnob::PhosphorKnob (PhosphorTheme& themeToUse,
                            juce::AudioProcessorValueTreeState& state,
                            const KnobInfo& knobInfo)
    : PhosphorComponent (themeToUse), info (knobInfo), attachment (state, info.parameterId, slider)
{
    slider.setRotaryParameters (startAngle, endAngle, true);
    slider.setMouseClickGrabsKeyboardFocus (false);
    slider.onValueChange = [this] { repaint(); };
    addChildWithHelp (slider);
}

juce::String PhosphorKnob::getHelpTextFor (const juce::MouseEvent&)
{
    return utf8 (info.helpText);
}

void PhosphorKnob::resized()
{
    slider.setBounds (KnobLayout (getLocalBounds()).dial);
}

void PhosphorKnob::paint (juce::Graphics& g)
{
    const KnobLayout layout (getLocalBounds());

    drawCaption (g, layout.caption.toFloat());

    setTextStyle (g, getHighlightIntensity(), 12.0f);
    g.drawText (getValueText(), layout.value, juce::Justification::centredTop, false);
}

void PhosphorKnob::drawCaption (juce::Graphics& g, juce::Rectangle<float> band) const
{
    constexpr float fontHeight = 10.0f, letterSpacing = 2.0f, iconGap = 4.0f;

    if (info.captionIcon != nullptr)
    {
        const auto iconSize = band.getHeight();
        const auto textWidth = measureSpacedText (theme.getFont (fontHeight), info.caption, letterSpacing);
        // Centres icon, gap and text as one group. Counting from 0 works because the band starts
        // at the component's left edge.
        const auto left = (band.getWidth() - (iconSize + iconGap + textWidth)) / 2.0f;

        info.captionIcon (g, band.withX (left).withWidth (iconSize), theme);
        // The width is rounded up, so the band is not narrower than the measured text.
        band = band.withX (std::round (left + iconSize + iconGap)).withWidth (std::ceil (textWidth));
    }

    setTextStyle (g, Intensity::caption, fontHeight);
    drawSpacedText (g, info.caption, band, letterSpacing, juce::Justification::centred);
}

//==============================================================================
void GainKnob::setLimiting (bool isLimiting)
{
    if (std::exchange (limiting, isLimiting) != isLimiting)
        repaint();
}

//==============================================================================
double suggestForesight (double bpm) noexcept
{
    // Inversely proportional to the tempo: 120 bpm gives 88.8 / 120 * 65 = 48.1, and slow tempos
    // stop at 100. A tempo that is zero, negative or not finite gives -1, meaning no suggestion.
    constexpr double referenceBpm = 88.8, referenceForesight = 65.0;

    return bpm > 0.0 && std::isfinite (bpm) ? std::min (referenceBpm / bpm * referenceForesight, maxForesight) : -1.0;
}

void ForesightKnob::setHostTempo (std::optional<double> bpm)
{
    if (std::exchange (hostTempo, bpm) != bpm)
        repaint();
}

void ForesightKnob::paint (juce::Graphics& g)
{
    PhosphorKnob::paint (g);

    // A missing tempo becomes 0 and so draws nothing. The slider, being a child, is painted
    // afterwards, on top of the mark.
    if (const auto suggestion = suggestForesight (hostTempo.value_or (0.0)); suggestion >= 0.0)
        drawSuggestion (g, suggestion);
}

void ForesightKnob::drawSuggestion (juce::Graphics& g, double suggestion) const
{
    constexpr double zoneHalfWidth = 10.0;
    constexpr float zoneInset = 6.0f, tickLength = 7.0f;

    const auto dial = slider.getBounds().toFloat();
    const auto centre = dial.getCentre();
    const auto radius = dial.getWidth() / 2.0f - PhosphorLookAndFeel::dialInset - zoneInset;

    // A very small dial leaves no room for the arc once the insets are taken off.
    if (radius <= 0.0f)
        return;

    setGlow (g, Intensity::caption);
    // For 48.1 the zone runs from 38.1 to 58.1, an arc of 60 degrees. Near either end of the dial
    // the clamp cuts it short.
    drawArc (g, centre, radius, angleOfForesight (suggestion - zoneHalfWidth),
             angleOfForesight (suggestion + zoneHalfWidth), 3.0f);

    const auto angle = angleOfForesight (suggestion);
    setGlow (g, Intensity::value);
    g.drawLine (
        { centre.getPointOnCircumference (radius, angle), centre.getPointOnCircumference (radius + tickLength, angle) },
        2.0f);
}
} // namespace k47
