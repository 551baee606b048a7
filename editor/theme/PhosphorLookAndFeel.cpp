/*
 * Paints the editor's dials and brightness slider and hands the theme's colours to JUCE's stock
 * widgets. The dials and the horizontal slider read the theme at every paint, but the stock
 * widgets use copies that applyThemeColours stores, so that method has to run again after a theme
 * change and before the repaint. The TRIM dial is built as a short-lived TrimDial for one paint
 * call, which scales a fixed design to the knob's size. Both look-and-feels keep a reference to
 * the theme, which must outlive them.
 */
#include "editor/theme/PhosphorLookAndFeel.h"

#include "editor/theme/PhosphorDrawing.h"

namespace k47
{
namespace
{
juce::Rectangle<float> boxAround (juce::Point<float> centre, float width, float height)
{
    return juce::Rectangle (width, height).withCentre (centre);
}

juce::Rectangle<float> circleAround (juce::Point<float> centre, float radius)
{
    return boxAround (centre, 2.0f * radius, 2.0f * radius);
}

/** The TRIM dial: two rings, slightly off each other's centre, designed on a square grid. */
struct TrimDial
{
    struct Palette
    {
        juce::Colour ring, innerRing, glow, accent;
    };

    // The lengths below are in units of this grid, and unit is the size of one in pixels. A knob
    // 112 pixels wide has a unit of 2, so its outer ring gets a radius of 46 pixels.
    static constexpr float gridSize = 56.0f;
    static constexpr float outerRadius = 23.0f, innerRadius = 19.5f, innerOffset = 0.7f;
    // Centred on twelve o'clock, so the pointer runs from -135 to 135 degrees.
    static constexpr float sweepDegrees = 270.0f;

    static Palette paletteOf (const PhosphorTheme& theme)
    {
        if (theme.isGreen())
            return { { 58, 176, 58 }, { 42, 154, 42 }, { 76, 192, 76 }, { 168, 240, 168 } };

        return { { 196, 144, 32 }, { 168, 118, 24 }, { 212, 149, 28 }, { 255, 209, 129 } };
    }

    void drawRings() const
    {
        // The outer ring is stroked twice on the same circle: a wide, faint stroke first, then a
        // narrow, stronger one over it, which looks like a glow. In the other order the wide
        // stroke would veil the line.
        setColour (palette.ring, 76);
        g.drawEllipse (circleAround (centre, outerRadius * unit), pixels (2.5f, 1.0f));
        setColour (palette.ring, 217);
        g.drawEllipse (circleAround (centre, outerRadius * unit), pixels (1.0f, 0.8f));
        setColour (palette.innerRing, 191);
        g.drawEllipse (circleAround (offCentre (innerOffset), innerRadius * unit), pixels (0.8f, 0.7f));
    }

    /** An arc between the rings, from twelve o'clock to the value. */
    void drawDeflection (float angle) const
    {
        // Within half a degree of the middle there is no arc, because its round ends would still
        // show as a blob at twelve o'clock.
        if (std::abs (angle) <= juce::degreesToRadians (0.5f))
            return;

        // Halfway between the rings: (23 + 19.5) / 2 = 21.25 units. The arc's centre is shifted by
        // half the inner ring's offset, so it stays midway between two circles that do not share a
        // centre.
        const auto radius = (outerRadius + innerRadius) / 2.0f * unit;
        setColour (palette.glow, 76);
        drawArc (g, offCentre (innerOffset / 2.0f), radius, 0.0f, angle, pixels (4.5f, 1.5f));
        setColour (palette.accent, 204);
        drawArc (g, offCentre (innerOffset / 2.0f), radius, 0.0f, angle, pixels (2.0f, 1.0f));
    }

    void drawZeroTick() const
    {
        // The tick spans 21 to 24.5 units above the centre and so crosses the outer ring, which
        // lies at 23.
        g.setColour (palette.accent);
        g.drawLine ({ centre.translated (0.0f, -24.5f * unit), centre.translated (0.0f, -21.0f * unit) },
                    pixels (1.4f, 1.0f));
    }

