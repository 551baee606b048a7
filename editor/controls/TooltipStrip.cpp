/*
 * Draws one line of text under a thin rule and falls back to a default line, built once by the
 * constructor, when the given text is empty.
 */
#include "editor/controls/TooltipStrip.h"

#include "platform/Framework.h"
#include "platform/Product.h"

namespace k47
{
TooltipStrip::TooltipStrip (PhosphorTheme& themeToUse)
    : PhosphorComponent (themeToUse), defaultText (product::name + utf8 (" — master-bus stabilization limiter"))
{
}

void TooltipStrip::setText (const juce::String& text)
{
    const auto& newText = text.isEmpty() ? defaultText : text;

    // The exchange stores the new text and returns the old one, so an unchanged text costs no
    // repaint.
    if (std::exchange (currentText, newText) != newText)
        repaint();
}

void TooltipStrip::paint (juce::Graphics& g)
{
    auto area = getLocalBounds();

    setGlow (g, Intensity::frame);
    g.fillRect (area.removeFromTop (1));

    setTextStyle (g, Intensity::caption, 10.0f);
    g.drawText (currentText, area.withTrimmedLeft (8), juce::Justification::centredLeft, true);
}
} // namespace k47
