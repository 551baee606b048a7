#pragma once

#include "editor/theme/PhosphorTheme.h"

#include <juce_gui_basics/juce_gui_basics.h>

// The look that the browser's widgets share. They have no theme until the editor hands one over, so it may be null.

namespace k47
{
/** Labels and icons. White without a theme. */
juce::Colour inkColour (const PhosphorTheme* theme, float intensity = Intensity::selected);

/** Outlines and bands. Light grey without a theme. */
juce::Colour lineColour (const PhosphorTheme* theme, juce::uint8 alpha);

juce::Font browserFont (const PhosphorTheme* theme, float height);

/** The outline of the tree or the list, which is open on the right. */
void drawPaneOutline (juce::Graphics& g, const juce::Component& pane, const PhosphorTheme* theme);

/** A line with rounded ends and a rounded corner at its tip. */
void drawChevron (
    juce::Graphics& g, juce::Point<float> start, juce::Point<float> tip, juce::Point<float> end, float thickness);

void colourScrollBars (juce::Viewport& viewport, const PhosphorTheme& theme);

/** So many whole pixels of a length. */
inline int portionOf (int length, float proportion)
{
    return static_cast<int> (static_cast<float> (length) * proportion);
}

/** A rectangle given in proportions of a component's size, each side cut to whole pixels. */
juce::Rectangle<int> portionOf (const juce::Component& component, juce::Rectangle<float> proportions);

/** Hosts also build editors that are not on the screen, where nothing can have the focus. */
inline void focusIfShowing (juce::Component& component)
{
    if (component.isShowing())
        component.grabKeyboardFocus();
}
} // namespace k47
