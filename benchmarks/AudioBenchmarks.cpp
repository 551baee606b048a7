/*
 * Plays a loud loop through a prepared processor and reports the time per frame, the slowest short
 * block and the heap in use. The player owns the processor, the loop and the play position; the
 * timing functions run whole passes of that loop and divide by its frames. Each benchmark leaves
 * its result as a single counter, which the table in Main.cpp prints under the counter's name. The
 * names given at the end are the keys of that table's targets, and a benchmark that others are
 * compared with is registered before them.
 */
#include "engine/dsp/simd/Kernels.h"
#include "tests/support/Ebur128.h"
#include "tests/support/Processors.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

namespace k47::benchmarks
{
namespace
{
using namespace test;
using Set = juce::AudioChannelSet;

constexpr int shortBlock = 32, longBlock = 512;

/** Two seconds, dense enough to keep the limiter, the slow path and the clipper at work. */
juce::AudioBuffer<float> makeLoudProgramme (int numChannels)
{
    juce::Random random (47);
    juce::AudioBuffer<float> audio;
    // The noise adds up to 0.25 either way. At 48 kHz, 2.048 s would be 98304 frames, which is 192
    // blocks of 512 or 3072 of 32.
    audio.makeCopyOf (makeAudio (numChannels, 2.048,
                                 [&random] (int channel, double t)
                                 { return programme (channel, t) + 0.5 * (random.nextDouble() - 0.5); }));
    return audio;
}

/** A processor that limits hard, fed with floats from a loop. */
class Player
{
public:
    Player (const Set& layout, int blockSize)
        : processor (makePreparedProcessor (layout, defaultRate, blockSize)),
          loop (makeLoudProgramme (layout.size())),
          block (layout.size(), blockSize)
    {
        setParameter (*processor, ParameterId::gain, 12.0f);
    }

    // The loop's length has to be a multiple of the block size, since the copy does not wrap: a
    // block that straddled the end would read past it.
    void playBlock()
    {
        for (int channel = 0; channel < block.getNumChannels(); ++channel)
            block.copyFrom (channel, 0, loop, channel, position, block.getNumSamples());

        // Processing overwrites the block in place, so it is filled afresh each time and the loop
        // stays as it was.
        processor->processBlock (block, midi);
        position = (position + block.getNumSamples()) % loop.getNumSamples();
    }

    void playLoop (int numTimes = 1)
    {
        // With a loop of 98304 frames and blocks of 512, one pass is 192 blocks, after which the
        // position is back where it began.
        for (int i = 0; i < numTimes * loop.getNumSamples() / block.getNumSamples(); ++i)
            playBlock();
    }

