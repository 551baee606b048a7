#include "platform/Folders.h"
#include "platform/SafeFiles.h"
#include "presets/PresetFiles.h"
#include "presets/PresetNames.h"
#include "tests/support/Processors.h"

#include <benchmark/benchmark.h>

// What a library's size costs the host: a new instance looks for its Default preset, and the browser lists the
// folders it shows.

namespace k47::benchmarks
{
namespace
{
constexpr int fewPresets = 20, manyPresets = 20000;
constexpr int fewFolders = 20, manyFolders = 5105;

/** What the Default preset sets, so that a new instance shows it started from that preset. */
constexpr float defaultGainDb = 3.0f;

/** A preset root with a Default preset, so many other presets and so many folders directly in it. */
struct Library
{
    Library (int numPresets, int numFolders)
    {
        const auto root = presetRootFolder();
        root.createDirectory();

        const auto processor = test::makeProcessor();
        test::setParameter (*processor, ParameterId::gain, defaultGainDb);
        const auto bytes = test::saveState (*processor);
        std::ignore = writeFileSafely (fileNamed (root, juce::String (defaultPresetName) + presetExtension), bytes);

        for (int i = 1; i < numPresets; ++i)
            fileNamed (root, "Preset " + juce::String (i) + presetExtension)
                .appendData (bytes.getData(), bytes.getSize());

        for (int i = 0; i < numFolders; ++i)
            fileNamed (root, "Folder " + juce::String (i)).createDirectory();
    }

    ~Library() { presetRootFolder().deleteRecursively(); }

    Library (const Library&) = delete;
    Library& operator= (const Library&) = delete;
};

/** The processor's constructor, which loads the root's Default preset. */
void newInstance (benchmark::State& state, int numPresets)
{
    const Library library (numPresets, 0);

    for ([[maybe_unused]] auto _ : state)
        if (std::abs (test::getParameter (*test::makeProcessor(), ParameterId::gain) - defaultGainDb) > 0.01f)
            state.SkipWithError ("The new instance did not start from the Default preset");
}

void listThePresets (benchmark::State& state, int numPresets)
{
    const Library library (numPresets, 0);

    for ([[maybe_unused]] auto _ : state)
        if (const auto presets = listPresets (presetRootFolder());
            presets.size() != numPresets || ! hasDefaultName (juce::File (presets[0])))
            state.SkipWithError ("The presets were not all listed, with Default first");
}

void listTheFolders (benchmark::State& state, int numFolders)
{
    const Library library (fewPresets, numFolders);

    for ([[maybe_unused]] auto _ : state)
        if (listVisibleSubfolders (presetRootFolder()).size() != static_cast<size_t> (numFolders))
            state.SkipWithError ("The folders were not all listed");
}

/** What a row of the tree asks of its folder. Without folders the whole folder is read. */
void lookForFolders (benchmark::State& state, int numPresets, int numFolders)
{
    const Library library (numPresets, numFolders);

    for ([[maybe_unused]] auto _ : state)
        if (hasVisibleSubfolders (presetRootFolder()) != (numFolders > 0))
            state.SkipWithError ("The answer was wrong");
}
} // namespace

BENCHMARK_CAPTURE (newInstance, few, fewPresets)->Name ("20 presets: new instance");
BENCHMARK_CAPTURE (newInstance, many, manyPresets)->Name ("20,000 presets: new instance");
BENCHMARK_CAPTURE (listThePresets, few, fewPresets)->Name ("20 presets: list the presets");
BENCHMARK_CAPTURE (listThePresets, many, manyPresets)->Name ("20,000 presets: list the presets");
BENCHMARK_CAPTURE (listTheFolders, few, fewFolders)->Name ("20 folders: list the folders");
BENCHMARK_CAPTURE (listTheFolders, many, manyFolders)->Name ("5,105 folders: list the folders");
BENCHMARK_CAPTURE (lookForFolders, fewPresets, fewPresets, 0)->Name ("20 presets: look for folders");
BENCHMARK_CAPTURE (lookForFolders, manyPresets, manyPresets, 0)->Name ("20,000 presets: look for folders");
BENCHMARK_CAPTURE (lookForFolders, fewFolders, fewPresets, fewFolders)->Name ("20 folders: look for folders");
BENCHMARK_CAPTURE (lookForFolders, manyFolders, fewPresets, manyFolders)->Name ("5,105 folders: look for folders");
} // namespace k47::benchmarks
