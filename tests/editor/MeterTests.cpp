/*
 * Renders known audio through the processor and checks what the loudness panel, the input meter
 * and the gain reduction strip make of it. The fixture does not open the editor itself, because
 * several tests need a certain channel layout or an unprepared processor first. Timer callbacks
 * are often called by hand, so a reading is current without waiting; where values arrive later,
 * the tests poll. Other tests cover resetting by click and settings that must survive reopening.
 */
#include "platform/Framework.h"
#include "tests/editor/Ink.h"
#include "tests/editor/WithEditor.h"

namespace k47::test
{
namespace
{
using Row = LoudnessRow;
using Set = juce::AudioChannelSet;

class Meters : public WithEditor
{
protected:
    /** What the panel shows after its next tick. */
    juce::String shown (Row row)
    {
        the<LoudnessPanel>().timerCallback();
        // Returns the text as drawn, so callers compare strings or convert them back to numbers.
        return the<LoudnessPanel>().getValueText (row);
    }

    void clickRow (Row row)
    {
        auto& panel = the<LoudnessPanel>();
        user.click (panel, panel.getRowBounds (row).getCentre());
    }

    void clickReferenceSwitch (bool isOn)
    {
        auto& panel = the<LoudnessPanel>();
        // The right half of the switch means on and the left half off, so clicking the half that
        // is already active asks for nothing new.
        user.click (panel, panel.getReferenceSwitchBounds().getRelativePoint (isOn ? 0.75f : 0.25f, 0.5f));
    }

