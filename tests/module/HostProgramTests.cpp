/*
 * Runs the command-line host as a separate process and judges it by its exit code, the lines it
 * prints and the files it leaves. Inputs are written as WAV files to the scratch folder, and the
 * results are read back from disk. One test compares a rendered file with the expected output, one
 * renders the built-in demo, and one goes through a table of wrong command lines.
 */
#include "platform/Framework.h"
#include "tests/module/WithModule.h"
#include "tests/support/ExpectedOutput.h"
#include "tools/host/Programme.h"

namespace k47::test
{
namespace
{
using HostProgram = WithModule;

struct Outcome
{
    bool succeeded;
    juce::StringArray lines;
};

// Waits for the host to end and then collects what it printed. A host that does not start or
// finish within two minutes is killed and reported by an exception, which fails the test, so an
// Outcome always belongs to a finished run.
Outcome runHost (juce::StringArray arguments)
{
    constexpr int timeoutMs = 120'000;

    arguments.insert (0, juce::File (utf8 (K47_HOST_PROGRAM)).getFullPathName());
    juce::ChildProcess process;

    if (! process.start (arguments) || ! process.waitForProcessToFinish (timeoutMs))
    {
        process.kill();
        throw std::runtime_error ("The host did not run to its end");
    }

    // Trimming keeps a final line break from counting as a line of its own.
    auto lines = juce::StringArray::fromLines (process.readAllProcessOutput().trim());
    lines.removeString (juce::SystemStats::getJUCEVersion()); // which debug builds announce
    return { process.getExitCode() == 0, lines };
}

juce::String scratchPath (const juce::String& name)
{
    return scratchFolder().getChildFile (name).getFullPathName();
}

// Writes the audio with the canonical layout for its number of channels and returns the full path,
// ready to be an argument.
juce::String writeInput (const juce::String& name, const Audio& audio, double rate = defaultRate)
{
    host::Programme input { {}, rate, juce::AudioChannelSet::canonicalChannelSet (audio.getNumChannels()) };
    input.audio.makeCopyOf (audio);
    host::writeWav (input, scratchPath (name));
    return scratchPath (name);
}

TEST_F (HostProgram, RendersAFileWithItsSettingsAndWithoutTheLatency)
{
    // The delay that the host takes out of its output file, in samples.
    constexpr int latency = 3;

    const auto expected = expectedOutputs().front();
    const auto input = expected.makeInput();
    // The name has a space and characters beyond ASCII, which must survive the command line and
    // the file system.
    const auto outputPath = scratchPath (utf8 ("Größe 音.wav"));

    // The gain has to be what the first expected output was made with. It is written in lower case
    // here and as "Gain" further down, and both must be found.
    const auto outcome = runHost ({ writeInput ("in.wav", input), "--set", "gain=6", "--out", outputPath });
    ASSERT_TRUE (outcome.succeeded) << outcome.lines[0];
    // An index past the end of a StringArray gives an empty string, so these messages work even
    // when nothing was printed.
    EXPECT_EQ (outcome.lines.size(), 1) << outcome.lines[1]; // to the framework, an abort at the very end is a success

    const auto output = host::readProgramme (outputPath, {});
    EXPECT_EQ (output.rate, expected.rate);
    ASSERT_EQ (output.audio.getNumSamples(), input.getNumSamples());

    // The expected output still contains the latency, so the file's samples are put behind three
    // samples of silence before they are compared.
    juce::AudioBuffer<float> delayedAgain (input.getNumChannels(), latency + input.getNumSamples());
    delayedAgain.clear();

    for (int channel = 0; channel < input.getNumChannels(); ++channel)
        delayedAgain.copyFrom (channel, latency, output.audio, channel, 0, input.getNumSamples());

    expected.expectMatches (delayedAgain);
}

TEST_F (HostProgram, RendersTheDemoWithoutADisplayAndSaysWhere)
{
#if JUCE_LINUX
    const auto display = juce::SystemStats::getEnvironmentVariable ("DISPLAY", {});
    // The child inherits this environment. It is put back before the first assertion, which could
    // leave the test early.
    setenv ("DISPLAY", "none", 1);
    const auto outcome = runHost ({ "--layout", "LCR" });
    setenv ("DISPLAY", display.toRawUTF8(), 1);

    ASSERT_TRUE (outcome.succeeded) << outcome.lines[0];
    // No output path was given, so the host's last line is the one place that tells where the file
    // went.
    const juce::File file (outcome.lines[outcome.lines.size() - 1].fromFirstOccurrenceOf ("Wrote ", false, false));
    const auto demo = host::readProgramme (file, {});
    // Deleted once it is in memory and before the checks, so that a failure does not leave it
    // behind.
    file.deleteFile();

    ASSERT_EQ (demo.audio.getNumChannels(), 3);
    // Channel 2 is the centre, the one that a stereo demo would lack.
    EXPECT_GT (demo.audio.getMagnitude (2, 0, demo.audio.getNumSamples()), 0.1f);
#else
    GTEST_SKIP() << "Windows always has a display";
#endif
}

TEST_F (HostProgram, AnswersEachMistakeWithOneLineAndAFailure)
{
    const auto stereo = writeInput ("stereo.wav", makeSilence (2, 0.01));
    const auto output = scratchPath ("out.wav");

    // Each complaint is matched as the beginning of the line, so the details after it may vary.
    // The stereo file is a valid input, which leaves the option beside it as the mistake.
    const std::pair<juce::StringArray, const char*> mistakes[] {
        { { scratchPath ("missing.wav") }, "No such file" },
        { { juce::File (K47_TEST_DATA).getChildFile ("expected-stereo.csv").getFullPathName() }, "Cannot read audio" },
        { { writeInput ("five.wav", makeSilence (5, 0.01)) }, "Unsupported layout of 5 channels" },
        { { "--layout", "6.1" }, "Unsupported layout \"6.1\"" },
        { { stereo, "--layout", "5.1" }, "The layout 5.1 does not fit" },
        { { stereo, "--set", "Drive=3" }, "Unknown parameter \"Drive\"" },
        { { stereo, "--set", "Gain=loud" }, "Gain cannot be set" },
        { { stereo, "--set", "Gain=13" }, "Gain cannot be set" },
        { { stereo, "--set" }, "--set needs a value" },
        { { stereo, "--fast" }, "Unexpected argument" },
        { { stereo, "--out", scratchPath ("missing/out.wav") }, "Cannot write" },
    };

    for (const auto& [mistake, complaint] : mistakes)
    {
        SCOPED_TRACE (complaint);
        // The output path goes first, so that a lone "--set" stays the last argument with nothing
        // after it to pass for its value. A second "--out" in the last case takes over from this
        // one.
        juce::StringArray arguments { "--out", output };
        arguments.addArray (mistake);
        const auto outcome = runHost (arguments);

        EXPECT_FALSE (outcome.succeeded);
        EXPECT_EQ (outcome.lines.size(), 1);
        EXPECT_TRUE (outcome.lines[0].startsWith (complaint)) << outcome.lines[0];
        // All cases name the same output, so a file left by one would also fail those after it.
        EXPECT_FALSE (juce::File (output).exists());
    }
}
} // namespace
} // namespace k47::test
