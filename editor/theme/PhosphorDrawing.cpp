/*
 * Draws the small pieces that components share: icons, frames, switches, dashed rules, arcs and
 * specially set text. The functions keep no state and get their geometry from the caller. Those
 * that take a theme set their own colours, while the rules, arcs and text helpers draw with the
 * colour and font already set on the Graphics, so the caller must set these first. The switch is
 * put together from the frame and two segments, and both icons go through one scaling step.
 */
#include "editor/theme/PhosphorDrawing.h"

#include "editor/theme/PhosphorText.h"

namespace k47
{
namespace
{
constexpr float cornerSize = 3.0f;
constexpr float segmentFontHeight = 10.0f;

/** Icons are designed on a grid of 16 by 11. */
void fillIcon (juce::Graphics& g, const juce::Path& icon, juce::Rectangle<float> area, juce::uint32 argb)
{
    g.setColour (juce::Colour (argb));
    // Scales first and moves second. The other way round, the position would be scaled as well.
    g.fillPath (icon, juce::AffineTransform::scale (area.getWidth() / 16.0f, area.getHeight() / 11.0f)
                          .translated (area.getPosition()));
}

void drawSegment (juce::Graphics& g, juce::Rectangle<float> area, const PhosphorTheme& theme, Segment segment)
{
    if (segment.isSelected)
    {
        g.setColour (theme.getColourAt (Intensity::selected));
        // One pixel smaller on all sides, so the fill does not cover the frame around the switch.
        g.fillRoundedRectangle (area.reduced (1.0f), cornerSize);
    }

    // The caption colour would be hard to read on the fill, so a selected segment's text takes the
    // background colour.
    g.setColour (segment.isSelected ? theme.getBackgroundColour() : theme.getColourAt (Intensity::caption));
    g.setFont (theme.getFont (segmentFontHeight));
    drawPhosphorText (g, segment.text, area, juce::Justification::centred);
}
} // namespace

void drawComposureIcon (juce::Graphics& g, juce::Rectangle<float> area, const PhosphorTheme& theme)
{
    juce::Path bowl;
    bowl.startNewSubPath (0.0f, 0.0f);
    bowl.lineTo (0.0f, 4.0f);
    bowl.quadraticTo (2.0f, 4.0f, 3.0f, 6.0f);
    bowl.quadraticTo (5.0f, 10.0f, 8.0f, 10.0f);
    bowl.quadraticTo (11.0f, 10.0f, 13.0f, 6.0f);
    bowl.quadraticTo (14.0f, 4.0f, 16.0f, 4.0f);
    bowl.lineTo (16.0f, 0.0f);
    bowl.closeSubPath();

    // An opaque colour that depends on the theme's hue alone, not on an intensity.
    fillIcon (g, bowl, area, theme.isGreen() ? 0xff2a9a2a : 0xffa87618);
}

void drawGripIcon (juce::Graphics& g, juce::Rectangle<float> area, const PhosphorTheme& theme)
{
    juce::Path spikes;
    // Three bars hang from the top edge of the grid, 8, 10 and 6 units long.
    spikes.addRectangle (2.0f, 0.0f, 2.0f, 8.0f);
    spikes.addRectangle (7.0f, 0.0f, 2.0f, 10.0f);
    spikes.addRectangle (12.0f, 0.0f, 2.0f, 6.0f);

    fillIcon (g, spikes, area, theme.isGreen() ? 0xff8fe08f : 0xffefc88d);
}

void drawFrame (juce::Graphics& g, juce::Rectangle<float> area, const PhosphorTheme& theme)
{
    g.setColour (theme.getColourAt (Intensity::frame));
    // A stroke is centred on its path, so moving in by half its width keeps the whole line inside
    // the area.
    g.drawRoundedRectangle (area.reduced (0.5f), cornerSize, 1.0f);
}

void drawSegmentedSwitch (
    juce::Graphics& g, juce::Rectangle<float> area, const PhosphorTheme& theme, Segment left, Segment right)
{
    // The frame goes first and the segments on top. Nothing here makes sure that just one of them
    // is selected; that is up to the caller.
    drawFrame (g, area, theme);
    drawSegment (g, area.withRight (area.getCentreX()), theme, left);
    drawSegment (g, area.withLeft (area.getCentreX()), theme, right);
}

// Rectangles, because the meters draw hundreds of dashes many times a second and paths cost far more.
void drawDashedRule (juce::Graphics& g, juce::Line<float> line, float dashLength, float gapLength)
{
    const auto length = line.getLength();
    const auto start = line.getStart();

    // The two lengths must add up to more than zero, or the loop would not end.
    for (auto along = 0.0f; along < length; along += dashLength + gapLength)
    {
        // Cuts the last dash at the end of the line: a length of 10 with dashes of 4 and gaps of 3
        // gives dashes of 4 and 3.
        const auto dash = std::min (dashLength, length - along);

        // Dashes run right or down from the start, so a line must be horizontal or vertical and
        // begin at its left or top end.
        if (line.isHorizontal())
            g.fillRect (start.x + along, start.y - 0.5f, dash, 1.0f);
        else
            g.fillRect (start.x - 0.5f, start.y + along, 1.0f, dash);
    }
}

void drawArc (juce::Graphics& g, juce::Point<float> centre, float radius, float from, float to, float thickness)
{
    juce::Path arc;
    // The angles are in radians, clockwise from twelve o'clock.
    arc.addCentredArc (centre.x, centre.y, radius, radius, 0.0f, from, to, true);
    g.strokePath (arc, { thickness, juce::PathStrokeType::curved, juce::PathStrokeType::rounded });
}

void drawTextUpwards (juce::Graphics& g, const juce::String& text, juce::Rectangle<float> area)
{
    // Undoes the rotation on return, so that later drawing is not turned too.
    const juce::Graphics::ScopedSaveState savedState (g);
    g.addTransform (
        juce::AffineTransform::rotation (-juce::MathConstants<float>::halfPi, area.getCentreX(), area.getCentreY()));
    // Width and height trade places because the box is turned by a quarter: an area of 20 by 100
    // needs a text box of 100 by 20.
    drawPhosphorText (g, text, area.withSizeKeepingCentre (area.getHeight(), area.getWidth()),
                      juce::Justification::centred);
}

float measureSpacedText (const juce::Font& font, const juce::String& text, float spacing)
{
    auto width = 0.0f;

    for (const auto character : text)
        width += measurePhosphorText (font, juce::String::charToString (character)) + spacing;

    // Spacing belongs between letters, so the last one is taken off again: three letters of 6 with
    // a spacing of 2 give 22. An empty text would otherwise come out negative.
    return text.isEmpty() ? 0.0f : width - spacing;
}

void drawSpacedText (juce::Graphics& g,
                     const juce::String& text,
                     juce::Rectangle<float> area,
                     float spacing,
                     juce::Justification justification)
{
    const auto font = g.getCurrentFont();
    // The justification places the run as a whole, and the letters are then set from its left
    // edge.
    auto x = justification.appliedToRectangle (area.withWidth (measureSpacedText (font, text, spacing)), area).getX();

    for (const auto character : text)
    {
        const auto letter = juce::String::charToString (character);
        // Measured in the same way as in measureSpacedText, so the letters fill exactly the width
        // that was used to place them.
        const auto cell = area.withX (x).withWidth (measurePhosphorText (font, letter));
        drawPhosphorText (g, letter, cell, juce::Justification::centred);
        x = cell.getRight() + spacing;
    }
}
} // namespace k47
