/*
 * Draws the readouts from the readings, layout and mouse state that the panel keeps, and changes
 * none of them. paint walks the row table from top to bottom, skips rows the layout lacks, and for
 * the others draws the rule, then the graphics, then the texts on top. The blinking and pulsing
 * are computed from the clock at the moment of painting, so they advance because the panel's timer
 * keeps repainting.
 */
#include "editor/meters/LoudnessPanel.h"
#include "editor/theme/PhosphorText.h"
#include "platform/Framework.h"

namespace k47
{
namespace
{
using Row = LoudnessRow;

constexpr float labelFontHeight = 11.0f, valueFontHeight = 14.0f, headlineFontHeight = 18.0f;
constexpr float hotLfeDb = -3.0f;
constexpr float fullBarDb = -6.0f;

/** How far something that repeats at this rate is through its cycle, from 0 to 1. */
float phaseAt (double hertz)
{
    // The remainder is taken in double, since a large counter narrowed to float first would lose
    // the fraction. At 1.5 Hz, a clock of 1 second gives 1.5 cycles and so a phase of 0.5.
    return static_cast<float> (std::fmod (juce::Time::getMillisecondCounterHiRes() / 1000.0 * hertz, 1.0));
}

/** An opacity that swells up to 1 and falls by twice the depth. */
float swell (float depth, double hertz)
{
    // A depth of 0.3 moves between 0.4 and 1.
    return 1.0f - depth + depth * std::sin (juce::MathConstants<float>::twoPi * phaseAt (hertz));
}
} // namespace

void LoudnessPanel::paint (juce::Graphics& g)
{
    for (const auto& info : loudnessRows())
    {
        // Needed before any drawing, because getRowY gives a meaningful place just for rows that
        // the layout has.
        if (! layout.has (info.row))
            continue;

        drawRule (g, info);

        if (info.row == Row::resetButton)
        {
            drawResetButton (g);
        }
        else
        {
            drawGraphics (g, info.row);
            drawTexts (g, info);
        }
    }
}

void LoudnessPanel::drawRule (juce::Graphics& g, const LoudnessRowInfo& info) const
{
    // The enum value is the height of the gap, so half of it leads to the gap's middle. A faint
    // rule moves up by 1 and, centred there, fills 1.5 to 0.5 pixels above the row.
    const auto above = getRowBounds (info.row).translated (0.0f, -static_cast<float> (info.ruleAbove) / 2.0f);

    if (info.ruleAbove == LoudnessRowInfo::Rule::faint)
    {
        g.setColour (theme.getColourAt (Intensity::frame).withAlpha (0.45f));
        g.fillRect (above.withHeight (1.0f).translated (0.0f, -0.5f));
    }
    else if (info.ruleAbove == LoudnessRowInfo::Rule::dashed)
    {
        setGlow (g, Intensity::caption);
        drawDashedRule (g, { above.getTopLeft(), above.getTopRight() }, 4.0f, 3.0f);
    }
}

void LoudnessPanel::drawTexts (juce::Graphics& g, const LoudnessRowInfo& info) const
{
    // Moves the left edge and keeps the right one, so labels can be indented while the values
    // still line up.
    const auto box = getRowBounds (info.row).withLeft (info.labelX);

    setTextStyle (g, Intensity::caption, labelFontHeight);
    drawPhosphorText (g, utf8 (info.label), box, juce::Justification::centredLeft);

    g.setColour (getValueColour (info.row));
    g.setFont (theme.getFont (info.row == Row::integrated ? headlineFontHeight : valueFontHeight));
    g.drawText (getValueText (info.row), box, juce::Justification::centredRight, false);
}

juce::Colour LoudnessPanel::getValueColour (LoudnessRow row) const
{
    if (row == Row::correlation)
        return getCorrelationColour();

    // Comes before the test for hot values, so a flashing row is drawn as selected even while its
    // reading is hot.
    if (row == Row::integrated || isFlashing (row))
        return theme.getColourAt (Intensity::selected);

    // The limits differ: an LFE peak of exactly -3 dB is already hot, but a trim peak of exactly 0
    // dB is not.
    const auto isHot = (row == Row::lfePeak && readings.lfePeak >= hotLfeDb)
                       || (row == Row::trimPeak && std::isfinite (readings.trimPeak) && readings.trimPeak > 0.0f);
    return theme.getColourAt (isHot ? Intensity::highlight : Intensity::value);
}

/** The worse the correlation, the more urgently it pulses. */
juce::Colour LoudnessPanel::getCorrelationColour (float emphasis) const
{
    // Goes by the state with hysteresis and not by the raw reading, so the colour does not flip
    // around a threshold. Out of phase pulses twice a second down to 0.4, doubtful once a second
    // down to 0.6.
    const auto isOutOfPhase = correlationState == CorrelationState::outOfPhase;
    const auto isDoubtful = correlationState == CorrelationState::doubtful;
    const auto opacity = isOutOfPhase ? swell (0.3f, 2.0) : isDoubtful ? swell (0.2f, 1.0) : 1.0f;

    // An emphasis above 1 could push the opacity past its limit: 1.2 x 1 is held at 1, while 1.2 x
    // 0.5 gives 0.6.
    return theme.getColourAt (isOutOfPhase ? Intensity::selected : Intensity::value)
        .withAlpha (std::min (emphasis * opacity, 1.0f));
}

//==============================================================================
/** Whatever a row shows beside its label and its value. */
void LoudnessPanel::drawGraphics (juce::Graphics& g, LoudnessRow row) const
{
    if (row == Row::correlation)
        drawCorrelationBar (g);
    else if (row == Row::lfePeak)
        drawLfeBand (g);
    else if (row == Row::grSlow)
        drawReductionBar (g, row, drawComposureIcon);
    else if (row == Row::grFast)
        drawReductionBar (g, row, drawGripIcon);
    else if (row == Row::truePeakMax)
        drawOverDot (g);
    else if (row == Row::reference)
        drawSegmentedSwitch (g, getReferenceSwitchBounds(), theme, { "LIVE", ! layout.isReferenceOn },
                             { "5.1", layout.isReferenceOn });
}

void LoudnessPanel::drawCorrelationBar (juce::Graphics& g) const
{
    constexpr float halfWidth = 35.0f;

    const auto centre = getRowBounds (Row::correlation).getCentre();
    // Offset from the centre in pixels: a correlation of -0.5 gives -17.5. The clamp keeps the
    // needle on the scale.
    const auto needle = halfWidth * std::clamp (readings.correlation, -1.0f, 1.0f);
    const auto fillAt = [&] (float offset, float width, float height)
    { g.fillRect (juce::Rectangle (width, height).withCentre (centre.translated (offset, 0.0f))); };

    g.setColour (theme.getColourAt (Intensity::caption).withAlpha (0.5f));
    fillAt (0.0f, 2.0f * halfWidth, 1.0f);

    setGlow (g, Intensity::caption);
    fillAt (-halfWidth, 1.0f, 4.0f);
    fillAt (0.0f, 1.0f, 6.0f);
    fillAt (halfWidth, 1.0f, 4.0f);

    // Leaves out a fill of half a pixel or less, which is a correlation within about 0.014 of
    // zero.
    if (std::abs (needle) > 0.5f)
    {
        g.setColour (getCorrelationColour());
        // Centred halfway to the needle, so the fill reaches from the zero mark to it: at 0.4 it
        // is 14 wide around an offset of 7.
        fillAt (needle / 2.0f, std::abs (needle), 8.0f);
    }

    // Drawn last and a little stronger, so the needle stands out at the end of the fill.
    g.setColour (getCorrelationColour (1.2f));
    fillAt (needle, 2.0f, 11.2f);
}

void LoudnessPanel::drawLfeBand (juce::Graphics& g) const
{
    g.setColour (theme.getColourAt (Intensity::caption).withAlpha (0.08f));
    // paint draws the texts after this, so the band lies behind them.
    g.fillRect (getRowBounds (Row::lfePeak));
}

void LoudnessPanel::drawReductionBar (juce::Graphics& g, LoudnessRow row, IconPainter drawIcon) const
{
    const auto bounds = getRowBounds (row);
    // Placed from the panel's right edge, so the two reduction bars line up. In a panel 200 wide
    // the bar runs from 78 to 138.
    const auto bar = bounds.withX (static_cast<float> (getWidth() - 122)).withWidth (60.0f).reduced (0.0f, 7.0f);
    // Both numbers are negative, so the quotient is positive: -3 dB fills half the bar, 30 of 60
    // pixels. Beyond -6 dB the bar just stays full.
    const auto proportion = std::clamp (readings.*infoOf (row).reading / fullBarDb, 0.0f, 1.0f);

    // The row height of 22 less 5.5 on both sides leaves 16 by 11, the grid the icons are designed
    // on.
    drawIcon (g, bounds.withWidth (16.0f).reduced (0.0f, 5.5f), theme);

    setGlow (g, Intensity::caption);
    g.drawRect (bar);
    setGlow (g, Intensity::value);
    g.fillRect (bar.withWidth (proportion * bar.getWidth()));
}

void LoudnessPanel::drawOverDot (juce::Graphics& g) const
{
    constexpr double blinkHertz = 1.5;

    const auto& info = infoOf (Row::truePeakMax);
    const auto labelRight = info.labelX + measurePhosphorText (theme.getFont (labelFontHeight), info.label);
    // After an over the dot is lit for the first half of each cycle, about a third of a second on
    // and as long off.
    const auto isLit = ! readings.noOver && phaseAt (blinkHertz) < 0.5f;

    setGlow (g, isLit ? Intensity::selected : Intensity::caption);
    g.fillEllipse (labelRight + 18.0f, layout.getRowY (info.row) + 7.0f, 8.0f, 8.0f);
}

void LoudnessPanel::drawResetButton (juce::Graphics& g) const
{
    const auto button = getRowBounds (Row::resetButton).removeFromRight (56.0f).reduced (0.0f, 3.3f);
    // Half the height as the radius gives the button fully round ends.
    const auto cornerSize = button.getHeight() / 2.0f;
    const auto isLit = isFlashing (Row::resetButton);

    // A held button wins over the flash, and the flash wins over the hover. When held it is
    // filled, so its label switches to the background colour to stay readable.
    if (isResetPressed)
    {
        setGlow (g, Intensity::value);
        g.fillRoundedRectangle (button, cornerSize);
        g.setColour (theme.getBackgroundColour());
    }
    else
    {
        setGlow (g, isLit ? Intensity::selected : isResetHovered ? Intensity::value : Intensity::caption);
        g.drawRoundedRectangle (button, cornerSize, 1.0f);
        // The label follows the flash but not the hover, which brightens just the outline.
        setGlow (g, isLit ? Intensity::selected : Intensity::caption);
    }

    g.setFont (theme.getFont (labelFontHeight));
    g.drawText (infoOf (Row::resetButton).label, button.toNearestInt(), juce::Justification::centred, false);
}
} // namespace k47
