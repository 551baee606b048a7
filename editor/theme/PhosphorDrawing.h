#pragma once

#include "editor/theme/PhosphorTheme.h"

// The marks that more than one widget draws.

namespace k47
{
using IconPainter = void (*) (juce::Graphics&, juce::Rectangle<float>, const PhosphorTheme&);

/** A bowl: slow, sustained gain reduction. The icons follow the phosphor but not the brightness. */
void drawComposureIcon (juce::Graphics& g, juce::Rectangle<float> area, const PhosphorTheme& theme);

/** Three spikes: fast gain reduction. */
void drawGripIcon (juce::Graphics& g, juce::Rectangle<float> area, const PhosphorTheme& theme);

/** A faint rounded outline along the outermost pixels of the area. */
void drawFrame (juce::Graphics& g, juce::Rectangle<float> area, const PhosphorTheme& theme);

struct Segment
{
    const char* text;
    bool isSelected;
};

/** A frame with two halves, of which the selected one is lit. */
void drawSegmentedSwitch (
    juce::Graphics& g, juce::Rectangle<float> area, const PhosphorTheme& theme, Segment left, Segment right);

/** A line one pixel wide in the current colour, running rightwards or downwards. */
void drawDashedRule (juce::Graphics& g, juce::Line<float> line, float dashLength, float gapLength);

/** Strokes part of a circle in the current colour, with round ends. Angles run clockwise from twelve o'clock. */
void drawArc (juce::Graphics& g, juce::Point<float> centre, float radius, float from, float to, float thickness);

/** Centred text that reads from bottom to top, in the current font and colour. */
void drawTextUpwards (juce::Graphics& g, const juce::String& text, juce::Rectangle<float> area);

/** The width of a text with so many pixels added between its characters. */
float measureSpacedText (const juce::Font& font, const juce::String& text, float spacing);

/** Letter-spaced text in the current font and colour. */
void drawSpacedText (juce::Graphics& g,
                     const juce::String& text,
                     juce::Rectangle<float> area,
                     float spacing,
                     juce::Justification justification);
} // namespace k47
