/*
 * Checks the editor's window size, the preferences it shares between instances, and what it reads
 * from and writes to the processor's state. Most tests open an editor through the fixture, act on
 * it as a user or host would, and then inspect the editor, the stored properties or the settings
 * file. The last group runs as AAX with an empty preset folder, where the first editor to open
 * deals with the default preset. What is stored before an editor opens matters throughout, since
 * opening is when it is read.
 */
#include "platform/Folders.h"
#include "platform/FrameworkGui.h"
#include "platform/SafeFiles.h"
#include "tests/editor/WithEditor.h"

// The editor's size, the user's preferences, and what opening and closing it does to the state.

namespace k47::test
{
namespace
{
using Set = juce::AudioChannelSet;
using Window = WithEditor;

TEST_F (Window, IsTallEnoughForEveryRowOfItsLayout)
{
    // Optional rows add 22 each to the base height of 555: stereo and 5.1 have one more, 7.1.4 has
    // two.
    const std::pair<Set, int> cases[] { { Set::mono(), 555 },
                                        { Set::stereo(), 577 },
                                        { Set::create5point1(), 577 },
                                        { Set::quadraphonic(), 555 },
                                        { Set::create7point1point4(), 599 } };

    for (const auto& [layout, height] : cases)
    {
        openOn (layout);
        EXPECT_EQ (editor->getLocalBounds().toString(), juce::Rectangle (780, height).toString());
        EXPECT_EQ (the<MeteringRegion>().getBounds().toString(),
                   juce::Rectangle (10, 46, 760, height - 198).toString());

        auto& panel = the<LoudnessPanel>();
        // The reference setting can affect the rows, so the reset button must still fit with it
        // on. Calling the timer by hand lets the panel notice it without waiting for the message
        // loop.
        processor->setMeterReference51 (true);
        panel.timerCallback();
        EXPECT_TRUE (panel.getLocalBounds().toFloat().contains (panel.getRowBounds (LoudnessRow::resetButton)));
    }
}

TEST_F (Window, KeepsItsShapeWhenResizedAndItsSizeWhenReopened)
{
    open();
    auto& corner = the<juce::ResizableCornerComponent>();
    const juce::Point grip (14.0f, 14.0f);

    // The drag asks for far less than the minimum. The editor stops at 0.7 of its size, 780 * 0.7
    // = 546 wide and 577 * 0.7, rounded to 404, high.
    user.drag (corner, grip, corner, grip.translated (-600.0f, -400.0f));
    EXPECT_EQ (editor->getLocalBounds().toString(), "0 0 546 404");

    editor->setSize (1000, 740);
    reopenProject();
    EXPECT_EQ (editor->getLocalBounds().toString(), "0 0 1000 740");
    // getBounds leaves out a component's own transform, so these are still the coordinates of the
    // 780 wide design: 180 + 600 = 780. getBoundsInParent includes the transform and so shows the
    // enlarged position.
    EXPECT_EQ (the<MPresetManager>().getBounds().toString(), "180 16 600 414");
    EXPECT_NEAR (the<TooltipStrip>().getBoundsInParent().getBottom(), 732, 1);
}

TEST_F (Window, KeepsItsSizeInAProjectSavedWhileItIsOpen)
{
    // Some hosts save the project before they destroy the hidden editor.
    open();
    editor->setSize (1000, 740);
    // The state is taken before close, so the size must already be in it by then. Storing it only
    // when the editor is destroyed would lose it here.
    const auto project = saveState (*processor);
    close();

    processor = makePreparedProcessor();
    processor->restoreState (project);
    open();
    EXPECT_EQ (editor->getLocalBounds().toString(), "0 0 1000 740");
}

TEST_F (Window, OpensWithinItsLimitsWhateverWidthIsStored)
{
    // Finite positive widths are held between 546 and 1560, which is 0.7 and 2 times the default
    // of 780. Zero, negative and infinite values, and text that is no number, fall back to the
    // default instead of a limit.
    const std::pair<juce::var, int> cases[] {
        { "900.0", 900 }, { 1, 546 },     { 100000, 1560 }, { "1e300", 1560 }, { 0, 780 },
        { -900, 780 },    { "nan", 780 }, { "inf", 780 },   { "wide", 780 },   { "1e99999999999", 780 },
    };

    for (const auto& [stored, width] : cases)
    {
        processor->setExtraProperty (stored, ExtraKey::windowWidth);
        EXPECT_EQ (PluginEditor (*processor).getWidth(), width) << stored.toString();
    }
}

TEST_F (Window, PutsItsOwnSizeBackAfterAPresetChange)
{
    open();
    // Stands for a preset that brought the width of another window with it.
    processor->setExtraProperty (1234, ExtraKey::windowWidth);
    the<MPresetManager>().presetChanged = 1;
    // Nothing runs between the flag and the checks but this painting, so it is what must write the
    // width back and clear the flag.
    editor->createComponentSnapshot (editor->getLocalBounds());

    EXPECT_EQ (processor->getExtraProperty (ExtraKey::windowWidth).toString(), "780");
    EXPECT_EQ (the<MPresetManager>().presetChanged, 0);
}

TEST_F (Window, TakesTheDefaultTypefaceBackWithTheLastEditor)
{
    const auto defaultIsOurs = []
    {
        const auto typeface = juce::LookAndFeel::getDefaultLookAndFeel().getTypefaceForFont (makeFont (nullptr, 12.0f));
        return typeface->getName().startsWith ("VT323"); // Windows adds the style
    };

    open();
    const auto other = makeProcessor();
    // A second editor comes and goes while the first is open. The default typeface must outlive it
    // and be given up only when the last editor closes.
    std::make_unique<PluginEditor> (*other).reset();
    EXPECT_TRUE (defaultIsOurs());

    close();
    EXPECT_FALSE (defaultIsOurs());
}

//==============================================================================
using Preferences = WithEditor;

TEST_F (Preferences, ThemeAndBrightnessAreSavedAtOnceAndSurviveReopening)
{
    open();
    user.click (the<HeaderBar>(), { 658.0f, 17.0f }); // the first pixel of AMBER, which is selected already
    // Neither opening the editor nor choosing the theme already in use may write the settings.
    EXPECT_FALSE (settingsFile ("Preferences").exists());

    user.click (the<HeaderBar>(), { 657.0f, 17.0f });
    user.click (find<juce::Slider> (the<HeaderBar>()), { 109.0f, 11.0f });
    ASSERT_TRUE (eventually ([] { return EditorPreferences().getIntensityOffset() > 0.99f; }));
    EXPECT_EQ (EditorPreferences().getTheme(), PhosphorThemeType::green);

    reopenProject();
    EXPECT_TRUE (editor->getTheme().isGreen());
    EXPECT_FLOAT_EQ (editor->getTheme().getIntensityOffset(), 1.0f);
    EXPECT_DOUBLE_EQ (find<juce::Slider> (the<HeaderBar>()).getValue(), 1.0);
}

TEST_F (Preferences, ValuesEditedByHandAreMadeSafe)
{
    // One text goes into all three keys. Brightness is held within -1 to 1 and skyTau is raised to
    // at least 0.3, so -1e300 gives -1 and 0.3. What is not finite or not a number gives the
    // defaults, 0 and 1, and none of these texts names a theme, which leaves amber.
    const std::tuple<const char*, float, float> cases[] {
        { "0.5", 0.5f, 0.5f }, { "2", 1.0f, 2.0f },    { "-1e300", -1.0f, 0.3f }, { "nan", 0.0f, 1.0f },
        { "inf", 0.0f, 1.0f }, { "-inf", 0.0f, 1.0f }, { "bright", 0.0f, 1.0f },
    };

    for (const auto& [text, brightness, skyTau] : cases)
    {
        juce::PropertiesFile file (settingsFile ("Preferences"), {});

        for (const auto* key : { "theme", "intensityOffset", "skyTau" })
            file.setValue (key, text);

        ASSERT_TRUE (file.save());

        const PluginEditor opened (*processor);
        EXPECT_FALSE (opened.getTheme().isGreen()) << text;
        EXPECT_FLOAT_EQ (opened.getTheme().getIntensityOffset(), brightness) << text;
        EXPECT_FLOAT_EQ (EditorPreferences().getSkyTau(), skyTau) << text;
    }
}

TEST_F (Preferences, OnlyAnUnusualSkyTauChangesTheSoundOnOpening)
{
    // Plays a second of programme, lets the caller interrupt, and measures what follows. A new
    // instance for each call makes the levels comparable down to the last digit.
    const auto levelAfter = [] (auto interruption)
    {
        const auto instance = makePreparedProcessor();
        render (*instance, makeAudio (2, 1.0, programme));
        interruption (*instance);
        return render (*instance, makeAudio (2, 0.5, programme)).getRMSLevel (0, 0, 24000);
    };
    const auto openEditor = [] (PluginProcessor& instance) { const PluginEditor opened (instance); };
    const auto undisturbed = levelAfter ([] (PluginProcessor&) {});

    EXPECT_DOUBLE_EQ (levelAfter (openEditor), undisturbed);
    // Has to be stored before the editor opens. With the default value opening leaves the level
    // exactly as it was; with 3 it must differ.
    EditorPreferences().setSkyTau (3.0f);
    EXPECT_GT (std::abs (levelAfter (openEditor) - undisturbed), 1.0e-6);
}

//==============================================================================
class UnderAax : public WithEditor
{
protected:
    UnderAax()
    {
        processor = makeProcessor (juce::AudioProcessor::wrapperType_AAX);
        // Each test starts without a default preset, so one that needs the file writes it itself.
        presetRootFolder().deleteRecursively();
    }

