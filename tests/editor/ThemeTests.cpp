/*
 * Checks the theme's colours and change notices, then how its fonts really come out on screen. The
 * colour and notice tests use a bare theme without an editor. The lettering tests run once per
 * theme: they store the theme as a preference, open an editor, put a text on a button and compare
 * the ink it leaves, so they cover font loading, symbol fallback and drawing together.
 */
#include "editor/theme/PhosphorText.h"
#include "platform/Framework.h"
#include "tests/editor/Ink.h"
#include "tests/editor/WithEditor.h"

namespace k47::test
{
namespace
{
using enum PhosphorThemeType;

TEST (Theme, ColoursFollowPhosphorBrightnessAndIntensity)
{
    // The offset is held at 1, so 9 gives the same colour as 1, and an intensity of -1 still gives
    // a valid, nearly black green. Every row sets both type and offset because one theme serves
    // them all.
    const std::tuple<PhosphorThemeType, float, float, juce::Colour> cases[] {
        { green, 0.0f, 0.7f, { 45, 226, 45 } },     { green, -1.0f, 0.18f, { 15, 80, 15 } },
        { green, 1.0f, 0.85f, { 68, 255, 68 } },    { green, 9.0f, 0.85f, { 68, 255, 68 } },
        { amber, -1.0f, 0.18f, { 255, 141, 0 } },   { amber, 1.0f, 0.85f, { 255, 207, 103 } },
        { amber, -1.0f, 0.95f, { 255, 224, 160 } }, { green, 1.0f, 0.95f, { 223, 255, 224 } },
        { green, 0.0f, 1.0f, { 51, 255, 51 } },     { green, -1.0f, -1.0f, { 2, 10, 2 } },
    };

    PhosphorTheme theme;

    for (const auto& [type, offset, intensity, expected] : cases)
    {
        theme.setType (type);
        theme.setIntensityOffset (offset);
        EXPECT_EQ (theme.getColourAt (intensity).toString(), expected.toString()) << offset << ", " << intensity;
    }
}

TEST (Theme, TellsItsWidgetsOfChangesOnly)
{
    struct Widget final : PhosphorComponent
    {
        using PhosphorComponent::PhosphorComponent;
        void phosphorThemeChanged() override { ++changes; }

        int changes = 0;
    };

    PhosphorTheme theme;
    Widget widget (theme);
    std::make_unique<Widget> (theme).reset(); // one that is gone must not be called

    // Amber and an offset of 0 are what a new theme starts with, so setting them again must stay
    // silent.
    theme.setType (amber);
    theme.setIntensityOffset (0.0f);
    EXPECT_EQ (widget.changes, 0);

    theme.setType (green);
    // 1.7 is cut to 1.0 before it is compared, so the call after it changes nothing. Green and the
    // first offset make the two notices.
    theme.setIntensityOffset (1.7f);
    theme.setIntensityOffset (1.0f);
    EXPECT_EQ (widget.changes, 2);
}

class Lettering : public WithEditor,
                  public testing::WithParamInterface<PhosphorThemeType>
{
protected:
    Lettering()
    {
        // The preference must be stored before the editor opens, because the editor takes its
        // theme from there.
        EditorPreferences().setTheme (GetParam());
        open();
    }

    /** The text as the wide BYPASS button draws it. */
    Ink inkOf (const juce::String& text)
    {
        auto& button = *findAll<juce::Button> (the<UtilityRow>(), [] (auto&) { return true; }).back();
        button.setButtonText (text);
        // Leaving out 4 pixels at each edge keeps whatever the button draws there from counting as
        // ink.
        return { button, button.getLocalBounds().reduced (4) };
    }
};

TEST_P (Lettering, IsSetInTheEmbeddedFont)
{
    const auto font = editor->getTheme().getFont (10.0f);
    EXPECT_TRUE (font.getTypefaceName().startsWith (GetParam() == amber ? "VT323" : "Share Tech Mono"));
    EXPECT_NEAR (font.getHeight(), GetParam() == amber ? 13.57f : 11.5f, 0.01f);

    // A system font standing in for it would not give every letter this one narrow width.
    const auto advance = font.getHeight() * (GetParam() == amber ? 0.4f : 0.479f);

    for (const auto* letter : { "i", "W" })
    {
        const auto width = [&] (int count)
        { return inkOf (juce::String::repeatedString (letter, count)).bounds.getWidth(); };
        // Subtracting the width of one letter from that of eleven cancels the blank margins beside
        // the glyphs and leaves ten advances. In amber that is 10 * 13.57 * 0.4, about 54 pixels,
        // for the narrow i and the wide W alike.
        EXPECT_NEAR (width (11) - width (1), 10.0f * advance, 2.0f) << letter;
    }
}

TEST_P (Lettering, GivesEverySymbolAShapeOfItsOwn)
{
    const auto capital = inkOf ("H").bounds;
    std::vector<Ink> seen;

    // What a missing glyph looks like. JUCE 8 looks for it in the system's fonts, and where it has its assertions,
    // stops at a glyph that none of them has.
#if JUCE_MAJOR_VERSION < 8 || ! defined(JUCE_DEBUG)
    seen.push_back (inkOf (juce::String::charToString (0x10ff)));
#endif
    // Is 1 or 0, depending on whether the reference shape above could be drawn.
    const auto missingGlyphs = static_cast<std::ptrdiff_t> (seen.size());

    for (const auto symbol : utf8 ("△→τ✔✘★☆≈−—©"))
    {
        SCOPED_TRACE (juce::String::charToString (symbol));
        const auto ink = inkOf (juce::String::charToString (symbol));

        EXPECT_FALSE (ink.isBlank());
        EXPECT_TRUE (capital.expanded (4.0f, 3.0f).contains (ink.bounds)) << ink.bounds.toString();

        // A monospaced font may well draw its two dashes alike.
        const auto compared = symbol == 0x2014 ? seen.begin() + missingGlyphs : seen.end();
        EXPECT_EQ (std::count (seen.begin(), compared, ink), 0);
        seen.push_back (ink);
    }
}

TEST_P (Lettering, ShowsControlCharactersAsSpaces)
{
    // A damaged name in a state may hold them; no font can show them.
    EXPECT_EQ (inkOf (juce::String ("A\n\t\x01") + "B"), inkOf ("A   B"));
    EXPECT_EQ (inkOf (utf8 ("\x1f★")), inkOf (utf8 (" ★")));
}

TEST_P (Lettering, KeepsSymbolsInLineWithTheirWords)
{
    const auto font = editor->getTheme().getFont (10.0f);
    EXPECT_NEAR (inkOf (utf8 ("A→B")).bounds.getWidth(), measurePhosphorText (font, utf8 ("A→B")), 2.5f);
    EXPECT_NEAR (inkOf (utf8 ("A→B")).bounds.getBottom(), inkOf ("AB").bounds.getBottom(), 0.6f);

    auto& panel = the<LoudnessPanel>();
    const auto word = measurePhosphorText (editor->getTheme().getFont (11.0f), "MATCH ");
    // Cutting off the measured width of the word and its space leaves only the symbol that follows
    // in the row.
    const Ink triangle (panel, panel.getRowBounds (LoudnessRow::matchDelta).withTrimmedLeft (word).toNearestInt());
    EXPECT_NEAR (triangle.bounds.getWidth(), 9.0f, 2.5f);
}

INSTANTIATE_TEST_SUITE_P (Themes,
                          Lettering,
                          testing::Values (amber, green),
                          [] (const auto& named) { return named.param == amber ? "Amber" : "Green"; });
} // namespace
} // namespace k47::test