    void drawPointer (float angle) const
    {
        juce::Path pointer;
        // The line starts at the outer ring's centre but ends on the inner ring, which has its own
        // centre. At an angle of zero its tip is therefore 0.7 units to the right of the start.
        pointer.startNewSubPath (centre);
        pointer.lineTo (offCentre (innerOffset).getPointOnCircumference (innerRadius * unit, angle));

        g.setColour (palette.accent);
        g.strokePath (pointer, { pixels (1.5f, 1.0f), juce::PathStrokeType::curved, juce::PathStrokeType::rounded });
        setColour (palette.accent, 230);
        g.fillEllipse (circleAround (centre, pixels (1.6f, 0.8f)));
    }

    // The uint8 type matters: it selects the withAlpha that takes 0 to 255, not the one that takes
    // a float from 0 to 1.
    void setColour (juce::Colour colour, juce::uint8 alpha) const { g.setColour (colour.withAlpha (alpha)); }
    // Here units are on the design grid but atLeast is in pixels, so strokes stay visible on small
    // knobs. With a unit of 0.5, pixels (1.0f, 0.8f) gives 0.8 and not 0.5.
    float pixels (float units, float atLeast) const { return std::max (units * unit, atLeast); }
    juce::Point<float> offCentre (float units) const { return centre.translated (units * unit, units * unit); }

