/*
 * Checks that processing audio makes no heap call and takes no lock on its thread. The first test
 * proves that the watch counts at all, since zeros from a blind watch would mean nothing. The main
 * check then runs 500 blocks, in which interfere() changes settings outside the watch and only the
 * automation callbacks and processBlock() run inside it.
 */
#include "tests/robustness/RealtimeWatch.h"
#include "tests/support/Processors.h"

#include <gtest/gtest.h>

namespace k47::test
{
namespace
{
TEST (Realtime, TheWatchSeesWhatItIsMeantTo)
{
    juce::CriticalSection lock;
    Audio buffer;
    std::string text;
    Offences byMalloc, byNew, byLock;

    watch (byMalloc, [&] { buffer.setSize (2, 1000); });
    // 1000 characters exceed the string's built-in storage, so it has to allocate.
    watch (byNew, [&] { text.resize (1000); });
    watch (byLock, [&] { const juce::ScopedLock scopedLock (lock); });

    EXPECT_GT (byMalloc.heapCalls, 0);
    EXPECT_GT (byNew.heapCalls, 0);
    EXPECT_GT (byLock.locks, 0);
}

/** What the user and the host do between two blocks. Seldom enough for the loudness range and Match to come alive. */
void interfere (PluginProcessor& processor, Transport& transport, int block)
{
    // Match is on for the second 25 blocks of each 50 and bypass for the last 10 of each 100, so
    // blocks 90 to 99 have both.
    setParameter (processor, ParameterId::match, block % 50 >= 25 ? 1.0f : 0.0f);
    setParameter (processor, ParameterId::bypass, block % 100 >= 90 ? 1.0f : 0.0f);
    processor.setMeterReference51 (block >= 250);
    transport.position.setIsPlaying (block >= 20);

    if (block == 150)
        processor.meters.resetIntegrated();

    if (block == 180)
        processor.meters.resetLoudnessRange();

    if (block == 220)
        processor.meters.resetReadings();
}

template <typename Sample>
void expectNoOffence (const juce::AudioChannelSet& layout)
{
    constexpr int preparedSize = 512;

    const auto processor = makePreparedProcessor (layout, defaultRate, preparedSize);
    const auto input = makeAudio (layout.size(), 0.1, programme);
    // Looked up before the loop, so that the watched part only passes on existing strings.
    const auto& automated = processor->parameters.getParameter (ParameterId::gain)->paramID;
    const auto& match = processor->parameters.getParameter (ParameterId::match)->paramID;

    Transport transport;
    processor->setPlayHead (&transport);
    juce::AudioBuffer<Sample> buffer;
    juce::MidiBuffer midi;
    Offences offences;

    for (int block = 0; block < 500; ++block)
    {
        interfere (*processor, transport, block);
        buffer.makeCopyOf (input);
        // Cuts the fresh copy to 512 samples, 1, the full input, 0 and 333 in turn, keeping its
        // contents. Any allocation for this happens before the watch starts.
        buffer.setSize (layout.size(),
                        std::array { preparedSize, 1, input.getNumSamples(), 0, 333 }[static_cast<size_t> (block % 5)],
                        true);

        watch (offences,
               [&]
               {
                   // The wrappers deliver automation on the audio thread.
                   processor->parameterChanged (automated, static_cast<float> (block % 12));
                   processor->parameterChanged (match, block % 50 >= 25 ? 1.0f : 0.0f);
                   processor->processBlock (buffer, midi);
               });
    }

    // These two show that the loudness range and Match really were at work; idle code would pass
    // the checks for offences too easily.
    EXPECT_GT (processor->meters.loudnessRangeLu(), 0.0f);
    EXPECT_LT (processor->meters.outputMatchGainDb() + processor->meters.bypassMatchGainDb(), 0.0f);
    EXPECT_EQ (offences.heapCalls, 0);
    EXPECT_EQ (offences.locks, 0);
}

TEST (Realtime, ProcessingNeitherAllocatesNorLocks)
{
    for (const auto& layout : { juce::AudioChannelSet::stereo(), juce::AudioChannelSet::create9point1point6() })
    {
        expectNoOffence<float> (layout);
        expectNoOffence<double> (layout);
    }
}
} // namespace
} // namespace k47::test
