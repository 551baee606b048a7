#include "platform/Folders.h"
#include "presets/MPresetManager.h"
#include "tests/support/Processors.h"

#include <benchmark/benchmark.h>

namespace k47::benchmarks
{
namespace
{
constexpr int numPresets = 2000, numFolders = 200;

/** The panel on a large collection, with a preset from the middle of it as the current one. */
struct LargeBrowser
{
    LargeBrowser()
    {
        const auto root = presetRootFolder();
        const auto bytes = test::saveState (*processor);

        for (int i = 0; i < numFolders; ++i)
            fileNamed (root, "Folder " + juce::String (i)).createDirectory();

        for (int i = 0; i < numPresets; ++i)
            fileNamed (root, "Preset " + juce::String (i) + presetExtension)
                .appendData (bytes.getData(), bytes.getSize());

        processor->setExtraProperty ("Preset 1500", ExtraKey::presetName);
        build();
    }

    ~LargeBrowser() { presetRootFolder().deleteRecursively(); }

    void build()
    {
        manager = std::make_unique<MPresetManager> (*processor);
        manager->setTheme (&theme);
        manager->setSize (468, 296);
    }

    /** Clicks the bar's button at so much of the width, and goes on until the result is painted. */
    void click (float proportionOfWidth)
    {
        for (auto* child : manager->getChildren())
            if (auto* button = dynamic_cast<juce::Button*> (child))
                if (button->getBounds().contains (manager->proportionOfWidth (proportionOfWidth), 0))
                    button->onClick();

        juce::MessageManager::getInstance()->runDispatchLoopUntil (1);
        benchmark::DoNotOptimize (manager->createComponentSnapshot (manager->getLocalBounds()));
    }

    static constexpr float name = 0.4f, next = 0.62f;

    const std::unique_ptr<PluginProcessor> processor = test::makeProcessor();
    PhosphorTheme theme;
    std::unique_ptr<MPresetManager> manager;
};

/** With building the panel, which is when the folders are read. */
void openBrowser (benchmark::State& state)
{
    LargeBrowser browser;

    for ([[maybe_unused]] auto _ : state)
    {
        browser.build();
        browser.click (LargeBrowser::name);
    }
}

void stepInOpenBrowser (benchmark::State& state)
{
    LargeBrowser browser;
    browser.click (LargeBrowser::name);

    for ([[maybe_unused]] auto _ : state)
    {
        browser.click (LargeBrowser::next);

        if (std::exchange (browser.manager->presetChanged, 0) == 0)
            state.SkipWithError ("No preset was loaded");
    }
}
} // namespace

BENCHMARK (openBrowser)->Name ("2,000 presets: open the browser")->Iterations (20);
BENCHMARK (stepInOpenBrowser)->Name ("2,000 presets: step")->Iterations (20);
} // namespace k47::benchmarks