    // Both the processor's flag and the panel's layout must agree, so a switch that changed only
    // one of them counts as off.
    bool isReferenceOn() { return processor->meterReference51 && the<LoudnessPanel>().getLayout().isReferenceOn; }
};

TEST_F (Meters, AudioReachesTheReadouts)
{
    open();
    EXPECT_EQ (shown (Row::grSlow), "0.0");
    EXPECT_EQ (shown (Row::matchDelta), "");

    // Too quiet to be limited, and upside down and 6 dB lower on the right.
    setParameter (*processor, ParameterId::gain, 3.0f);
    setParameter (*processor, ParameterId::trim, 1.0f);
    render (
        *processor,
        makeAudio (2, 4.0, [] (int channel, double t) { return (channel == 0 ? 0.02 : -0.01) * sineAt (997.0, t); }));

    ASSERT_TRUE (eventually ([&] { return the<LoudnessPanel>().getValueText (Row::matchDelta).startsWith ("+"); }));
    // An amplitude of 0.02 is 20 log10(0.02) = -34.0 dB, and half of that on the right gives -40.0
    // dB. The input is measured before gain.
    ASSERT_TRUE (eventually ([&] { return the<InputMeter>().getPeakText (false) == utf8 ("−34.0"); }));
    EXPECT_EQ (the<InputMeter>().getPeakText (true), utf8 ("−40.0"));

    // Gain lifts the left peak from -34 to -31 and trim to -30. The mean squares are then -33 dB
    // on the left and -39 dB on the right, which add up to about -32 for the loudness rows. The
    // ratio of peak to loudness is -30 + 32 = 2, the match difference is 3 + 1 = 4, and the
    // inverted right channel gives a correlation of -1.
    const std::pair<Row, float> expected[] {
        { Row::peakOut, -31.0f },   { Row::correlation, -1.0f },  { Row::trim, 1.0f },
        { Row::trimPeak, -30.0f },  { Row::truePeakMax, -30.0f }, { Row::integrated, -32.0f },
        { Row::shortTerm, -32.0f }, { Row::momentary, -32.0f },   { Row::plr, 2.0f },
        { Row::matchDelta, 4.0f },
    };

    for (const auto& [row, value] : expected)
        EXPECT_NEAR (shown (row).getFloatValue(), value, 0.6f) << infoOf (row).label;

    // The shorter its window, the sooner a reading follows.
    render (*processor, makeSilence (2, 1.0));
    EXPECT_LT (shown (Row::momentary).getFloatValue(), shown (Row::shortTerm).getFloatValue() - 10.0f);
    // After a second of silence a three-second window still holds two seconds of tone and falls by
    // about 1.8 dB. The integrated value leaves silence out through its gate and hardly moves.
    EXPECT_LT (shown (Row::shortTerm).getFloatValue(), shown (Row::integrated).getFloatValue() - 1.0f);
}

TEST_F (Meters, LimitingShowsInThePanelTheStripAndTheGainKnob)
{
    open();
    auto& strip = the<GRStrip>();
    // A narrow area near the right edge, where new values appear. It avoids the grid, so it is
    // blank until there is gain reduction to draw.
    const juce::Rectangle betweenGridLines (strip.getWidth() - 20, 30, 9, 60);
    // With its own timer stopped, the strip advances only by the two calls below, which keeps the
    // positions in the history predictable.
    strip.stopTimer();
    EXPECT_TRUE (Ink (strip, betweenGridLines).isBlank());

    render (*processor, makeSine (2, 0.02, 2.0));
    strip.timerCallback();
    strip.timerCallback();

    EXPECT_LT (shown (Row::grFast).getFloatValue(), -3.0f);
    EXPECT_LT (shown (Row::grMax).getFloatValue(), -3.0f);
    EXPECT_FLOAT_EQ (the<GainKnob>().getHighlightIntensity(), Intensity::highlight);
    EXPECT_FALSE (Ink (strip, betweenGridLines).isBlank());

    // The fast peak is handed out once.
    const auto& history = strip.getHistory();
    // The last entry is 179, from the second tick, and 178 is from the first. The first tick took
    // the fast peak, so its total lies well below the slow value, while the second has only the
    // slow value left.
    EXPECT_LT (history[178].total, history[178].slow - 3.0f);
    EXPECT_FLOAT_EQ (history[179].total, history[179].slow);

    // The two clicks must leave a single marker, and it must hold the deep total of entry 178, not
    // the shallower one of the newest entry.
    user.click (strip, { 29.0f, 100.0f });
    user.click (strip, { static_cast<float> (strip.getWidth() - 12), 100.0f });
    ASSERT_EQ (history.getMarkers().size(), 1u);
    EXPECT_FLOAT_EQ (history.getMarkers()[0].valueDb, history[178].total);
}

TEST_F (Meters, AClickResetsItsOwnReadingAndNoOther)
{
    openOn (Set::create7point1());
    clickReferenceSwitch (true);
    // The level rises with time, so peaks, limiting and loudness range all move away from their
    // cleared values.
    render (*processor, makeAudio (8, 6.0, [] (int channel, double t) { return 0.3 * t * programme (channel, t); }));

    std::map<Row, juce::String> cleared {
        { Row::lfePeak, "-140.0" },     { Row::grMax, "0.0" },          { Row::trimPeak, "-140.0" },
        { Row::truePeakMax, "-140.0" }, { Row::truePeakOut, "-140.0" }, { Row::loudnessRange, "0.0" },
        { Row::integrated, "-140.0" },
    };

    // This row has no reset of its own. The click must do nothing, which is checked after the
    // loop.
    clickRow (Row::peakOut);

    for (const auto row : { Row::lfePeak, Row::grMax, Row::trimPeak, Row::truePeakMax, Row::truePeakOut,
                            Row::loudnessRange, Row::integrated })
    {
        // Checked just before its own click, so a row that an earlier click had cleared by mistake
        // is caught here.
        EXPECT_NE (shown (row), cleared[row]) << infoOf (row).label;
        clickRow (row);
        EXPECT_EQ (shown (row), cleared[row]) << infoOf (row).label;
    }

    const auto& meters = processor->meters;
    // The first click misses the bars and must reset nothing; the second hits the right one. The
    // left peak must therefore remain above 0 dB while the right is cleared.
    user.click (the<InputMeter>(), { 28.0f, 100.0f }); // just beside the left bar
    user.click (the<InputMeter>(), { 55.0f, 100.0f });
    EXPECT_GT (meters.inputPeakDb (MeterEngine::Side::left), 0.0f);
    EXPECT_FLOAT_EQ (meters.inputPeakDb (MeterEngine::Side::right), noLevelDb);

    EXPECT_NE (shown (Row::peakOut), "-140.0");
    clickRow (Row::resetButton);
    EXPECT_EQ (shown (Row::peakOut), "-140.0");
    EXPECT_FLOAT_EQ (meters.inputPeakDb (MeterEngine::Side::left), noLevelDb);
}

TEST_F (Meters, MatchSwitchesItselfOffAfterAReset)
{
    open();
    render (*processor, makeSine (2, 2.0, 0.1));
    // Without this tick the pending request would be handled after the switch is turned on, and
    // match would go off before the reset under test.
    shown (Row::integrated); // takes down the request that the start of playback raised

    auto& match = findButton (*editor, utf8 ("≈ MATCH"));
    user.click (match);
    // Another tick, to show that match stays on as long as nothing is reset.
    shown (Row::integrated);
    ASSERT_TRUE (isSwitchOn (getParameter (*processor, ParameterId::match)));

    // Resetting the integrated loudness removes the reading that match relies on, so both the
    // button and the parameter must go off.
    clickRow (Row::integrated);
    ASSERT_TRUE (eventually ([&] { return ! match.getToggleState(); }));
    EXPECT_FALSE (isSwitchOn (getParameter (*processor, ParameterId::match)));
}

TEST_F (Meters, FollowALayoutChangeWithoutResizing)
{
    open();
    ASSERT_TRUE (prepare (*processor, Set::mono()));
    // The panel learns of the new layout some time after the processor is prepared, so the
    // header's text is awaited before anything is measured.
    ASSERT_TRUE (eventually ([&] { return the<HeaderBar>().getLayoutText() == "MONO"; }));

    EXPECT_FALSE (the<LoudnessPanel>().getLayout().has (Row::correlation));
    EXPECT_EQ (the<LoudnessPanel>().trimSlider.getBounds().toString(), "4 96 40 40");
    EXPECT_EQ (editor->getHeight(), 577);
}

TEST_F (Meters, StripRangeStepsWithinItsLimitsAndSurvivesReopening)
{
    open();
    const auto press = [&] (int distanceFromRight)
    {
        user.click (the<GRStrip>(), { static_cast<float> (the<GRStrip>().getWidth() - distanceFromRight), 12.0f });
        return the<GRStrip>().getRangeDb();
    };
    // Distances from the strip's right edge, which the lambda turns into positions.
    constexpr int minus = 117, plus = 67;

    // Braced lists are evaluated from left to right, so the presses happen in the order written.
    // The steps are -4, -6, -8 and -12; pressing beyond either end changes nothing.
    EXPECT_EQ ((std::array { press (plus), press (minus), press (minus), press (minus), press (minus), press (plus) }),
               (std::array { -4, -6, -8, -12, -12, -8 }));

    reopenProject();
    EXPECT_EQ (the<GRStrip>().getRangeDb(), -8);

    // Stored values come from a project and may be anything. Halfway values take the shallower
    // step, so -5 becomes -4 and -10 becomes -8. Values beyond the ends are clamped, and "nan"
    // gives -4.
    for (const auto& [stored, expected] : std::map<juce::String, int> {
             { "-5", -4 }, { "-7", -6 }, { "-10", -8 }, { "-1e300", -12 }, { "8", -4 }, { "nan", -4 } })
    {
        processor->setExtraProperty (stored, ExtraKey::grStripMaxRange);
        open();
        EXPECT_EQ (the<GRStrip>().getRangeDb(), expected) << stored;
    }
}

TEST_F (Meters, ReferenceSurvivesReopening)
{
    openOn (Set::create7point1point4());

    // On comes first, so that the second pass proves that switching off is stored too.
    for (const auto isOn : { true, false })
    {
        clickReferenceSwitch (isOn);
        reopenProject();
        EXPECT_EQ (isReferenceOn(), isOn);
    }

    // The property may hold a boolean, a number or text. The text "1" counts as on, while "junk"
    // and "1e99" count as off.
    for (const auto& [stored, expected] : std::vector<std::pair<juce::var, bool>> {
             { true, true }, { 0, false }, { 1, true }, { "junk", false }, { "1", true }, { "1e99", false } })
    {
        processor->setExtraProperty (stored, ExtraKey::meterReference51);
        open();
        EXPECT_EQ (isReferenceOn(), expected) << stored.toString();
    }
}

TEST_F (Meters, ReferenceWaitsForAProcessorThatIsNotPreparedYet)
{
    const auto layout = Set::create7point1point4();
    processor = makeProcessor();
    // The layout is set but the processor is not prepared, so the editor opens before the meters
    // know their channels.
    ASSERT_TRUE (processor->setBusesLayout ({ { layout }, { layout } }));
    processor->setExtraProperty ("1", ExtraKey::meterReference51);

    open();
    // Neither a tick nor a second opening may throw the stored wish away while it cannot be met
    // yet.
    shown (Row::integrated);
    open();
    EXPECT_EQ (editor->getHeight(), 599);

    ASSERT_TRUE (prepare (*processor, layout));
    // Once the processor is prepared, the wish must take effect by itself, without a click.
    EXPECT_TRUE (eventually ([&] { return isReferenceOn(); }));
}

TEST (LoudnessPanelAlone, SwitchAsksOnlyForAChangeAndOnlyWhenSomeoneListens)
{
    PhosphorTheme theme;
    LoudnessPanel panel (theme);
    panel.setBounds (0, 0, 200, 400);
    panel.setReference51State (true, false);
    showInWindow (panel);

    User user;
    const auto rightHalf = panel.getReferenceSwitchBounds().getRelativePoint (0.75f, 0.5f);
    user.click (panel, rightHalf);
    // With no one to carry out the request, the switch must not pretend to have changed.
    EXPECT_FALSE (panel.getLayout().isReferenceOn);

    std::vector<bool> requests;
    panel.on51ReferenceToggled = [&] (bool isOn) { requests.push_back (isOn); };
    user.click (panel, rightHalf);
    user.click (panel, rightHalf);
    // Two clicks on the same half make one request, since the second finds the switch already on.
    EXPECT_EQ (requests, std::vector { true });
}
} // namespace
} // namespace k47::test
