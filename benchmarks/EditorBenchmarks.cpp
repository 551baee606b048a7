#include "editor/PluginEditor.h"
#include "tests/support/Processors.h"
#include "tests/support/User.h"

#include <benchmark/benchmark.h>

namespace k47::benchmarks
{
namespace
{
using namespace test;

/** Paints a part of the editor, with whatever lies behind and above it, as a repaint of that part does. */
void repaint (juce::Component& editor, juce::Component& part, juce::Image& screen)
{
    juce::Graphics g (screen);
    g.reduceClipRegion (editor.getLocalArea (&part, part.getLocalBounds()));
    editor.paintEntireComponent (g, true);
}

/** Fills the strip's history, and gives every readout something to show. */
void playUntilTheStripIsFull (PluginProcessor& processor, GRStrip& strip)
{
    setParameter (processor, ParameterId::gain, 6.0f);

    for (int column = 0; column < GRHistory::numColumns; ++column)
    {
        render (processor,
                makeAudio (2, 0.033,
                           [column] (int channel, double t) { return 0.01 * (column % 40) * programme (channel, t); }));
        strip.timerCallback();
    }
}

/** An iteration is one second's worth of ticks, at the meters' own rates. */
void meterRepaints (benchmark::State& state, PhosphorThemeType type)
{
    EditorPreferences().setTheme (type);
    const auto processor = makePreparedProcessor();
    PluginEditor editor (*processor);
    auto& region = find<MeteringRegion> (editor);
    juce::Image screen (juce::Image::ARGB, editor.getWidth(), editor.getHeight(), true);
    playUntilTheStripIsFull (*processor, region.grStrip);
    region.grStrip.dataSource = [&strip = region.grStrip] { return strip.getHistory()[0]; };

    const auto tickForASecond = [&] (auto& meter)
    {
        for (int elapsedMs = 0; elapsedMs < 1000; elapsedMs += meter.getTimerInterval())
        {
            meter.timerCallback();
            repaint (editor, meter, screen);
        }
    };

    for ([[maybe_unused]] auto iteration : state)
    {
        tickForASecond (region.inputMeter);
        tickForASecond (region.grStrip);
        tickForASecond (region.loudnessPanel);
    }

    state.counters["% of a core"] = { 0.01,
                                      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert };
}

/** Up to the first painted picture in a window, and closing again. */
void openEditor (benchmark::State& state)
{
    const auto processor = makePreparedProcessor();

    for ([[maybe_unused]] auto iteration : state)
    {
        PluginEditor editor (*processor);
        editor.addToDesktop (0);
        editor.setVisible (true);
        editor.getPeer()->performAnyPendingRepaintsNow();
    }
}

// One iteration, since the first time is the slowest.
BENCHMARK (openEditor)->Name ("opening the editor")->Iterations (1);
BENCHMARK_CAPTURE (meterRepaints, , PhosphorThemeType::amber)->Name ("meter repaints, amber");
BENCHMARK_CAPTURE (meterRepaints, , PhosphorThemeType::green)->Name ("meter repaints, green");
} // namespace
} // namespace k47::benchmarks
