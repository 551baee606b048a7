/*
 * Lays out and paints single lines of text in which seven symbols are drawn as paths instead of
 * font glyphs. Measuring and drawing both replace control characters first and then build a Line,
 * which splits the text at its symbols and adds up the advance, so the two agree on the width.
 * Text without symbols skips Line when it is drawn and goes straight to Graphics::drawText.
 */
#include "editor/theme/PhosphorText.h"

#include "platform/Framework.h"

namespace k47
{
namespace
{
// Must match the cases in shapeOf. A character that is listed here but has no case there takes up
// space and shows nothing; one that has a case but is not listed is left to the font.
constexpr auto drawnSymbols = "△→τ✔✘★☆";

// The shapes are designed in a unit square that stands on the baseline and is as tall as a capital.
constexpr float lightStroke = 0.14f;
constexpr float heavyStroke = 0.22f;
constexpr float starOutlineStroke = 0.08f;
// In capital heights: the unit square plus a margin of 0.15 on either side.
constexpr float symbolAdvance = 1.3f;

// Turns a line into the outline of its stroke, so that symbols can be filled as one path and their
// strokes scale with the text. A stroke of 0.14 is 1.4 pixels wide beside capitals 10 pixels tall.
juce::Path stroked (const juce::Path& path, float thickness)
{
    constexpr float extraAccuracy = 100.0f; // the unit square is scaled up a long way

    juce::Path outline;
    juce::PathStrokeType (thickness, juce::PathStrokeType::curved, juce::PathStrokeType::rounded)
        .createStrokedPath (outline, path, {}, extraAccuracy);
    return outline;
}

// Each inner list is one open polyline and needs at least one point, since the first is read
// unconditionally.
juce::Path lines (float thickness, std::initializer_list<std::initializer_list<juce::Point<float>>> polylines)
{
    juce::Path path;

    for (const auto& points : polylines)
    {
        path.startNewSubPath (*points.begin());
        std::for_each (points.begin() + 1, points.end(), [&path] (auto point) { path.lineTo (point); });
    }

    return stroked (path, thickness);
}

juce::Path star()
{
    juce::Path path;
    // The upper tip lies at 0.56 - 0.62 = -0.06, just above the capitals, and the side tips reach
    // about 0.09 into the margins.
    path.addStar ({ 0.5f, 0.56f }, 5, 0.25f, 0.62f);
    return path;
}

juce::Path shapeOf (juce::juce_wchar symbol)
{
    // In these coordinates y runs downwards, from 0 at the top of a capital to 1 on the baseline.
    switch (symbol)
    {
        case U'△':
            return lines (lightStroke, { { { 0.5f, 0.07f }, { 1.0f, 0.93f }, { 0.0f, 0.93f }, { 0.5f, 0.07f } } });
        case U'→':
            return lines (lightStroke,
                          { { { 0.0f, 0.5f }, { 1.0f, 0.5f } }, { { 0.65f, 0.2f }, { 1.0f, 0.5f }, { 0.65f, 0.8f } } });
        case U'τ':
            return lines (lightStroke, { { { 0.15f, 0.32f }, { 0.85f, 0.32f } },
                                         { { 0.48f, 0.32f }, { 0.48f, 0.8f }, { 0.58f, 0.93f }, { 0.75f, 0.93f } } });
        case U'✔':
            return lines (heavyStroke, { { { 0.0f, 0.55f }, { 0.33f, 0.9f }, { 1.0f, 0.1f } } });
        case U'✘':
            return lines (heavyStroke, { { { 0.1f, 0.1f }, { 0.9f, 0.9f } }, { { 0.9f, 0.1f }, { 0.1f, 0.9f } } });
        case U'★':
            return star();
        case U'☆':
            return stroked (star(), starOutlineStroke);
        default:
            return {};
    }
}

juce::GlyphArrangement arrange (const juce::Font& font, const juce::String& text, juce::Point<float> origin = {})
{
    juce::GlyphArrangement glyphs;
    glyphs.addLineOfText (font, text, origin.x, origin.y);
    return glyphs;
}

float widthOf (const juce::GlyphArrangement& glyphs)
{
    // The -1 takes in all glyphs, and true counts white space. Without it, a space before a symbol
    // would have no width and the symbol would move up against the word.
    return glyphs.getBoundingBox (0, -1, true).getWidth();
}

// Measures the outline of an H, because a font's nominal height also includes room above and below
// its capitals.
float capitalHeight (const juce::Font& font)
{
    juce::Path capital;
    arrange (font, "H").createPath (capital);
    return capital.getBounds().getHeight();
}

/** A line of text as the font's glyphs and our shapes, starting at an origin on its baseline. */
struct Line
{
    Line (const juce::Font& font, juce::String text, juce::Point<float> origin)
    {
        // Each turn lays out the run before the next symbol, then the symbol, and goes on with the
        // rest. "A→B" gives the run "A", the arrow and then the run "B", which ends the loop. A
        // symbol at either end of the text just makes an empty run of no width.
        for (;;)
        {
            const auto next = text.indexOfAnyOf (utf8 (drawnSymbols));
            const auto run =
                arrange (font, next < 0 ? text : text.substring (0, next), origin.translated (width, 0.0f));
            glyphs.addGlyphArrangement (run);
            width += widthOf (run);

            if (next < 0)
                return;

            addSymbol (text[next], capitalHeight (font), origin.translated (width, 0.0f));
            text = text.substring (next + 1);
        }
    }

