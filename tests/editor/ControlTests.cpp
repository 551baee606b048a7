/*
 * Drives the open editor with a simulated mouse and compares what the controls show with what the
 * processor holds. The fixture opens the editor in its constructor, so each test built on it
 * starts with a live window and changes state either by mouse or directly through parameters. The
 * tests cover knobs, the tempo marks, the two A/B slots, the overwrite question and the help
 * strip. The last one puts a single slider in a window of its own to check when it reports.
 */
#include "engine/StateBytes.h"
#include "platform/Folders.h"
#include "platform/Framework.h"
#include "platform/SafeFiles.h"
#include "tests/editor/Ink.h"
#include "tests/editor/WithEditor.h"

namespace k47::test
{
namespace
{
class Controls : public WithEditor
{
protected:
    Controls() { open(); }

    float valueOf (const char* id) const { return getParameter (*processor, id); }

    // Screen y grows downwards, so the distance is negated; a negative distance therefore drags
    // down.
    void dragUp (juce::Component& dial, float pixels)
    {
        user.drag (dial, User::centreOf (dial), dial, User::centreOf (dial).translated (0.0f, -pixels));
    }

    // The rectangle covers just the spot where the dot is drawn, so other ink in the row does not
    // count.
    bool showsDifferenceDot() { return ! Ink (the<UtilityRow>(), { 116, 10, 8, 10 }).isBlank(); }
};

TEST_F (Controls, EachKnobReachesItsParameterAndFollowsIt)
{
    editor->setSize (1170, 866); // the mouse has to find its way through the scaling
    auto& row = the<ControlsRow>();

    // A tenth of the range each.
    const std::tuple<PhosphorKnob*, const char*, float, const char*> knobs[] {
        { &row.gainKnob, ParameterId::gain, -2.4f, "-2.4 dB" },
        { &row.composureKnob, ParameterId::composure, 40.0f, "40" },
        { &row.gripKnob, ParameterId::grip, 40.0f, "40" },
        { &row.energyKnob, ParameterId::energy, 40.0f, "40" },
        { &row.foresightKnob, ParameterId::foresight, 40.0f, "40" },
        { &row.ceilingKnob, ParameterId::ceiling, -3.4f, "-3.4 dB" },
    };

    for (const auto& [knob, id, expected, text] : knobs)
    {
        auto& dial = find<juce::Slider> (*knob);
        // This drags down by 25 pixels: gain falls from 0 to -2.4 dB, and a dial that rests at 50
        // falls to 40.
        dragUp (dial, -25.0f);
        EXPECT_NEAR (valueOf (id), expected, 0.01f) << id;
        EXPECT_EQ (knob->getValueText(), text);

        // A double click must bring back the default, which is read from the parameter table and
        // not repeated here.
        user.doubleClick (dial, User::centreOf (dial));
        EXPECT_NEAR (valueOf (id), findParameterInfo (id)->defaultValue, 0.01f) << id;
    }

    dragUp (the<LoudnessPanel>().trimSlider, 40.0f);
    EXPECT_NEAR (valueOf (ParameterId::trim), 3.0f, 0.01f);

    // The opposite direction: a change made outside the editor must reach the knob's text.
    setParameter (*processor, ParameterId::gain, 1.5f);
    EXPECT_EQ (row.gainKnob.getValueText(), "+1.5 dB");
}

TEST_F (Controls, ForesightMarksTheHostsTempoWhileThereIsOne)
{
    // Sets the host's tempo, ticks the panel by hand so that the knob learns of it without
    // waiting, and takes a snapshot of the knob.
    const auto inkAt = [&] (double bpm)
    {
        processor->hostBpm = bpm;
        the<LoudnessPanel>().timerCallback();
        return Ink (the<ForesightKnob>());
    };

    // A tempo of 0 stands for a host without one and gives the picture that the others are
    // compared with. Infinity must look the same as no tempo.
    const auto plain = inkAt (0.0);
    EXPECT_GT (inkAt (90.0).pixels.size(), plain.pixels.size());
    EXPECT_FALSE (inkAt (90.0) == inkAt (170.0));
    EXPECT_TRUE (inkAt (std::numeric_limits<double>::infinity()) == plain);
}

TEST_F (Controls, ABKeepsBothSettings)
{
    setParameter (*processor, ParameterId::gain, 4.0f);
    // A is already the current slot, so the click must leave gain at 4. B has not been visited
    // yet, and no dot is expected although gain has moved.
    clickButton ("A");
    EXPECT_NEAR (valueOf (ParameterId::gain), 4.0f, 0.01f);
    EXPECT_FALSE (showsDifferenceDot());

    clickButton ("B");
    EXPECT_NEAR (valueOf (ParameterId::gain), 0.0f, 0.01f);
    EXPECT_TRUE (showsDifferenceDot());

    // Gives B a gain of -2 and switches bypass on. Bypass belongs to the slot as well, so it must
    // be off in A and on again after the return to B.
    setParameter (*processor, ParameterId::gain, -2.0f);
    clickButton ("BYPASS");
    clickButton ("A");
    EXPECT_EQ (the<GainKnob>().getValueText(), "+4.0 dB");
    EXPECT_FALSE (isSwitchOn (valueOf (ParameterId::bypass)));

    clickButton ("B");
    EXPECT_NEAR (valueOf (ParameterId::gain), -2.0f, 0.01f);
    EXPECT_TRUE (isSwitchOn (valueOf (ParameterId::bypass)));
    EXPECT_TRUE (findButton (*editor, "B").getToggleState());
    EXPECT_FALSE (findButton (*editor, "A").getToggleState());

    // Copies B over A. The dot goes because the slots now match, and A then yields B's -2 in place
    // of its own 4.
    clickButton ("B→A");
    EXPECT_FALSE (showsDifferenceDot());
    clickButton ("A");
    EXPECT_NEAR (valueOf (ParameterId::gain), -2.0f, 0.01f);
}

TEST_F (Controls, ARefusedABSwitchChangesNeitherSlotNorTheLetter)
{
    setParameter (*processor, ParameterId::gain, 4.0f);
    clickButton ("B");
    setParameter (*processor, ParameterId::gain, -2.0f);

    // Only a restore measures the state, so B's can grow beyond what a restore takes.
    processor->setExtraProperty (juce::String::repeatedString ("x", static_cast<int> (maxStateBytes)), "filler");
    clickButton ("A");
    ASSERT_NEAR (valueOf (ParameterId::gain), 4.0f, 0.01f);

    // B's stored state is now too large to restore. The click must be refused as a whole: gain
    // stays at A's 4 and the letter stays on A.
    clickButton ("B");
    EXPECT_NEAR (valueOf (ParameterId::gain), 4.0f, 0.01f);
    EXPECT_TRUE (findButton (*editor, "A").getToggleState());
    EXPECT_FALSE (findButton (*editor, "B").getToggleState());

    clickButton ("A"); // had the letter flipped, this would put A's settings in B's slot
    EXPECT_NEAR (valueOf (ParameterId::gain), 4.0f, 0.01f);
    // B's slot still holds its own settings, so the two must still differ.
    EXPECT_TRUE (showsDifferenceDot());
}

TEST_F (Controls, TheOverwriteQuestionDoesNotWriteTheOtherABState)
{
    const auto pad = fileNamed (presetRootFolder(), juce::String ("Pad") + presetExtension);
    setParameter (*processor, ParameterId::gain, 3.8f);
    ASSERT_TRUE (writeFileSafely (pad, saveState (*processor)));
    setParameter (*processor, ParameterId::gain, 0.0f);

    // Returns the text of the visible warning panel, or an empty string when none is open. That
    // lets one comparison check both the wording and whether the question is there.
    const auto question = [this]
    {
        const auto open = findAll<WarningInlinePanel> (*editor, [] (auto& panel) { return panel.isVisible(); });
        return open.empty() ? juce::String() : open.front()->getMessage();
    };

    clickButton ("Default");
    auto& list = the<MListBox>();
    user.click (list, list.getRowPosition (list.getPresets().indexOfFile (pad), true).getCentre().toFloat());
    clickButton ("Save");
    ASSERT_EQ (question(), "Overwrite the preset 'Pad'?");

    // Switching slots must withdraw the question, because the settings it was asked about are no
    // longer the current ones.
    clickButton ("B");
    EXPECT_EQ (question(), "");

    // Runs only if the question wrongly stayed open. Answering it would overwrite the file, so the
    // check below would then report the damage too.
    if (question().isNotEmpty())
        clickButton ("✔");

    // A fresh processor reads the file back, so the result cannot come from the state of the one
    // under test.
    const auto reader = makeProcessor();
    ASSERT_TRUE (reader->restoreState (readStateBytes (pad)));
    EXPECT_FLOAT_EQ (getParameter (*reader, ParameterId::gain), 3.8f);
}

TEST_F (Controls, HelpStripExplainsWhatTheMouseIsOver)
{
    const auto* tagline = "K47 Orvane — master-bus stabilization limiter";

    // Positions are in editor coordinates. Where nothing has a help text, as at 300, 532 between
    // two buttons, the strip must fall back to the tagline.
    const std::pair<juce::Point<float>, const char*> tour[] {
        { { 400, 25 }, tagline },
        { { 745, 25 }, "Open the menu — About, Manuals" },
        { { 630, 25 }, "Switch between P1 green" },
        { { 520, 25 }, "Display brightness — " },
        { { 30, 200 }, "Input peak — " },
        { { 300, 400 }, "6 seconds of" },
        { { 700, 240 }, "Integrated loudness — " },
        { { 700, 262 }, "Loudness Orvane added — " },
        { { 325, 458 }, "How tightly the limiter" },      // the dial
        { { 703, 500 }, "Final true-peak output limit" }, // the caption
        { { 100, 532 }, "Compare two settings" },
        { { 300, 532 }, tagline },
        { { 640, 532 }, "Equal-loudness BYPASS" },
        { { 730, 532 }, "Toggle plugin processing" },
        { { 400, 560 }, tagline },
    };

    for (const auto& [position, beginning] : tour)
    {
        user.moveTo (*editor, position);
        EXPECT_TRUE (the<TooltipStrip>().getText().startsWith (utf8 (beginning))) << the<TooltipStrip>().getText();
    }
}

TEST_F (Controls, SkyTauSliderCallsBackOnlyForTheUser)
{
    PhosphorTheme theme;
    SkyTauSlider control (theme, 1.0f);
    std::vector<float> reported;
    control.onValueChange = [&] (float seconds) { reported.push_back (seconds); };
    control.setBounds (900, 0, 60, 120);
    showInWindow (control);

    control.setValue (2.0f);
    // Running the message loop delivers a notification that might be queued, so the empty list
    // proves that none was sent.
    runMessageLoop();
    EXPECT_TRUE (reported.empty());

    dragUp (find<juce::Slider> (control), 50.0f);
    ASSERT_TRUE (eventually ([&] { return ! reported.empty(); }));
    // The drag starts from the 2 set by code and adds 1 for 50 pixels, which shows that the silent
    // change did take effect.
    EXPECT_FLOAT_EQ (reported.back(), 3.0f);
}
} // namespace
} // namespace k47::test
