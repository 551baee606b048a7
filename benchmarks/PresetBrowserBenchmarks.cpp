#include "editor/PluginEditor.h"
#include "platform/Folders.h"
#include "presets/MPresetManager.h"
#include "tests/support/Processors.h"
#include "tests/support/User.h"

#include <benchmark/benchmark.h>

// What the browser costs the host's message thread, on a new user's library and on the largest that users have.
// Each action goes on until its result is painted.

namespace k47::benchmarks
{
namespace
{
using namespace test;

/** The root's presets are "Preset 0" and so on; the favourites are the first of them. */
struct Library
{
    const char* name;
    int numPresetsInRoot, numFavourites;

    /** Each folder of a level holds so many of the next, and so many presets. */
    std::vector<int> foldersPerLevel;
    int numPresetsPerFolder;

    /** Near the end of the root's list, as in a long scroll down. */
    juce::String getCurrentPresetName() const { return "Preset " + juce::String (numPresetsInRoot - 10); }
};

const Library small { "small", 20, 20, { 5 }, 20 };
const Library manyPresets { "20,000 presets, 1,000 favourites", 20000, 1000, {}, 0 };
const Library manyFolders { "5,105 folders", 20, 20, { 5, 20, 50 }, 0 };

void addFolders (const juce::File& parent,
                 std::span<const int> foldersPerLevel,
                 const Library& library,
                 const juce::MemoryBlock& bytes)
{
    if (foldersPerLevel.empty())
        return;

    for (int i = 0; i < foldersPerLevel.front(); ++i)
    {
        const auto folder = fileNamed (parent, "Folder " + juce::String (i));
        folder.createDirectory();

        for (int preset = 0; preset < library.numPresetsPerFolder; ++preset)
            fileNamed (folder, "Preset " + juce::String (preset) + presetExtension)
                .replaceWithData (bytes.getData(), bytes.getSize());

        addFolders (folder, foldersPerLevel.subspan (1), library, bytes);
    }
}

juce::File presetInRoot (int index)
{
    return fileNamed (presetRootFolder(), "Preset " + juce::String (index) + presetExtension);
}

/** The user folders are the scratch ones that Main.cpp stands in, and hold one library at a time. */
void useLibrary (const Library& library)
{
    static const Library* inUse = nullptr;

    if (std::exchange (inUse, &library) == &library)
        return;

    const auto root = presetRootFolder();
    root.deleteRecursively();
    root.createDirectory();

    const auto bytes = saveState (*makeProcessor());

    for (int i = 0; i < library.numPresetsInRoot; ++i)
        presetInRoot (i).replaceWithData (bytes.getData(), bytes.getSize());

    addFolders (root, library.foldersPerLevel, library, bytes);
}

/** As another session left them. */
void setFavourites (const Library& library)
{
    juce::StringArray paths;

    for (int i = 0; i < library.numFavourites; ++i)
        paths.add (presetInRoot (i).getFullPathName());

    settingsFolder().createDirectory();
    juce::PropertiesFile settings (settingsFile ("Presets"), {});
    settings.setValue ("favoritePresets", paths.joinIntoString ("\n"));
    settings.save();
}

/** Mouse and keys as the window hands them on, without waiting after them as the tests' user does. */
juce::int64 eventTimeMs = juce::Time::currentTimeMillis();

void click (juce::Component& component, juce::Point<float> position)
{
    auto& window = *component.getPeer();
    const auto point = window.getComponent().getLocalPoint (&component, position);

    // Never a double click.
    eventTimeMs += 2 * juce::MouseEvent::getDoubleClickTimeout();

    for (const auto isDown : { false, true, false })
    {
        const auto modifiers =
            isDown ? juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier) : juce::ModifierKeys();
        juce::ModifierKeys::currentModifiers = modifiers;
        window.handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, point, modifiers,
                                 juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                                 ++eventTimeMs);
    }
}

void press (juce::Component& component, int keyCode)
{
    component.getPeer()->handleKeyPress (juce::KeyPress (keyCode));
}

/** The messages that the action left, such as the tree's new rows, and then a picture. */
void finishAndPaint (juce::Component& component)
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil (1);
    benchmark::DoNotOptimize (component.createComponentSnapshot (component.getLocalBounds()));
}

/** The previous, name and next buttons. */
juce::Button& barButton (MPresetManager& manager, int index)
{
    auto buttons = findAll<juce::Button> (manager, [&manager] (const juce::Button& button)
                                          { return button.getParentComponent() == &manager && button.getY() == 0; });
    std::ranges::sort (buttons, {}, &juce::Button::getX);
    return *buttons.at (static_cast<size_t> (index));
}