    void addSymbol (juce::juce_wchar symbol, float size, juce::Point<float> origin)
    {
        const auto margin = (symbolAdvance - 1.0f) / 2.0f;
        // Moves the square up to stand on the baseline and in by the margin, then scales it, then
        // places it. With a size of 10 and an origin of (20, 30), its lower left corner lands on
        // (21.5, 30) and the width grows by 13.
        symbols.addPath (shapeOf (symbol),
                         juce::AffineTransform::translation (margin, -1.0f).scaled (size).translated (origin));
        width += symbolAdvance * size;
    }

    juce::GlyphArrangement glyphs;
    juce::Path symbols;
    float width = 0.0f;
};

/** The text with each control character, which no font can show, as a space. */
juce::String printable (const juce::String& text)
{
    // Covers the codes below the space, delete and the block from 0x80 to 0x9f. The no-break space
    // at 0xa0 passes.
    const auto isControl = [] (juce::juce_wchar c) { return c < 0x20 || (c >= 0x7f && c < 0xa0); };
    auto hasControl = false;

    for (const auto c : text)
        hasControl = hasControl || isControl (c);

    if (! hasControl)
        return text;

    juce::String shown;
    // The text's present size is enough, as a space takes one byte in UTF-8 and never more than
    // the character it replaces.
    shown.preallocateBytes (text.getNumBytesAsUTF8());

    for (const auto c : text)
        shown += isControl (c) ? juce::juce_wchar (' ') : c;

    return shown;
}
} // namespace

bool containsDrawnSymbol (const juce::String& text)
{
    return text.containsAnyOf (juce::CharPointer_UTF8 (drawnSymbols));
}

float measurePhosphorText (const juce::Font& font, const juce::String& text)
{
    return Line (font, printable (text), {}).width;
}

void drawPhosphorText (juce::Graphics& g,
                       const juce::String& anyText,
                       juce::Rectangle<float> area,
                       juce::Justification justification)
{
    const auto text = printable (anyText);

    if (! containsDrawnSymbol (text))
    {
        g.drawText (text, area, justification, false);
        return;
    }

    const auto font = g.getCurrentFont();
    // The box is as wide as the text and as tall as the font, and the justification places it in
    // the area. Its top plus the ascent then gives the baseline that Line needs.
    const auto box = justification.appliedToRectangle ({ measurePhosphorText (font, text), font.getHeight() }, area);

    // The framework puts glyphs on a whole pixel row, and the symbols have to stand on the same one.
    const Line line (font, text, { box.getX(), std::round (box.getY() + font.getAscent()) });
    line.glyphs.draw (g);
    g.fillPath (line.symbols);
}
} // namespace k47
