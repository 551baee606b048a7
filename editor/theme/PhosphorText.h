#pragma once

#include <juce_graphics/juce_graphics.h>

// Text that may hold △ → τ ✔ ✘ ★ ☆. Neither embedded font has them, and the system's fonts cannot be relied on,
// so they are drawn as shapes that match the font's capitals.

namespace k47
{
/** Whether the text holds a character that only drawPhosphorText can show. */
bool containsDrawnSymbol (const juce::String& text);

/** The width of one line of text, white space and symbols included, as drawPhosphorText draws it. */
float measurePhosphorText (const juce::Font& font, const juce::String& text);

/** Graphics::drawText without an ellipsis, in the current font and colour, but able to show the symbols. Control
    characters, which a damaged name may hold, show as spaces.
*/
void drawPhosphorText (juce::Graphics& g,
                       const juce::String& text,
                       juce::Rectangle<float> area,
                       juce::Justification justification);
} // namespace k47
