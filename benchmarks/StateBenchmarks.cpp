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

std::string repeated (const std::string& text, int times)
{
    return juce::String::repeatedString (text.c_str(), times).toStdString();
}

juce::MemoryBlock stateOf (const std::string& content)
{
    return test::makeStateBytes ("<K47Orvane>" + content + "</K47Orvane>");
}

/** A project as a damaged file might hold it: one element with a great many attributes. */
juce::MemoryBlock makeDamagedState()
{
    std::string text = "<K47Orvane><PARAM id='qx_k47_grip_s' value='50'";

    for (int i = 0; i < numDamagedAttributes; ++i)
        text += " a" + std::to_string (i) + "=''";

    return test::makeStateBytes (text + "/></K47Orvane>");
}

// The states that a restore takes and that are the slowest to take and to save, each at one of the limits that a
// state is held to. A plug-in of ours writes 16 elements with 2 attributes each, and a preset's path.

/** 8,175 elements of 2 attributes, which with ours and the root make 8,192 elements and 16,382 attributes. */
juce::MemoryBlock makeStateOfMostElements()
{
    std::string content;

    for (int i = 0; i < 8175; ++i)
        content += "<EXTRA id='e" + std::to_string (i) + "' value=''/>";

    return stateOf (content);
}

/** 255 elements of 64 attributes, and ours. */
juce::MemoryBlock makeStateOfLargestElements()
{
    std::string attributes;

    for (int i = 0; i < 62; ++i)
        attributes += " a" + std::to_string (i) + "=''";

    std::string content;

    for (int i = 0; i < 255; ++i)
        content += "<EXTRA id='e" + std::to_string (i) + "' value=''" + attributes + "/>";

    return stateOf (content);
}

/** 1,019 names of attributes, which the framework keeps in a sorted array, and ours. */
juce::MemoryBlock makeStateOfMostNames()
{
    constexpr int numNames = 1019, numNamesInAnElement = 62;
    std::string content;

    for (int name = 0; name < numNames;)
    {
        content += "<EXTRA id='e" + std::to_string (name) + "' value=''";

        for (const auto end = std::min (name + numNamesInAnElement, numNames); name < end; ++name)
            content += " n" + std::to_string (name) + "=''";

        content += "/>";
    }

    return stateOf (content);
}

/** 18 values of 5,375 references to characters of 4 bytes. The parser copies 1,039,869,000 bytes to append them,
    and a preset's path at its longest 33,546,240 more, which leaves 326,584 of what it may copy; and the size leaves
    room for few more references in any number of values.
*/
juce::MemoryBlock makeStateOfMostReferences()
{
    std::string content;

    for (int i = 0; i < 18; ++i)
        content += "<EXTRA id='e" + std::to_string (i) + "' value='" + repeated ("&#x10FFFF;", 5375) + "'/>";

    return stateOf (content);
}

/** As long as a state may be, with room for what the plug-in writes, and ending in as many line breaks as the
    parser may copy the value for.
*/
juce::MemoryBlock makeStateOfLongestValue()
{
    return stateOf ("<EXTRA id='e' value='" + std::string (1000000, 'x') + repeated ("&#10;", 1039) + "'/>");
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

/** In milliseconds, a restore and then a save of the state, which the restore must take. */
void restoreAndSaveSlowestState (benchmark::State& state, juce::MemoryBlock (*makeState)())
{
    const auto bytes = makeState();
    const auto processor = test::makeProcessor();

    for ([[maybe_unused]] auto _ : state)
    {
        if (! processor->restoreState (bytes))
        {
            state.SkipWithError ("refused");
            return;
        }

        benchmark::DoNotOptimize (test::saveState (*processor));
    }
}
} // namespace

BENCHMARK (saveState)->Name ("state: save");
BENCHMARK (restoreState)->Name ("state: restore");
BENCHMARK (restoreAndSaveDamagedState)->Name ("state: 100,000 attributes, restore and save")->Iterations (1);
BENCHMARK_CAPTURE (restoreAndSaveSlowestState, elements, makeStateOfMostElements)
    ->Name ("state: most elements, restore and save");
BENCHMARK_CAPTURE (restoreAndSaveSlowestState, attributes, makeStateOfLargestElements)
    ->Name ("state: most attributes, restore and save");
BENCHMARK_CAPTURE (restoreAndSaveSlowestState, names, makeStateOfMostNames)
    ->Name ("state: most names, restore and save");
BENCHMARK_CAPTURE (restoreAndSaveSlowestState, references, makeStateOfMostReferences)
    ->Name ("state: most references, restore and save");
BENCHMARK_CAPTURE (restoreAndSaveSlowestState, value, makeStateOfLongestValue)
    ->Name ("state: longest value, restore and save");
} // namespace k47::benchmarks