void clickButton (juce::Button& button)
{
    click (button, User::centreOf (button));
}

/** The panel in a window, on the library, with a preset near the end of the root's list as the current one. */
struct Browser
{
    explicit Browser (const Library& libraryToUse) : library (libraryToUse)
    {
        useLibrary (library);
        setFavourites (library);
        processor->setExtraProperty (library.getCurrentPresetName(), ExtraKey::presetName);
        showInWindow (window);
        build();
    }

    void build()
    {
        manager = std::make_unique<MPresetManager> (*processor);
        manager->setTheme (&theme);
        manager->setSize (468, 296);
        window.setBounds (manager->getBounds());
        window.addAndMakeVisible (*manager);
        manager->presetChanged = 0;
    }

    void clickName() { clickButton (barButton (*manager, 1)); }
    void clickPreviousOrNext (bool next) { clickButton (barButton (*manager, next ? 2 : 0)); }

    MListBox& list() { return find<MListBox> (*manager); }
    MListBoxModel& rows() { return list().getPresets(); }
    MTreeView& tree() { return find<MTreeView> (*manager); }
    bool isOpen() { return list().isVisible(); }
    juce::File getSelectedPreset() { return rows().getFileAtRow (list().getSelectedRow()); }

    void clickStar (int row)
    {
        list().scrollToEnsureRowIsOnscreen (row);
        click (list(), list().getRowPosition (row, true).toFloat().getCentre().withX (8.0f));
    }

    void clickFavourites()
    {
        auto& item = *tree().getItemOnRow (0);
        tree().scrollToKeepItemVisible (item);

        // The tree makes its rows with a later message.
        juce::MessageManager::getInstance()->runDispatchLoopUntil (20);

        if (auto* row = tree().getItemComponent (&item))
            user.click (*row, User::centreOf (*row));
    }

    bool tookPresetChange() { return std::exchange (manager->presetChanged, 0) != 0; }

    const Library& library;
    const juce::File currentPreset = presetInRoot (library.numPresetsInRoot - 10);
    const std::unique_ptr<PluginProcessor> processor = makeProcessor();
    PhosphorTheme theme;
    juce::Component window;
    std::unique_ptr<MPresetManager> manager;
    User user;
};

//==============================================================================
void openEditor (benchmark::State& state, const Library* library)
{
    Browser browser (*library);

    for ([[maybe_unused]] auto _ : state)
    {
        PluginEditor editor (*browser.processor);
        benchmark::DoNotOptimize (editor.createComponentSnapshot (editor.getLocalBounds()));

        if (barButton (find<MPresetManager> (editor), 1).getButtonText() != library->getCurrentPresetName())
            state.SkipWithError ("The editor does not show the current preset");
    }
}

/** What an opening of the browser costs the host: the longest any one message of it held the message thread, and how
    long it was until the tree was whole and painted.
*/
struct Opening
{
    double longestMessageMs = 0.0, untilWholeMs = 0.0;
};

Opening openAndReadWhole (Browser& browser)
{
    const auto timed = [] (auto&& action)
    {
        const auto start = juce::Time::getMillisecondCounterHiRes();
        action();
        return juce::Time::getMillisecondCounterHiRes() - start;
    };

    const auto start = juce::Time::getMillisecondCounterHiRes();
    auto longestMs = timed ([&] { browser.clickName(); });

    // One turn of the loop runs whatever is due, as one turn of a host's loop would, and sleeps a millisecond if
    // nothing is.
    do
        longestMs = std::max (longestMs, timed ([] { juce::MessageManager::getInstance()->runDispatchLoopUntil (0); }));
    while (browser.tree().isReadingFolders());

    longestMs = std::max (longestMs, timed ([&] { finishAndPaint (*browser.manager); }));
    return { longestMs, juce::Time::getMillisecondCounterHiRes() - start };
}

/** Each iteration opens a new panel's browser, whose tree is built then. Reports the mean of one figure. */
void measureOpenings (benchmark::State& state, const Library& library, double Opening::*figure, const char* unit)
{
    Browser browser (library);
    double sumMs = 0.0;

    for ([[maybe_unused]] auto _ : state)
    {
        state.PauseTiming();
        browser.build();
        state.ResumeTiming();

        sumMs += openAndReadWhole (browser).*figure;

        if (! browser.isOpen() || browser.getSelectedPreset() != browser.currentPreset)
            state.SkipWithError ("The browser did not open on the current preset");
    }

    state.counters[unit] = sumMs / static_cast<double> (state.iterations());
}

/** What the host feels: its interface waits on the message thread as long as one message holds it. */
void openBrowser (benchmark::State& state, const Library* library)
{
    measureOpenings (state, *library, &Opening::longestMessageMs, "ms, longest message");
}

