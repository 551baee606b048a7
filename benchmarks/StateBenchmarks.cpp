#include "tests/support/Processors.h"

#include <benchmark/benchmark.h>

namespace k47::benchmarks
{
namespace
{
constexpr int numDamagedAttributes = 100000;

/** The table shows a counter's figure under its name. */
void reportMicrosecondsPerCall (benchmark::State& state)
{
    state.counters["us a call"] =
        benchmark::Counter (1.0e-6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

/** A project as a damaged file might hold it: one element with a great many attributes. */
juce::MemoryBlock makeDamagedState()
{
    std::string text = "<K47Orvane><PARAM id='qx_k47_grip_s' value='50'";

    for (int i = 0; i < numDamagedAttributes; ++i)
        text += " a" + std::to_string (i) + "=''";

    return test::makeStateBytes (text + "/></K47Orvane>");
}

void saveState (benchmark::State& state)
{
    const auto processor = test::makeProcessor();

    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize (test::saveState (*processor));

    reportMicrosecondsPerCall (state);
}

void restoreState (benchmark::State& state)
{
    const auto processor = test::makeProcessor();
    const auto bytes = test::saveState (*processor);

    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize (processor->restoreState (bytes));

    reportMicrosecondsPerCall (state);
}

/** Whether or not the restore takes the state, the next save must not stall the host either. */
void restoreAndSaveDamagedState (benchmark::State& state)
{
    const auto bytes = makeDamagedState();

    for ([[maybe_unused]] auto _ : state)
    {
        const auto processor = test::makeProcessor();
        benchmark::DoNotOptimize (processor->restoreState (bytes));
        benchmark::DoNotOptimize (test::saveState (*processor));
    }
}
} // namespace

BENCHMARK (saveState)->Name ("state: save");
BENCHMARK (restoreState)->Name ("state: restore");
BENCHMARK (restoreAndSaveDamagedState)->Name ("state: 100,000 attributes, restore and save")->Iterations (1);
} // namespace k47::benchmarks
