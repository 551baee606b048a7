#pragma once

#include "presets/widgets/BrowserStyle.h"

namespace k47
{
/** The bounds of a text's first line when nothing limits its width. */
juce::Rectangle<float> measureTextBounds (const juce::AttributedString& text);

/** An overlay that fades one line of text in, holds it for a second and fades it out. Clicks pass through it. */
class ToastMessage final : public juce::Component,
                           private juce::MultiTimer
{
public:
    ToastMessage();

    void show (const juce::String& newText);
    bool isActive() const noexcept { return active; }

    void paintOverChildren (juce::Graphics& g) override;

    const PhosphorTheme* theme = nullptr;

private:
    enum TimerId
    {
        fadeIn = 6,
        fadeOut = 7,
        hold = 8
    };

    void enterPhase (TimerId phase);
    void timerCallback (int timerId) override;

    bool active = false;
    float alpha = 0.0f;
    juce::String text;
    juce::Rectangle<int> box; ///< as last painted

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ToastMessage)
};
} // namespace k47
