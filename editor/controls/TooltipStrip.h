#pragma once

#include "editor/theme/PhosphorComponent.h"

namespace k47
{
/** The line at the bottom of the editor that explains whatever the mouse is over. */
class TooltipStrip final : public PhosphorComponent
{
public:
    explicit TooltipStrip (PhosphorTheme& themeToUse);

    /** An empty text brings back the product's tagline. */
    void setText (const juce::String& text);
    const juce::String& getText() const noexcept { return currentText; }

    void paint (juce::Graphics& g) override;

private:
    const juce::String defaultText;
    juce::String currentText { defaultText };
};
} // namespace k47
