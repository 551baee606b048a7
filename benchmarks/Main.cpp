/*
 * Runs the registered benchmarks in throwaway folders and prints each figure beside its limit.
 * Main redirects the folders and the environment first, then starts the application, then hands
 * the table to the library, which passes it finished runs. The table keeps the figures by name, so
 * that a later one can be shown as a multiple of an earlier one. Limits are only printed: the exit
 * status depends on errors and on whether anything ran.
 */
#include "platform/Folders.h"
#include "platform/ScopedApplication.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace k47::benchmarks
{
namespace
{
/** A benchmark whose figure is judged against a limit, or against a multiple of another benchmark's figure. */
struct Target
{
    // Has to equal the registered name exactly, or the entry is never used.
    const char* benchmark;
    // In the figure's own unit, or a plain ratio if timesThatOf is set.
    double limit;
    const char* timesThatOf = nullptr;
};

constexpr Target targets[] {
    { "stereo, 512 frames", 2.5, "yardstick: libebur128" },
    { "stereo, 32 frames", 1.5, "stereo, 512 frames" },
    { "7.1.4, 512 frames", 6.0, "stereo, 512 frames" },
    { "silence after programme", 1.0, "stereo, 512 frames" },
    { "slowest 32 frames, histories full", 25.0 },
    { "memory, prepared", 8.0 },
    { "memory, growth while running", 0.0 },
    { "opening the editor", 150.0 },
    { "meter repaints, amber", 10.0 },
    { "meter repaints, green", 10.0 },
    { "the editor opens, 20,000 presets, 1,000 favourites", 50.0 },
    { "the editor opens, 5,105 folders", 50.0 },
    { "the browser opens, 20,000 presets, 1,000 favourites", 50.0 },
    { "the browser opens, 5,105 folders", 50.0 },
    { "closing with the name button, 20,000 presets, 1,000 favourites", 50.0 },
    { "a step, browser closed, 20,000 presets, 1,000 favourites", 50.0 },
    { "a star in a folder, 20,000 presets, 1,000 favourites", 50.0 },
    { "a star in the favourites view, 20,000 presets, 1,000 favourites", 50.0 },
    { "Up or Down in the list, 20,000 presets, 1,000 favourites", 50.0 },
    { "20,000 presets: new instance", 3.0, "20 presets: new instance" },
    { "state: 100,000 attributes, restore and save", 100.0 },
    { "state: most elements, restore and save", 100.0 },
    { "state: most attributes, restore and save", 100.0 },
    { "state: most names, restore and save", 100.0 },
    { "state: most references, restore and save", 100.0 },
    { "state: longest value, restore and save", 100.0 },
};

/** Prints one line for each benchmark. Its figure is its only counter, whose name is the unit, or else its time. */
class Table final : public benchmark::BenchmarkReporter
{
public:
    // Returning false would keep the benchmarks from running.
    bool ReportContext (const Context&) override { return true; }

    void ReportRuns (const std::vector<Run>& runs) override
    {
        for (const auto& run : runs)
            report (run);
    }

    bool hasErrors = false;

private:
    void report (const Run& run)
    {
        // The full run name would also carry suffixes such as the fixed iteration count, and then
        // match no target.
        const auto name = run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args);

        if (run.error_occurred)
        {
            std::printf ("%-40s %s\n", name.c_str(), run.error_message.c_str());
            hasErrors = true;
            // A failed run leaves no figure, so benchmarks measured against it print no
            // comparison.
            return;
        }

        // The library gives seconds summed over the iterations: 3 s over 20 of them is 150 ms.
        const auto milliseconds = 1000.0 * run.real_accumulated_time / static_cast<double> (run.iterations);
        const auto* unit = run.counters.empty() ? "ms" : run.counters.begin()->first.c_str();
        // Stored before the comparison, which looks this figure up again.
        figures[name] = run.counters.empty() ? milliseconds : run.counters.begin()->second.value;

        std::printf ("%-40s %9.2f %-16s %s\n", name.c_str(), figures[name], unit, compareWithTarget (name).toRawUTF8());
        std::fflush (stdout);
    }

    juce::String compareWithTarget (const std::string& name) const
    {
        // Compares the text of the names, not the pointers. A benchmark without a target gets an
        // empty string.
        const auto* target = std::ranges::find (targets, name, &Target::benchmark);

        if (target == std::end (targets))
            return {};

        auto limit = "(at most " + juce::String (target->limit) + ")";

        if (target->timesThatOf == nullptr)
            return limit;

        // A filter may have left the other one out.
        const auto other = figures.find (target->timesThatOf);
        // A figure of 40 against a yardstick of 20 reads "2.00 x yardstick: libebur128 (at most
        // 2.5)". Both need the same unit for the ratio to mean anything.
        return other == figures.end()
                   ? juce::String()
                   : juce::String (figures.at (name) / other->second, 2) + " x " + target->timesThatOf + " " + limit;
    }

    std::map<std::string, double> figures;
};
} // namespace
} // namespace k47::benchmarks

int main (int argc, char** argv)
{
    benchmark::Initialize (&argc, argv);

    // Initialize has taken out the flags it knows, so whatever is left is a mistake, caught before
    // any folder is made.
    if (benchmark::ReportUnrecognizedArguments (argc, argv))
        return EXIT_FAILURE;

    const auto scratch = juce::File::createTempFile ("k47");
    const k47::ScopedStandInFolders standIn (scratch);

#if JUCE_LINUX
    // The framework asks the desktop's settings program for its theme, and that keeps a cache in the home folder.
    setenv ("HOME", scratch.getFullPathName().toRawUTF8(), 1);
    // Set as well because, where the user has defined it, it takes precedence over the home
    // folder's .cache.
    setenv ("XDG_CACHE_HOME", scratch.getChildFile (".cache").getFullPathName().toRawUTF8(), 1);
#endif
    // Comes after the environment is set, and lives through the run because the editor benchmarks
    // need windows and a message loop.
    const k47::ScopedApplication application;

    k47::benchmarks::Table table;
    const auto numRun = benchmark::RunSpecifiedBenchmarks (&table);

    scratch.deleteRecursively();
    // A filter that matches nothing counts as a failure too.
    return numRun == 0 || table.hasErrors ? EXIT_FAILURE : EXIT_SUCCESS;
}