    // Uses an instance of its own, so that the processor under test stays untouched.
    static juce::MemoryBlock stateWithGain (float gainDb)
    {
        const auto other = makeProcessor();
        setParameter (*other, ParameterId::gain, gainDb);
        return saveState (*other);
    }

    const juce::File defaultPreset = presetRootFolder().getChildFile ("Default.K47Preset");
};

TEST_F (UnderAax, TheFirstEditorWritesTheDefaultPreset)
{
    open();
    EXPECT_TRUE (defaultPreset.existsAsFile());
    EXPECT_EQ (processor->getExtraProperty (ExtraKey::presetName).toString(), "Default");
    EXPECT_TRUE (the<VersionWindowGui>().getText().contains ("\nAAX plug-in for "));
}

TEST_F (UnderAax, OnlyTheFirstEditorLoadsTheDefaultPresetAndIntoBothSlots)
{
    ASSERT_TRUE (writeFileSafely (defaultPreset, stateWithGain (5.0f)));

    open();
    EXPECT_EQ (the<GainKnob>().getValueText(), "+5.0 dB");
    // Slot B was never edited, so it shows 5 dB only if the preset went into both slots.
    clickButton ("B");
    EXPECT_EQ (the<GainKnob>().getValueText(), "+5.0 dB");

    // Opening again must keep this value and not load the preset's 5 dB a second time.
    setParameter (*processor, ParameterId::gain, 1.0f);
    open();
    EXPECT_EQ (the<GainKnob>().getValueText(), "+1.0 dB");
}

TEST_F (UnderAax, ARestoredProjectIsLeftAlone)
{
    // Restoring comes before the first editor, which must then not put a default in place of the
    // project's gain.
    ASSERT_TRUE (processor->restoreState (stateWithGain (-7.0f)));
    open();
    EXPECT_EQ (the<GainKnob>().getValueText(), "-7.0 dB");
}
} // namespace
} // namespace k47::test