void treeWholeAfterOpening (benchmark::State& state, const Library* library)
{
    measureOpenings (state, *library, &Opening::untilWholeMs, "ms");
}

void closeBrowser (benchmark::State& state, const Library* library)
{
    Browser browser (*library);

    for ([[maybe_unused]] auto _ : state)
    {
        state.PauseTiming();
        browser.clickName();
        finishAndPaint (*browser.manager);
        state.ResumeTiming();

        browser.clickName();
        finishAndPaint (*browser.manager);

        if (browser.isOpen())
            state.SkipWithError ("The browser did not close");
    }
}

void stepWithBrowserClosed (benchmark::State& state, const Library* library)
{
    Browser browser (*library);
    bool next = true;

    for ([[maybe_unused]] auto _ : state)
    {
        browser.clickPreviousOrNext (std::exchange (next, ! next));
        finishAndPaint (*browser.manager);

        if (! browser.tookPresetChange() || browser.isOpen())
            state.SkipWithError ("No preset was loaded");
    }
}

void starInFolder (benchmark::State& state, const Library* library)
{
    Browser browser (*library);
    browser.clickName();

    for ([[maybe_unused]] auto _ : state)
    {
        const auto row = browser.list().getSelectedRow();
        const auto preset = browser.rows().getFileAtRow (row);
        const auto wasFavourite = browser.rows().isFavourite (preset);
        browser.clickStar (row);
        finishAndPaint (*browser.manager);

        if (preset == juce::File() || browser.rows().isFavourite (preset) == wasFavourite)
            state.SkipWithError ("The star did not change");
    }
}

void starInFavourites (benchmark::State& state, const Library* library)
{
    Browser browser (*library);
    browser.clickName();
    browser.clickFavourites();

    for ([[maybe_unused]] auto _ : state)
    {
        state.PauseTiming();
        const auto numRows = browser.rows().getNumRows();
        const auto row = numRows / 2;
        const auto preset = browser.rows().getFileAtRow (row);
        state.ResumeTiming();

        browser.clickStar (row);
        finishAndPaint (*browser.manager);

        if (browser.rows().getNumRows() != numRows - 1 || browser.rows().isFavourite (preset))
            state.SkipWithError ("The preset kept its star");

        state.PauseTiming();
        browser.rows().addFavourite (preset);
        browser.clickFavourites();
        state.ResumeTiming();
    }
}

void upOrDownInList (benchmark::State& state, const Library* library)
{
    Browser browser (*library);
    browser.clickName();
    bool down = true;

    for ([[maybe_unused]] auto _ : state)
    {
        const auto row = browser.list().getSelectedRow();
        press (browser.list(), std::exchange (down, ! down) ? juce::KeyPress::downKey : juce::KeyPress::upKey);
        finishAndPaint (*browser.manager);

        if (! browser.tookPresetChange() || browser.list().getSelectedRow() == row)
            state.SkipWithError ("No other preset was loaded");
    }
}

void paintOpenBrowser (benchmark::State& state, const Library* library)
{
    Browser browser (*library);
    browser.clickName();
    finishAndPaint (*browser.manager);

    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize (browser.manager->createComponentSnapshot (browser.manager->getLocalBounds()));

    if (! browser.isOpen() || browser.tree().getNumRowsInTree() < 2)
        state.SkipWithError ("The browser is not open");
}

void registerFor (const Library& library,
                  std::initializer_list<std::pair<const char*, void (*) (benchmark::State&, const Library*)>> actions)
{
    const auto iterations = &library == &small ? 20 : 10;

    for (const auto& [action, run] : actions)
        benchmark::RegisterBenchmark ((juce::String (action) + ", " + library.name).toRawUTF8(), run, &library)
            ->Iterations (iterations);
}

// In the order of the libraries, which are made once each.
const auto registered = []
{
    for (const auto* library : { &small, &manyPresets, &manyFolders })
    {
        const auto isFolders = library == &manyFolders;
        registerFor (*library, { { "the editor opens", openEditor },
                                 { "the browser opens", openBrowser },
                                 { "the tree is whole after the browser opens", treeWholeAfterOpening } });

        if (! isFolders)
            registerFor (*library, { { "closing with the name button", closeBrowser },
                                     { "a step, browser closed", stepWithBrowserClosed },
                                     { "a star in a folder", starInFolder },
                                     { "a star in the favourites view", starInFavourites },
                                     { "Up or Down in the list", upOrDownInList } });

        registerFor (*library, { { "a paint of the open browser", paintOpenBrowser } });
    }

    return true;
}();
} // namespace
} // namespace k47::benchmarks
