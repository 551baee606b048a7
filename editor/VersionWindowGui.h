#pragma once

#include "editor/theme/PhosphorComponent.h"
#include "engine/PluginProcessor.h"

namespace k47
{
/** The about card. It is open while it is visible, and a press anywhere but on its link closes it. */
class VersionWindowGui final : public PhosphorComponent
{
public:
    VersionWindowGui (const PluginProcessor& processor, PhosphorTheme& themeToUse);

    /** Name and version, build date, credit, format and system. */
    const juce::String& getText() const noexcept { return text; }

    void paint (juce::Graphics& g) override;
    void resized() override;
    void mouseDown (const juce::MouseEvent&) override { setVisible (false); }

private:
    void phosphorThemeChanged() override;
    void styleLink();
    void drawCard (juce::Graphics& g) const;
    void drawLogo (juce::Graphics& g, juce::Point<float> centre, float size) const;

    const juce::String text;
    juce::HyperlinkButton link;
};
} // namespace k47
