#pragma once

#include "editor/theme/PhosphorComponent.h"

namespace k47
{
/** The top row: names, channel layout, brightness, theme switch and menu. It only draws and calls back. */
class HeaderBar final : public PhosphorComponent
{
public:
    explicit HeaderBar (PhosphorTheme& themeToUse);
    ~HeaderBar() override;

    void setLayoutText (const juce::String& text);
    const juce::String& getLayoutText() const noexcept { return layoutText; }

    /** Moves the slider without calling back. */
    void setBrightness (float offset);

    /** Closes the menu if it is open. Whatever lies under the mouse is entered at once, and may call back. */
    void dismissMenu();

    void paint (juce::Graphics& g) override;
    void resized() override;
    void mouseDown (const juce::MouseEvent& event) override;

    std::function<void (PhosphorThemeType)> onThemeChange;
    std::function<void (float)> onBrightnessChange;
    std::function<void()> onAbout, onOpenPresetFolder, onSetDefaultSize;
    std::function<void (int menuId)> onUserGuide;

private:
    juce::String getHelpTextFor (const juce::MouseEvent& event) override;

    juce::Rectangle<int> getMenuButtonBounds() const;
    juce::Rectangle<int> getThemeSwitchBounds() const;

    void drawNames (juce::Graphics& g) const;
    void drawSun (juce::Graphics& g) const;
    void drawMenuButton (juce::Graphics& g) const;

    void showMenu();
    void colourMenu();
    void handleMenuResult (int menuId);

    juce::Slider brightnessSlider { juce::Slider::LinearHorizontal, juce::Slider::NoTextBox };
    juce::String layoutText { "STEREO" };
    juce::LookAndFeel_V4 menuLookAndFeel;
    bool isMenuOpen = false;
};
} // namespace k47
