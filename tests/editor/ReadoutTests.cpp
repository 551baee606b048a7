/*
 * Checks the functions and small types behind the editor's readouts: number texts, row and knob
 * layouts, correlation states and the gain reduction history. Tables pair an input with the text
 * or position it must give. The text and layout rows are independent of each other, whereas the
 * correlation series and the history tests carry state from one step to the next, so the order of
 * their steps matters.
 */
#include "editor/ValueTexts.h"
#include "editor/controls/PhosphorKnob.h"
#include "editor/meters/GRHistory.h"
#include "editor/meters/LoudnessRows.h"
#include "platform/Framework.h"
#include "tests/support/TestEnvironment.h"

// The texts and layouts that need no window.

namespace k47::test
{
namespace
{
using Row = LoudnessRow;
constexpr auto notANumber = std::numeric_limits<float>::quiet_NaN();

TEST (ValueTexts, SignsAndRounding)
{
    // Values that round to zero lose their sign in knob texts, but an input peak of -0.04 keeps
    // its minus. The peak and match texts use the typographic minus, the knob and correlation
    // texts a plain hyphen, so the two must not be swapped here. Peaks stop at −140.0, and a delta
    // that is not a number gives an empty text.
    const std::pair<juce::String, const char*> cases[] {
        { knobDecibelText (0.5), "+0.5 dB" },   { knobDecibelText (-3.0), "-3.0 dB" },
        { knobDecibelText (1.8e-7), "0.0 dB" }, { knobDecibelText (-1.8e-7), "0.0 dB" },
        { knobPercentText (50.500001), "50" },  { knobPercentText (51.5), "52" },
        { inputPeakText (-200.0f), "−140.0" },  { inputPeakText (-139.9f), "−139.9" },
        { inputPeakText (-0.04f), "−0.0" },     { inputPeakText (1.5f), "1.5" },
        { matchDeltaText (-1.24f), "−1.2" },    { matchDeltaText (-0.0f), "+0.0" },
        { matchDeltaText (notANumber), "" },    { correlationText (0.5f), "+0.50" },
        { correlationText (-0.25f), "-0.25" },  { oneDecimalText (-0.0), "0.0" },
    };

    for (const auto& [text, expected] : cases)
        EXPECT_EQ (text, utf8 (expected));
}

TEST (LoudnessRows, MoveWithTheOptionalOnes)
{
    // An optional row is 22 high and pushes down only what lies below it. With the last three
    // flags set, matchDelta moves from 184 to 250, which is three rows, while grSlow moves by one,
    // from 24 to 46.
    const std::pair<LoudnessLayout, std::array<float, 5>> cases[] {
        { { true, false, false, false }, { 46, 116, 184, 206, 320 } },
        { { false, false, false, false }, { 24, 94, 162, 184, 298 } },
        { { false, true, false, false }, { 46, 116, 184, 206, 320 } },
        { { false, true, true, false }, { 46, 116, 184, 228, 342 } },
        { { false, true, true, true }, { 46, 116, 184, 250, 364 } },
    };

    for (const auto& [layout, expected] : cases)
    {
        EXPECT_EQ (
            (std::array { layout.getRowY (Row::grSlow), layout.getRowY (Row::trim), layout.getRowY (Row::integrated),
                          layout.getRowY (Row::matchDelta), layout.getRowY (Row::resetButton) }),
            expected);

        EXPECT_EQ (layout.hitTestRow (-0.1f), nullptr);
        // Without stereo the point just above grSlow hits nothing, even where the rows have moved
        // down.
        EXPECT_EQ (layout.hitTestRow (expected[0] - 0.1f), layout.isStereo ? &infoOf (Row::correlation) : nullptr);
        EXPECT_EQ (layout.hitTestRow (expected[1] - 0.1f), &infoOf (Row::grMax));
        EXPECT_EQ (layout.hitTestRow (expected[1]), &infoOf (Row::trim));
        // A row owns its top edge but not its bottom one, so 21.9 below the button's top still
        // hits and 22.0 misses.
        EXPECT_EQ (layout.hitTestRow (expected[4] + 21.9f), &infoOf (Row::resetButton));
        EXPECT_EQ (layout.hitTestRow (expected[4] + 22.0f), nullptr);
    }
}

TEST (LoudnessRows, CorrelationWarningHasHysteresis)
{
    using enum CorrelationState;
    // Each step starts from the state before it. 0.12 stays inPhase at first, yet does not lead
    // back there from doubtful; 0.2 does. From outOfPhase even 1.0 leads only to doubtful, though
    // -0.5 goes straight from inPhase to outOfPhase.
    const std::pair<float, CorrelationState> series[] {
        { 0.12f, inPhase },   { 0.05f, doubtful }, { -0.06f, doubtful }, { -0.2f, outOfPhase }, { -0.06f, outOfPhase },
        { -0.04f, doubtful }, { 0.12f, doubtful }, { 0.2f, inPhase },    { -0.5f, outOfPhase }, { 1.0f, doubtful },
    };

    auto state = inPhase;

    for (const auto& [correlation, expected] : series)
        EXPECT_EQ (state = nextCorrelationState (state, correlation), expected) << correlation;
}

TEST (GRHistory, MarkersScrollWithTheirSamplesAndTheOldestGivesWay)
{
    GRHistory history;
    history.push ({ -1.0f, -3.0f });
    history.pinMarker (0, 0);
    history.pinMarker (179, 0);
    // A push moves the columns one to the left: the marker at 0 drops out and the one at 179, the
    // newest column, ends up at 178.
    history.push ({});

    ASSERT_EQ (history.getMarkers().size(), 1u);
    EXPECT_EQ (history.getMarkers()[0].column, 178);
    EXPECT_FLOAT_EQ (history.getMarkers()[0].valueDb, -3.0f);
    EXPECT_FLOAT_EQ (history[178].slow, -1.0f);

    for (int column = 1; column <= 16; ++column)
        history.pinMarker (column, 0);

    // Sixteen is the limit. The marker at 178 was pinned first and makes room for the seventeenth.
    ASSERT_EQ (history.getMarkers().size(), 16u);
    EXPECT_EQ (history.getMarkers()[0].column, 1);
}

TEST (GRHistory, MarkerLabelsStackInsideThePlot)
{
    const juce::Rectangle plot (30.0f, 25.0f, 400.0f, 60.0f);
    std::vector<juce::Rectangle<float>> labels;

    // The label is pulled left to 430 - 50 = 380 and down to the plot's top at 25. Later ones go
    // 18 lower each, until 79 would cross the bottom at 85; the last then stops at 85 - 16 = 69
    // and overlaps its neighbour.
    for (const auto expectedY : { 25.0f, 43.0f, 61.0f, 69.0f })
    {
        labels.push_back (placeMarkerLabel ({ 410.0f, 10.0f, 50.0f, 16.0f }, plot, labels));
        EXPECT_EQ (labels.back().toString(), juce::Rectangle (380.0f, expectedY, 50.0f, 16.0f).toString());
    }
}

TEST (Knobs, LayoutAndForesightSuggestion)
{
    const KnobLayout layout ({ 126, 84 });
    EXPECT_EQ (layout.dial.toString(), "33 0 59 59");
    EXPECT_EQ (layout.caption.toString(), "0 59 126 12");
    EXPECT_EQ (layout.value.toString(), "0 71 126 13");

    // A tempo of zero or one that is not a number gives -1, which lies outside the knob's range of
    // 0 to 100.
    const std::pair<double, double> suggestions[] {
        { 120.0, 48.1 }, { 50.0, 100.0 }, { 0.0, -1.0 }, { notANumber, -1.0 }
    };

    for (const auto& [bpm, expected] : suggestions)
        EXPECT_NEAR (suggestForesight (bpm), expected, 1.0e-9) << bpm;
}
} // namespace
} // namespace k47::test
