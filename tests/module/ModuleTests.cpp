/*
 * Loads the built plug-in through the host code, as a real host would, and checks its identity,
 * sound, state, presets and editor. Most tests pick an expected output, prepare an instance with
 * that case's layout, rate and block size, apply its settings and compare what is rendered.
 * Instances are made anew where earlier audio or settings could influence the result.
 */
#include "tests/module/WithModule.h"
#include "tests/support/ExpectedOutput.h"
#include "tools/host/HostedPlugin.h"

namespace k47::test
{
namespace
{
using Module = WithModule;
using Plugin = juce::AudioPluginInstance;

// The precision is chosen before the plug-in is prepared, since JUCE wants it settled by then.
std::unique_ptr<Plugin> loadFor (const ExpectedOutput& expected, Plugin::ProcessingPrecision precision)
{
    auto plugin = host::loadPlugin();
    plugin->setProcessingPrecision (precision);
    host::preparePlugin (*plugin, expected.layout, expected.rate, expected.blockSize);
    return plugin;
}

// Values go in as text, the way a user of the host would give them.
void applySettings (Plugin& plugin, const ExpectedOutput& expected)
{
    for (const auto& [name, value] : expected.settings)
        host::setParameter (plugin, name, juce::String (value));
}

// Renders in the expected block size and in the sample type of the caller, which must match the
// precision the plug-in was loaded with.
template <typename Sample>
void expectTheSound (Plugin& plugin, const ExpectedOutput& expected)
{
    juce::AudioBuffer<Sample> input;
    input.makeCopyOf (expected.makeInput());
    expected.expectMatches (render (plugin, input, expected.blockSize));
}

/** The processor's class ID in hexadecimal, from the header of a VST3 preset. */
juce::String classIdOf (const Plugin& plugin)
{
    // JUCE calls this back for a VST3 plug-in alone. For other formats the preset stays empty, and
    // taking the substring below would throw.
    struct Visitor final : juce::ExtensionsVisitor
    {
        void visitVST3Client (const VST3Client& client) override { preset = client.getPreset(); }

        juce::MemoryBlock preset;
    } visitor;

    // A VST3 preset starts with four characters of identification and four bytes of version,
    // followed by the class ID as 32 characters.
    constexpr size_t idOffset = 8, idLength = 32;
    plugin.getExtensions (visitor);
    return std::string (visitor.preset.begin(), visitor.preset.end()).substr (idOffset, idLength);
}

TEST_F (Module, TellsTheHostWhoItIs)
{
    const auto plugin = host::loadPlugin();
    const auto description = plugin->getPluginDescription();

    EXPECT_EQ (description.name, "K47 Orvane");
    EXPECT_EQ (description.manufacturerName, "Vantrel");
    EXPECT_EQ (description.version, "1.0.1");
    EXPECT_EQ (description.category, "Fx|EQ|Filter");

    // Saved projects find the plug-in by this. It ends in "Vant" and "Jtdk".
    EXPECT_EQ (classIdOf (*plugin), "ABCDEF019182FAEB56616E744A74646B");

    // Compares addresses: the bypass that the host is offered has to be this very parameter, not
    // one that looks like it.
    EXPECT_EQ (plugin->getBypassParameter(), &host::findParameter (*plugin, "Bypass"));
    EXPECT_FALSE (plugin->acceptsMidi());
}

TEST_F (Module, GivesTheExpectedOutputForDoubleAndFloatBlocks)
{
    for (const auto& expected : expectedOutputs())
    {
        const auto forDoubles = loadFor (expected, Plugin::doublePrecision);
        // Stops here if double precision is missing, as the comparison after it would not test the
        // plug-in's own path for doubles.
        ASSERT_TRUE (forDoubles->supportsDoublePrecisionProcessing());
        EXPECT_EQ (forDoubles->getLatencySamples(), 3);
        applySettings (*forDoubles, expected);
        expectTheSound<double> (*forDoubles, expected);

        const auto forFloats = loadFor (expected, Plugin::singlePrecision);
        applySettings (*forFloats, expected);
        expectTheSound<float> (*forFloats, expected);
    }
}

TEST_F (Module, FollowsAParameterChangeBetweenBlocks)
{
    const auto plugin = loadFor (expectedOutputs().front(), Plugin::doublePrecision);
    const auto quiet = makeSine (2, 0.5, 0.01);
    // Each call renders the tone again through the same instance, so its state carries on from one
    // measurement to the next.
    const auto measureLevel = [&] { return render (*plugin, quiet).getRMSLevel (0, 0, quiet.getNumSamples()); };

    measureLevel(); // the slow gain path settles
    const auto before = measureLevel();
    host::setParameter (*plugin, "Trim", "-6");
    // The ratio of the two levels is read in decibels, so the absolute level does not matter: -6
    // dB is a factor of about 0.5.
    EXPECT_NEAR (juce::Decibels::gainToDecibels (measureLevel() / before), -6.0, 0.05);
}

TEST_F (Module, RestoresAStateInASecondInstance)
{
    const auto expected = expectedOutputs().back();

    const auto first = loadFor (expected, Plugin::doublePrecision);
    applySettings (*first, expected);
    // A hosted VST3 gets its parameter changes together with audio, so a short silence is rendered
    // before the state is taken.
    render (*first, makeSilence (expected.layout.size(), 0.01), expected.blockSize);
    juce::MemoryBlock state;
    first->getStateInformation (state);

    const auto second = loadFor (expected, Plugin::doublePrecision);
    second->setStateInformation (state.getData(), static_cast<int> (state.getSize()));

    EXPECT_EQ (host::findParameter (*second, "Ceiling").getCurrentValueAsText(), "-3.0 dB");
    // The second instance was never given the settings, so it can match only through the restored
    // state.
    expectTheSound<double> (*second, expected);
}

TEST_F (Module, KeepsItsPresetsInTheSharedDocumentsFolder)
{
    ASSERT_FALSE (presetFolder().exists());
    // The instance is dropped at once; loading and unloading it has to be enough to create the
    // folder and the preset.
    host::loadPlugin();
    // A missing file has a size of 0 too, so this checks both that it exists and that it has
    // content.
    EXPECT_GT (presetFolder().getChildFile ("Default.K47Preset").getSize(), 0);
}

TEST_F (Module, OpensItsEditorAgainAndAgainWithoutChangingTheSound)
{
    const auto expected = expectedOutputs().front();
    const auto plugin = loadFor (expected, Plugin::doublePrecision);
    applySettings (*plugin, expected);

    auto audio = expected.makeInput();
    // If this did not divide the length evenly, the loop's last pass would reach past the end of
    // the audio.
    const auto framesPerOpening = audio.getNumSamples() / 3; // a whole number of blocks

    for (int start = 0; start < audio.getNumSamples(); start += framesPerOpening)
    {
        // The caller owns the editor, so it is destroyed at the end of each pass and the next pass
        // opens a new one on the same plug-in.
        const std::unique_ptr<juce::AudioProcessorEditor> editor (plugin->createEditorIfNeeded());
        ASSERT_NE (editor, nullptr);
        editor->addToDesktop (0);

        // The buffer refers to a third of the samples without copying them, so the result lands in
        // audio itself, which is compared as a whole at the end.
        render (*plugin, Audio (audio.getArrayOfWritePointers(), audio.getNumChannels(), start, framesPerOpening),
                expected.blockSize);
        // Lets the open editor handle its messages for a while before it is closed.
        runMessageLoop (100);
    }

    expected.expectMatches (audio);
}
} // namespace
} // namespace k47::test
