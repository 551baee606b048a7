/*
 * Draws two level bars with peak lines and numbers from values that its data source sets. On each
 * tick timerCallback() hands the meter itself to dataSource, which can call setLevels() and
 * setPeaks(), and then repaints. A click on a bar only reports which side was meant through
 * onPeakReset; the displayed peak stays until setPeaks() replaces it.
 */
#include "editor/meters/InputMeter.h"

#include "editor/ValueTexts.h"
#include "editor/theme/PhosphorDrawing.h"
#include "platform/Framework.h"

namespace k47
{
namespace
{
constexpr int tickIntervalMs = 33;
// This is both the bottom of the scale and the limit at or below which no bar or peak line is
// drawn.
constexpr float emptyDb = -60.0f;
constexpr float barWidth = 12.0f, captionWidth = 14.0f;
constexpr float numberWidth = 56.0f, numberHeight = 16.0f, labelHeight = 14.0f;

float yOfLevel (juce::Rectangle<float> column, float decibels)
{
    // 0 dB is at the top and -60 dB at the bottom, so -15 dB lies a quarter of the way down.
    // Levels outside the scale stop at its ends.
    return column.getY() + column.getHeight() * std::clamp (decibels / emptyDb, 0.0f, 1.0f);
}
} // namespace

InputMeter::InputMeter (PhosphorTheme& themeToUse) : PhosphorComponent (themeToUse)
{
    startTimer (tickIntervalMs);
}

void InputMeter::setLevels (float leftDb, float rightDb) noexcept
{
    // No repaint is needed here, because timerCallback() repaints after the data source has run.
    left.levelDb = leftDb;
    right.levelDb = rightDb;
}

void InputMeter::setPeaks (float leftDb, float rightDb) noexcept
{
    left.peakDb = leftDb;
    right.peakDb = rightDb;
}

juce::String InputMeter::getPeakText (bool isRight) const
{
    // The same formatter serves drawTexts(), so this matches the number on screen once it is
    // repainted.
    return inputPeakText ((isRight ? right : left).peakDb);
}

void InputMeter::timerCallback()
{
    juce::NullCheckedInvocation::invoke (dataSource, *this);
    repaint();
}

//==============================================================================
juce::Rectangle<float> InputMeter::getColumn (float x, float width) const
{
    // The numbers above and the labels below take 30 pixels together. The limit keeps a shorter
    // meter from getting a column of negative height.
    return { x, numberHeight, width, std::max (static_cast<float> (getHeight()) - numberHeight - labelHeight, 0.0f) };
}

void InputMeter::paint (juce::Graphics& g)
{
    g.fillAll (theme.getBackgroundColour());

    setTextStyle (g, Intensity::caption, 11.0f);
    drawTextUpwards (g, "INPUT", getColumn (0.0f, captionWidth));

    for (const auto* bar : { &left, &right })
    {
        drawBar (g, *bar);
        drawTexts (g, *bar);
    }
}

void InputMeter::drawBar (juce::Graphics& g, const Bar& bar) const
{
    const auto outline = getColumn (bar.x, barWidth);
    // One pixel less on either side keeps the fill off the outline's vertical edges.
    const auto inside = outline.reduced (1.0f, 0.0f);

    setGlow (g, Intensity::frame);
    g.drawRect (outline.toNearestInt());

    if (bar.levelDb > emptyDb)
    {
        setGlow (g, Intensity::level);
        // withTop() leaves the bottom edge in place, so the bar grows upwards from there.
        g.fillRect (inside.withTop (yOfLevel (inside, bar.levelDb)));
    }

    if (bar.peakDb > emptyDb)
    {
        setGlow (g, Intensity::selected);
        // The line is 2 pixels high, so moving it up by 1 centres it on the peak.
        g.fillRect (inside.withY (yOfLevel (inside, bar.peakDb) - 1.0f).withHeight (2.0f));
    }
}

void InputMeter::drawTexts (juce::Graphics& g, const Bar& bar) const
{
    const auto outline = getColumn (bar.x, barWidth);
    // The number is wider than the 12-pixel bar, so it is centred on the bar rather than fitted to
    // it.
    const juce::Rectangle number (outline.getCentreX() - numberWidth / 2.0f, 0.0f, numberWidth, numberHeight);
    const auto label = outline.withY (outline.getBottom() + 1.0f).withHeight (labelHeight);

    setTextStyle (g, Intensity::selected, 10.0f);
    g.drawText (inputPeakText (bar.peakDb), number, juce::Justification::centred, false);

    setGlow (g, Intensity::caption);
    g.drawText (bar.label, label, juce::Justification::centred, false);
}

//==============================================================================
const InputMeter::Bar* InputMeter::findBarAt (juce::Point<float> position) const
{
    // Only the horizontal position counts, so a click on the number above a bar or the label below
    // it also works where it is in line with the bar. The left bar takes 16 up to but not
    // including 28.
    for (const auto* bar : { &left, &right })
        if (bar->x <= position.x && position.x < bar->x + barWidth)
            return bar;

    return nullptr;
}

void InputMeter::mouseDown (const juce::MouseEvent& event)
{
    if (const auto* bar = findBarAt (event.position))
    {
        juce::NullCheckedInvocation::invoke (onPeakReset, bar == &right);
        repaint();
    }
}

void InputMeter::mouseMove (const juce::MouseEvent& event)
{
    PhosphorComponent::mouseMove (event);
    // The space between and beside the bars does not react to clicks, so it must not look
    // clickable.
    showClickable (findBarAt (event.position) != nullptr);
}

void InputMeter::mouseExit (const juce::MouseEvent& event)
{
    PhosphorComponent::mouseExit (event);
    // No further move arrives once the mouse has left, so the clickable look has to end here.
    showClickable (false);
}

juce::String InputMeter::getHelpTextFor (const juce::MouseEvent&)
{
    return utf8 ("Input peak — sample peak with hold. Click to reset.");
}
} // namespace k47