    // TrimKnobLookAndFeel::drawRotarySlider fills these members by position, so their order must
    // match its braces.
    juce::Graphics& g;
    Palette palette;
    juce::Point<float> centre;
    float unit;
};
} // namespace

PhosphorLookAndFeel::PhosphorLookAndFeel (const PhosphorTheme& themeToUse) : theme (themeToUse)
{
    applyThemeColours();
}

void PhosphorLookAndFeel::applyThemeColours()
{
    const auto background = theme.getBackgroundColour();
    const auto text = theme.getColourAt (Intensity::value);

    setColour (juce::ResizableWindow::backgroundColourId, background);
    setColour (juce::DocumentWindow::textColourId, text);
    setColour (juce::Label::textColourId, text);
    setColour (juce::Label::backgroundColourId, juce::Colours::transparentBlack);
    setColour (juce::TextButton::buttonColourId, background);
    setColour (juce::TextButton::textColourOffId, text);
    setColour (juce::TextButton::textColourOnId, theme.getColourAt (Intensity::selected));
    setColour (juce::Slider::textBoxTextColourId, text);
    setColour (juce::Slider::textBoxBackgroundColourId, background);
    setColour (juce::Slider::textBoxOutlineColourId, theme.getColourAt (Intensity::caption));

    // Fonts that ask for the default sans-serif face get the theme's typeface when they are
    // resolved through this look-and-feel.
    setDefaultSansSerifTypeface (theme.getTypeface());
}

juce::Font PhosphorLookAndFeel::getTextButtonFont (juce::TextButton&, int)
{
    // The size is the same for every button, whatever its height, but it still goes through the
    // theme's font scaling.
    return theme.getFont (12.0f);
}

void PhosphorLookAndFeel::drawLinearSlider (juce::Graphics& g,
                                            int x,
                                            int y,
                                            int width,
                                            int height,
                                            float sliderPos,
                                            float minSliderPos,
                                            float maxSliderPos,
                                            juce::Slider::SliderStyle style,
                                            juce::Slider& slider)
{
    if (style == juce::Slider::LinearHorizontal)
        drawCentreZeroSlider (g, juce::Rectangle (x, y, width, height).toFloat(), sliderPos);
    else
        LookAndFeel_V4::drawLinearSlider (g, x, y, width, height, sliderPos, minSliderPos, maxSliderPos, style, slider);
}

// Draws the value as a line from the middle of the area to the thumb, so the middle reads as zero.
// This suits a range that is symmetrical around zero. The thumbX is in the same coordinates as the
// area.
void PhosphorLookAndFeel::drawCentreZeroSlider (juce::Graphics& g, juce::Rectangle<float> area, float thumbX) const
{
    const auto centre = area.getCentre();
    const auto thumb = centre.withX (thumbX);
    // Leaves one pixel free above and below the thumb. The lower limit keeps an area less than two
    // pixels high from giving a negative height.
    const auto thumbHeight = std::max (area.getHeight() - 2.0f, 0.0f);

    g.setColour (theme.getColourAt (Intensity::caption));
    g.fillRect (boxAround (centre, area.getWidth(), 1.0f));

    if (std::abs (thumb.x - centre.x) > 0.5f)
    {
        g.setColour (theme.getColourAt (Intensity::value));
        g.drawLine ({ centre, thumb }, 1.5f);
    }

    // The zero mark comes after the value line, which would otherwise hide its middle, and before
    // the thumb, which covers it at zero.
    g.setColour (theme.getColourAt (Intensity::faint));
    g.fillRect (boxAround (centre, 1.0f, 5.0f));

    g.setColour (theme.getColourAt (Intensity::selected));
    g.fillRect (boxAround (thumb, 1.5f, thumbHeight));
    g.fillRect (boxAround (thumb, 5.0f, std::min (thumbHeight, 8.0f)));
}

void PhosphorLookAndFeel::drawRotarySlider (juce::Graphics& g,
                                            int x,
                                            int y,
                                            int width,
                                            int height,
                                            float proportion,
                                            float startAngle,
                                            float endAngle,
                                            juce::Slider&)
{
    constexpr float arcThickness = 3.0f, lineThickness = 2.0f;

    const auto centre = juce::Rectangle (x, y, width, height).toFloat().getCentre();
    const auto outerRadius = static_cast<float> (std::min (width, height)) / 2.0f;
    // With bounds of 60 by 50 the outer radius is 25 and the ring lies at 21. Bounds smaller than
    // twice the inset give zero, not a negative radius.
    const auto radius = std::max (outerRadius - dialInset, 0.0f);
    const auto angle = juce::jmap (proportion, startAngle, endAngle);

    // Three strokes lie on the same circle, from dim to bright: the full ring, the range the dial
    // can travel, and the part up to the value. Each covers a part of the one before, so the order
    // matters.
    g.setColour (theme.getColourAt (Intensity::frame));
    g.drawEllipse (circleAround (centre, radius), lineThickness);

    g.setColour (theme.getColourAt (Intensity::caption));
    drawArc (g, centre, radius, startAngle, endAngle, arcThickness);

    g.setColour (theme.getColourAt (Intensity::value));
    drawArc (g, centre, radius, startAngle, angle, arcThickness);

    g.setColour (theme.getColourAt (Intensity::selected));
    g.drawLine ({ centre, centre.getPointOnCircumference (radius, angle) }, lineThickness);
    // The hub grows with the dial up to a radius of 4 pixels, which it reaches at an outer radius
    // of about 33.
    g.fillEllipse (circleAround (centre, std::min (outerRadius * 0.12f, 4.0f)));
}

//==============================================================================
void TrimKnobLookAndFeel::drawRotarySlider (
    juce::Graphics& g, int x, int y, int width, int height, float proportion, float, float, juce::Slider&)
{
    const TrimDial dial { g, TrimDial::paletteOf (theme), juce::Rectangle (x, y, width, height).toFloat().getCentre(),
                          static_cast<float> (std::min (width, height)) / TrimDial::gridSize };
    // The slider's own start and end angles are ignored in favour of the design's sweep. A
    // proportion of 0.5 points straight up, and 0.75 gives 0.25 * 270 = 67.5 degrees.
    const auto angle = juce::degreesToRadians ((proportion - 0.5f) * TrimDial::sweepDegrees);

    dial.drawRings();
    dial.drawDeflection (angle);
    dial.drawZeroTick();
    dial.drawPointer (angle);
}
} // namespace k47
