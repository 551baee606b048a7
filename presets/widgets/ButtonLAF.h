#pragma once

#include "presets/widgets/BrowserStyle.h"

namespace k47
{
/** What a button shows. Any other code is a dot. */
namespace IconCode
{
inline constexpr int cross = 1;
inline constexpr int menu = 18;
inline constexpr int previous = 21;
inline constexpr int next = 22;
inline constexpr int text = 33; ///< no icon, but the button's text
} // namespace IconCode

void drawButtonIcon (juce::Graphics& g, juce::Rectangle<float> area, juce::Colour colour, int iconCode);

namespace LAFs
{
/** Draws one toggle button as a push button: a rounded box that lights up for a moment when it is clicked. */
class ButtonLAF final : public juce::LookAndFeel_V4,
                        private juce::Timer,
                        private juce::Button::Listener
{
public:
    explicit ButtonLAF (int iconCodeToShow) : iconCode (iconCodeToShow) {}
    ~ButtonLAF() override;

    /** The height that sizes the corners and the text. */
    void setReferenceHeight (float height) noexcept { referenceHeight = height; }

    void drawToggleButton (juce::Graphics& g, juce::ToggleButton& button, bool isHighlighted, bool isDown) override;

    const PhosphorTheme* theme = nullptr;

    /** Whether the button counts as on while the mouse is held on it, whatever its toggle state. */
    bool followsMouseButton = false;

private:
    static constexpr int flashMilliseconds = 100;

    void attachTo (juce::Button* button);
    void drawText (juce::Graphics& g, const juce::String& text, juce::Rectangle<float> box) const;
    void buttonClicked (juce::Button* button) override;
    void timerCallback() override;

    const int iconCode;
    juce::Component::SafePointer<juce::Button> attachedButton;
    float referenceHeight = 90.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ButtonLAF)
};
} // namespace LAFs

/** A button of the browser, with the ButtonLAF of its own that it needs. */
class BrowserButton final : public juce::ToggleButton
{
public:
    explicit BrowserButton (const juce::String& label);

    /** An arrow or another icon. It follows the mouse button, so that quick clicks do not make it flicker. */
    explicit BrowserButton (int iconCode);

    ~BrowserButton() override;

    void setTheme (const PhosphorTheme* theme);
    void resized() override;

private:
    LAFs::ButtonLAF buttonLookAndFeel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BrowserButton)
};
} // namespace k47
