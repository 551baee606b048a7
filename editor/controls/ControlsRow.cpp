/*
 * Describes each knob in a constant table entry, then builds, shows and lays out the knobs as one
 * row. Each knob connects itself to its parameter in the given state, so the row passes no values
 * on; it just loops over the knobs array for what they have in common.
 */
#include "editor/controls/ControlsRow.h"

#include "editor/ValueTexts.h"
#include "engine/Parameters.h"

namespace k47
{
namespace Knob
{
// The fields are caption, parameter, function that writes the value, caption icon or nullptr for
// none, and help text.
constexpr KnobInfo gain { "GAIN", ParameterId::gain, knobDecibelText, nullptr,
                          "Allowed gain for the engine to use while keeping the audio stabilized." };
constexpr KnobInfo composure { "COMPOSURE", ParameterId::composure, knobPercentText, drawComposureIcon,
                               "How steady the limiter holds its reference — Dynamic to Composed" };
constexpr KnobInfo grip { "GRIP", ParameterId::grip, knobPercentText, drawGripIcon,
                          "How tightly the limiter holds onto peaks — Loose to Tight" };
constexpr KnobInfo energy { "ENERGY", ParameterId::energy, knobPercentText, nullptr,
                            "How alive the output sounds — Calm to Energetic" };
constexpr KnobInfo foresight { "FORESIGHT", ParameterId::foresight, knobPercentText, nullptr,
                               "Look-ahead — lower value, faster response" };
constexpr KnobInfo ceiling { "CEILING", ParameterId::ceiling, knobDecibelText, nullptr,
                             "Final true-peak output limit — output should land at this value" };
} // namespace Knob

// The knobs stay attached to the state's parameters, so the state must outlive this row.
ControlsRow::ControlsRow (PhosphorTheme& themeToUse, juce::AudioProcessorValueTreeState& state)
    : PhosphorComponent (themeToUse),
      gainKnob (theme, state, Knob::gain),
      composureKnob (theme, state, Knob::composure),
      gripKnob (theme, state, Knob::grip),
      energyKnob (theme, state, Knob::energy),
      foresightKnob (theme, state, Knob::foresight),
      ceilingKnob (theme, state, Knob::ceiling)
{
    for (auto* knob : knobs)
        addAndMakeVisible (knob);
}

void ControlsRow::setOnHelpText (const HelpTextCallback& callback)
{
    // Each knob gets its own copy of the callback, so a later change needs another call.
    for (auto* knob : knobs)
        knob->onHelpText = callback;
}

void ControlsRow::paint (juce::Graphics& g)
{
    g.fillAll (theme.getBackgroundColour());
    setGlow (g, Intensity::frame);
    g.fillRect (getLocalBounds().removeFromTop (1));
}

void ControlsRow::resized()
{
    auto area = getLocalBounds();

    // Whole pixels only: a width of 800 gives six knobs of 133 px and leaves 2 px empty at the
    // right.
    for (auto* knob : knobs)
        knob->setBounds (area.removeFromLeft (getWidth() / static_cast<int> (knobs.size())));
}
} // namespace k47
