#pragma once

#include "tests/support/Signals.h"
#include "tests/support/TestEnvironment.h"

namespace k47::test
{
/** A run of the reference input through a plain, separately written model of the audio path. */
struct ExpectedOutput
{
    const char* fileName; ///< in tests/data; a row is a frame's index and its samples
    juce::AudioChannelSet layout;
    double rate;
    int blockSize;
    std::vector<std::pair<const char*, float>> settings; ///< by the parameters' names

    Audio makeInput() const { return makeReferenceInput (layout.size(), rate); }

    /** Rounding stays below 1e-6, while a slip in the control path shows as 1e-2 or more. */
    template <typename Sample>
    void expectMatches (const juce::AudioBuffer<Sample>& output) const
    {
        juce::StringArray rows;
        juce::File (K47_TEST_DATA).getChildFile (fileName).readLines (rows);
        rows.removeEmptyStrings();
        ASSERT_FALSE (rows.isEmpty());

        for (const auto& row : rows)
        {
            const auto cells = juce::StringArray::fromTokens (row, ",", {});
            ASSERT_EQ (cells.size(), 1 + output.getNumChannels());

            for (int channel = 0; channel < output.getNumChannels(); ++channel)
                EXPECT_NEAR (output.getSample (channel, cells[0].getIntValue()), cells[1 + channel].getDoubleValue(),
                             1.0e-5)
                    << fileName << ", frame " << cells[0] << ", channel " << channel;
        }
    }
};

inline std::vector<ExpectedOutput> expectedOutputs()
{
    return { { "expected-stereo.csv", juce::AudioChannelSet::stereo(), 48000.0, 512, { { "Gain", 6.0f } } },
             { "expected-surround.csv",
               juce::AudioChannelSet::create5point1(),
               44100.0,
               100,
               { { "Gain", 9.0f },
                 { "Composure", 20.0f },
                 { "Grip", 10.0f },
                 { "Energy", 100.0f },
                 { "Foresight", 90.0f },
                 { "Ceiling", -3.0f },
                 { "Trim", -1.5f } } } };
}
} // namespace k47::test
