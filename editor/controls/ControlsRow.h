/*
 * Owns the knobs as public members, so that the owner can reach the special ones directly, and
 * lists them again by pointer for shared work.
 */
#pragma once

#include "editor/controls/PhosphorKnob.h"

namespace k47
{
/** The six main knobs, side by side. */
class ControlsRow final : public PhosphorComponent
{
public:
    ControlsRow (PhosphorTheme& themeToUse, juce::AudioProcessorValueTreeState& state);

    void setOnHelpText (const HelpTextCallback& callback);

    void paint (juce::Graphics& g) override;
    void resized() override;

    GainKnob gainKnob;
    PhosphorKnob composureKnob, gripKnob, energyKnob;
    ForesightKnob foresightKnob;
    PhosphorKnob ceilingKnob;

private:
    // Non-owning; the order here is the order on screen.
    const std::array<PhosphorKnob*, 6> knobs { &gainKnob,   &composureKnob, &gripKnob,
                                               &energyKnob, &foresightKnob, &ceilingKnob };
};
} // namespace k47
