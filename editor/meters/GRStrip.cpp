/*
 * Plots a scrolling history that a timer feeds: each tick asks the data source for one sample,
 * pushes it and repaints the whole strip. The drawing methods share getPlot(), xOfColumn() and
 * yOfValue(), so a change of size or range takes effect at the next paint without any stored
 * geometry. A mouse click either steps rangeIndex through the table of ranges or pins a marker to
 * the nearest column.
 */
#include "editor/meters/GRStrip.h"

#include "editor/ValueTexts.h"
#include "editor/theme/PhosphorDrawing.h"
#include "editor/theme/PhosphorText.h"
#include "platform/Framework.h"

namespace k47
{
namespace
{
// With 180 columns this gives 180 × 33 ms = 5.94 s of history. The "-3s" heading and the help text
// rely on that.
constexpr int tickIntervalMs = 33;
// The order matters: the buttons step to a neighbour in this table, and setRangeDb() settles ties
// by it.
constexpr std::array rangesDb { -4, -6, -8, -12 };
// 180 columns have 179 intervals between them, so column 0 lies on the plot's left edge and column
// 179 on its right edge.
constexpr float lastColumn = GRHistory::numColumns - 1;
constexpr float dashLength = 3.0f, gapLength = 5.0f;
constexpr float fontHeight = 10.0f, scaleFontHeight = 9.0f;

void drawVerticalLine (juce::Graphics& g, float x, float top, float bottom)
{
    g.fillRect (x - 0.5f, top, 1.0f, bottom - top);
}
} // namespace

GRStrip::GRStrip (PhosphorTheme& themeToUse) : PhosphorComponent (themeToUse)
{
    // Ticks may come before the owner has set dataSource, which timerCallback() allows for.
    startTimer (tickIntervalMs);
}

int GRStrip::getRangeDb() const noexcept
{
    return rangesDb[static_cast<size_t> (rangeIndex)];
}

void GRStrip::setRangeDb (int decibels)
{
    const auto distance = [decibels] (double rangeDb) { return std::abs (rangeDb - decibels); };
    // Of equally near ranges min_element() returns the first, which is the smaller: -5 picks -4,
    // and -10 picks -8.
    rangeIndex = static_cast<int> (std::ranges::min_element (rangesDb, {}, distance) - rangesDb.begin());
    repaint();
}

void GRStrip::timerCallback()
{
    // Without a source a zero sample goes in, so the history and its markers scroll on.
    history.push (dataSource != nullptr ? dataSource() : GRSample());
    repaint();
}

//==============================================================================
juce::Rectangle<float> GRStrip::getPlot() const
{
    return getLocalBounds()
        .toFloat()
        .withTrimmedLeft (30.0f)
        .withTrimmedTop (25.0f)
        .withTrimmedRight (10.0f)
        .withTrimmedBottom (5.0f);
}

float GRStrip::xOfColumn (int column) const
{
    return getPlot().getRelativePoint (static_cast<float> (column) / lastColumn, 0.0f).x;
}

float GRStrip::yOfValue (float decibels) const
{
    // Both values are negative, so the quotient is positive: -3 dB in a range of -6 lies halfway
    // down. Anything above 0 dB stays at the top, and anything beyond the range at the bottom.
    return getPlot().getRelativePoint (0.0f, std::clamp (decibels / static_cast<float> (getRangeDb()), 0.0f, 1.0f)).y;
}

juce::Rectangle<float> GRStrip::getBoundsOf (const RangeButton& button) const
{
    // The buttons keep their distance from the right edge. In a strip 300 wide they start at 176
    // and 226, and the range's number fits between them, from 194 to 222.
    return { static_cast<float> (getWidth()) - button.distanceFromRight, 5.5f, 14.0f, 14.0f };
}

//==============================================================================
void GRStrip::paint (juce::Graphics& g)
{
    // Later layers cover earlier ones, so the markers come last to keep their labels readable.
    g.fillAll (theme.getBackgroundColour());

    drawHeadings (g);
    drawRangeControls (g);
    drawGrid (g);
    drawSlowReduction (g);
    drawFastTicks (g);
    drawNowLine (g);
    drawMarkers (g);
}

void GRStrip::drawHeadings (juce::Graphics& g) const
{
    const auto band = getPlot().withY (0.0f).withHeight (getPlot().getY());

    setTextStyle (g, Intensity::caption, fontHeight);
    g.drawText ("GAIN REDUCTION", band, juce::Justification::centredLeft, false);

    setTextStyle (g, Intensity::caption, scaleFontHeight);
    g.drawText ("-3s", band.withRight (band.getCentreX() + 20.0f), juce::Justification::bottomRight, false);
    g.drawText ("NOW", band, juce::Justification::bottomRight, false);
}

void GRStrip::drawRangeControls (juce::Graphics& g) const
{
    for (const auto& button : rangeButtons)
    {
        // A button at the end of the table does not light up under the mouse, because pressing it
        // does nothing.
        const auto isLit = canPress (button) && &button == hoveredButton;
        const auto idleText = canPress (button) ? Intensity::caption : Intensity::frame;

        setGlow (g, isLit ? Intensity::value : Intensity::frame);
        g.drawRect (getBoundsOf (button));
        setTextStyle (g, isLit ? Intensity::value : idleText, fontHeight);
        g.drawText (utf8 (button.text), getBoundsOf (button), juce::Justification::centred, false);
    }

    setGlow (g, Intensity::value);
    g.drawText (juce::String (getRangeDb()), getWidth() - 106, 6, 28, 14, juce::Justification::centred, false);
}

void GRStrip::drawGrid (juce::Graphics& g) const
{
    constexpr int maxSteps = 4;

    const auto plot = getPlot();
    // Rounding up keeps the grid to four steps at the most. The ranges 4, 6, 8 and 12 give steps
    // of 1, 2, 2 and 3 dB, so the last line falls exactly on the bottom of the plot.
    const auto stepDb = (-getRangeDb() + maxSteps - 1) / maxSteps;

    g.setFont (theme.getFont (scaleFontHeight));

    for (int decibels = 0; decibels >= getRangeDb(); decibels -= stepDb)
    {
        const auto y = yOfValue (static_cast<float> (decibels));

        setGlow (g, decibels == 0 ? Intensity::caption : Intensity::frame);
        drawDashedRule (g, { plot.getX(), y, plot.getRight(), y }, dashLength, gapLength);

        setGlow (g, Intensity::faint);
        g.drawText (juce::String (decibels), juce::Rectangle (0.0f, y - 6.0f, 27.0f, 12.0f),
                    juce::Justification::centredRight, false);
    }
}

void GRStrip::drawSlowReduction (juce::Graphics& g) const
{
    juce::Path area;
    // The outline starts on the 0 dB line, follows the samples from oldest to newest and returns
    // to that line, so the fill hangs from the top.
    area.startNewSubPath (getPlot().getTopLeft());

    for (int column = 0; column < GRHistory::numColumns; ++column)
        area.lineTo (xOfColumn (column), yOfValue (history[column].slow));

    area.lineTo (getPlot().getTopRight());
    area.closeSubPath();

    g.setColour (theme.getColourAt (Intensity::level).withAlpha (0.4f));
    g.fillPath (area);
}

void GRStrip::drawFastTicks (juce::Graphics& g) const
{
    setGlow (g, Intensity::selected);

    // A total below the slow part means that the fast part was at work. With -2 slow and -3.5
    // total, the tick runs from -2 down to -3.5; equal values leave no tick.
    for (int column = 0; column < GRHistory::numColumns; ++column)
        if (const auto sample = history[column]; sample.slow > sample.total)
            drawVerticalLine (g, xOfColumn (column), yOfValue (sample.slow), yOfValue (sample.total));
}

void GRStrip::drawNowLine (juce::Graphics& g) const
{
    setGlow (g, Intensity::caption);
    drawDashedRule (g, { getPlot().getTopRight(), getPlot().getBottomRight() }, dashLength, gapLength);
}

void GRStrip::drawMarkers (juce::Graphics& g) const
{
    const auto plot = getPlot();
    const auto font = theme.getFont (fontHeight);
    std::vector<juce::Rectangle<float>> labels;

    g.setFont (font);

    for (const auto& marker : history.getMarkers())
    {
        const auto x = xOfColumn (marker.column);
        const auto text = oneDecimalText (marker.valueDb) + " dB";
        const auto width = measurePhosphorText (font, text) + 10.0f;
        // The label is centred on the marker's line and starts 6 pixels below the click. Near an
        // edge it is pushed inwards, while the line stays on its column.
        const juce::Rectangle wanted (x - width / 2.0f, static_cast<float> (marker.y + 6), width,
                                      font.getHeight() + 4.0f);

        g.setColour (theme.getColourAt (Intensity::value).withAlpha (0.7f));
        drawVerticalLine (g, x, plot.getY(), plot.getBottom());

        // Each label avoids only those placed before it, so the oldest marker has the first choice
        // of place.
        labels.push_back (placeMarkerLabel (wanted, plot, labels));
        drawMarkerLabel (g, text, labels.back());
    }
}

void GRStrip::drawMarkerLabel (juce::Graphics& g, const juce::String& text, juce::Rectangle<float> box) const
{
    constexpr float cornerSize = 2.0f;

    // The nearly opaque box hides the plot and the marker lines behind the text.
    g.setColour (theme.getBackgroundColour().withAlpha (0.92f));
    g.fillRoundedRectangle (box, cornerSize);
    setGlow (g, Intensity::value);
    g.drawRoundedRectangle (box, cornerSize, 1.0f);
    setGlow (g, Intensity::selected);
    g.drawText (text, box.toNearestInt(), juce::Justification::centred, false);
}

//==============================================================================
const GRStrip::RangeButton* GRStrip::findButtonAt (juce::Point<float> position) const
{
    for (const auto& button : rangeButtons)
        if (getBoundsOf (button).contains (position))
            return &button;

    return nullptr;
}

bool GRStrip::canPress (const RangeButton& button) const
{
    // At -12 dB the index is 3, so a step of 1 would leave the table, as would a step of -1 from
    // index 0.
    return juce::isPositiveAndBelow (rangeIndex + button.step, rangesDb.size());
}

void GRStrip::press (const RangeButton& button)
{
    if (! canPress (button))
        return;

    rangeIndex += button.step;
    // The index has to change first, since the callback receives the new range. mouseDown() does
    // the repaint.
    juce::NullCheckedInvocation::invoke (onRangeChanged, getRangeDb());
}

void GRStrip::pinMarker (juce::Point<int> position)
{
    const auto proportion = (static_cast<float> (position.x) - getPlot().getX()) / getPlot().getWidth();

    // Clicks to the left or right of the plot pin nothing. Inside it, the nearest column is taken:
    // the middle gives 0.5 × 179 = 89.5, hence column 90.
    if (0.0f <= proportion && proportion <= 1.0f)
        history.pinMarker (juce::roundToInt (proportion * lastColumn), position.y);
}

void GRStrip::mouseDown (const juce::MouseEvent& event)
{
    // A button that cannot be pressed still takes the click, so no marker is pinned beneath it.
    if (const auto* button = findButtonAt (event.position))
        press (*button);
    else
        pinMarker (event.getPosition());

    repaint();
}

// The next tick shows the hover.
void GRStrip::mouseMove (const juce::MouseEvent& event)
{
    PhosphorComponent::mouseMove (event);
    // The pointer refers to the static button table, so it stays valid between events, and
    // drawRangeControls() can compare addresses.
    hoveredButton = findButtonAt (event.position);
}

void GRStrip::mouseExit (const juce::MouseEvent& event)
{
    PhosphorComponent::mouseExit (event);
    hoveredButton = nullptr;
}

juce::String GRStrip::getHelpTextFor (const juce::MouseEvent&)
{
    return "6 seconds of gain reduction history";
}
} // namespace k47
