#pragma once

#include "editor/ABCompareState.h"
#include "editor/controls/SkyTauSlider.h"

namespace k47
{
/** The thin row under the knobs: A/B compare on the left, MATCH and BYPASS on the right. */
class UtilityRow final : public PhosphorComponent
{
public:
    UtilityRow (PhosphorTheme& themeToUse, juce::AudioProcessorValueTreeState& state, ABCompareState& stateOfAB);

    void setSkyTau (float seconds) { skyTauSlider.setValue (seconds); }

    void paint (juce::Graphics& g) override;
    void resized() override;

    std::function<void (float seconds)> onSkyTauChange;

private:
    /** Outlined while off and filled while on; pressing it shows the other look. */
    class PhosphorButton final : public juce::TextButton
    {
    public:
        PhosphorButton (const PhosphorTheme& themeToUse, const char* utf8Text);

    private:
        void paintButton (juce::Graphics& g, bool isHighlighted, bool isPressed) override;

        const PhosphorTheme& theme;
    };

    juce::String getHelpTextFor (const juce::MouseEvent& event) override;
    void connectCompareButton (PhosphorButton& button, void (ABCompareState::*action)());
    void refreshCompareButtons();

    ABCompareState& abState;
    SkyTauSlider skyTauSlider;
    PhosphorButton buttonA { theme, "A" }, buttonB { theme, "B" }, copyButton { theme, "A→B" };
    PhosphorButton matchButton { theme, "≈ MATCH" }, bypassButton { theme, "BYPASS" };
    juce::AudioProcessorValueTreeState::ButtonAttachment matchAttachment, bypassAttachment;
};
} // namespace k47