    std::unique_ptr<PluginProcessor> processor;
    juce::AudioBuffer<float> loop;

private:
    juce::AudioBuffer<float> block;
    juce::MidiBuffer midi;
    int position = 0;
};

template <typename Work>
double secondsFor (Work work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count();
}

/** Reports the median pass, which whatever else the machine is doing disturbs the least. */
template <typename Pass>
void measurePerFrame (benchmark::State& state, int numFrames, Pass pass)
{
    std::vector<double> seconds;

    for ([[maybe_unused]] auto iteration : state)
        seconds.push_back (secondsFor (pass));

    std::ranges::sort (seconds);
    // For an even number of passes this is the upper of the two middle ones: of four, the third
    // fastest. A median of 2 ms over 98304 frames gives about 20 ns.
    state.counters["ns a frame"] = 1.0e9 * seconds[seconds.size() / 2] / numFrames;
}

void measurePerFrame (benchmark::State& state, Player& player)
{
    measurePerFrame (state, player.loop.getNumSamples(), [&player] { player.playLoop(); });
}

//==============================================================================
void yardstick (benchmark::State& state)
{
    const auto audio = makeLoudProgramme (2);
    // Interleaved before the timing starts, so that only the meter's own work counts.
    const auto frames = Ebur128::interleave (audio);
    Ebur128 meter (2, defaultRate);

    measurePerFrame (state, audio.getNumSamples(), [&] { meter.add (frames); });
}

void limiting (benchmark::State& state, const Set& layout, int blockSize)
{
    Player player (layout, blockSize);
    measurePerFrame (state, player);
}

void limitingWithSse2 (benchmark::State& state)
{
    simd::useInstructionSet (simd::InstructionSet::sse2);
    limiting (state, Set::stereo(), longBlock);
    // Benchmarks that run later would otherwise still be measured with SSE2.
    simd::useBestInstructionSet();
}

/** Decaying states are where denormals would appear. */
void silenceAfterProgramme (benchmark::State& state)
{
    Player player (Set::stereo(), longBlock);
    player.playLoop();
    // Only the input turns silent; the processor keeps the state that the loud pass left in it.
    player.loop.clear();
    measurePerFrame (state, player);
}

//==============================================================================
/** Leaves room for a few seconds in each history, since a full one no longer costs anything. */
void fillHistories (Player& player, size_t numBlocksLeft)
{
    constexpr size_t blocksPerSecond = 10;
    constexpr auto numGated = LoudnessIntegrator::maxGatedBlocks;
    auto& meters = player.processor->meters;

    // Louder than the programme, whose values then go to the very front of the sorted history.
    constexpr double power = 10.0;

    player.playBlock();

    // Together with the second loop, the output gets ten times maxValues blocks less
    // numBlocksLeft. The sum counts on the reset below emptying the gated history but not the
    // range's. The counts are unsigned, so neither subtraction may go below zero.
    for (size_t i = 0; i < LoudnessRange::maxValues * blocksPerSecond - numGated; ++i)
        meters.pushOutputBlock (power);

    meters.resetIntegrated();
    player.playBlock();

    for (size_t i = 0; i < numGated - numBlocksLeft; ++i)
    {
        meters.pushInputBlock (power);
        meters.pushOutputBlock (power);
    }
}

/** Each block counts with its best time of several runs: that leaves our own spikes, and drops the scheduler's. */
void slowestBlock (benchmark::State& state)
{
    constexpr size_t seconds = 5;
    constexpr auto blockSeconds = shortBlock / defaultRate;
    // One entry for each block of the five seconds, about 7500 at 48 kHz. They start at a full
    // second, which any real block beats.
    std::vector<double> best (static_cast<size_t> (seconds / blockSeconds), 1.0);

    for ([[maybe_unused]] auto iteration : state)
    {
        // A new player for each run puts block n at the same place in the programme and the
        // histories, so its times can be compared.
        Player player (Set::stereo(), shortBlock);
        fillHistories (player, 10 * seconds);

        // A block that takes 40, 9 and 10 microseconds in three runs counts as 9.
        for (auto& time : best)
            time = std::min (time, secondsFor ([&player] { player.playBlock(); }));
    }

    state.counters["% of its length"] = 100.0 * std::ranges::max (best) / blockSeconds;
}

//==============================================================================
double megabytesInUse()
{
    const auto heap = mallinfo2();
    // Large allocations are mapped separately and appear only in hblkhd, so both are needed.
    return static_cast<double> (heap.uordblks + heap.hblkhd) / 1.0e6;
}

void memoryWhenPrepared (benchmark::State& state)
{
    for ([[maybe_unused]] auto iteration : state)
    {
        const auto before = megabytesInUse();
        const auto processor = makePreparedProcessor();
        // Read while the processor is still alive, as it is freed at the end of the iteration.
        const auto used = megabytesInUse() - before;
        state.counters["MB"] = used;
    }
}

void memoryWhileRunning (benchmark::State& state)
{
    Player player (Set::stereo(), longBlock);

    for ([[maybe_unused]] auto iteration : state)
    {
        const auto before = megabytesInUse();
        // Thirty passes of 2.048 s are about 61 s of audio, hence the counter's name.
        player.playLoop (30);
        const auto growth = megabytesInUse() - before;
        state.counters["MB a minute"] = growth;
    }
}

BENCHMARK (yardstick)->Name ("yardstick: libebur128");
BENCHMARK_CAPTURE (limiting, , Set::stereo(), longBlock)->Name ("stereo, 512 frames");
BENCHMARK_CAPTURE (limiting, , Set::stereo(), shortBlock)->Name ("stereo, 32 frames");
BENCHMARK_CAPTURE (limiting, , Set::create7point1point4(), longBlock)->Name ("7.1.4, 512 frames");
BENCHMARK (limitingWithSse2)->Name ("stereo, 512 frames, without AVX2");
BENCHMARK (silenceAfterProgramme)->Name ("silence after programme");
// The iterations are the runs from which each block's best time is taken.
BENCHMARK (slowestBlock)->Name ("slowest 32 frames, histories full")->Iterations (3);
BENCHMARK (memoryWhenPrepared)->Name ("memory, prepared")->Iterations (1);
BENCHMARK (memoryWhileRunning)->Name ("memory, growth while running")->Iterations (1);
} // namespace
} // namespace k47::benchmarks
