/*
 * Supplies the browser's widgets with colours, fonts, strokes and layout arithmetic. The colour
 * and font functions each settle the missing theme themselves, so drawPaneOutline can pass its
 * pointer on unchecked, whereas colourScrollBars takes a reference and needs a real theme. Nothing
 * here keeps state, so a widget must draw, or be coloured, again to show a new theme.
 */
#include "presets/widgets/BrowserStyle.h"

#include "platform/FrameworkGui.h"

namespace k47
{
juce::Colour inkColour (const PhosphorTheme* theme, float intensity)
{
    return theme != nullptr ? theme->getColourAt (intensity) : juce::Colours::white;
}

juce::Colour lineColour (const PhosphorTheme* theme, juce::uint8 alpha)
{
    return (theme != nullptr ? theme->getColourAt (Intensity::value) : juce::Colours::lightgrey).withAlpha (alpha);
}

juce::Font browserFont (const PhosphorTheme* theme, float height)
{
    return theme != nullptr ? theme->getPlainFont (height) : makeFont (nullptr, height);
}

void drawPaneOutline (juce::Graphics& g, const juce::Component& pane, const PhosphorTheme* theme)
{
    constexpr juce::uint8 alpha = 128;
    // A pane 200 pixels wide gets a rectangle 220 wide, whose right side falls outside the
    // component and is clipped away.
    constexpr float pastTheRightEdge = 1.1f;

    const auto bounds = pane.getLocalBounds().toFloat();
    g.setColour (lineColour (theme, alpha));
    g.drawRect (bounds.withWidth (bounds.getWidth() * pastTheRightEdge));
}

void drawChevron (
    juce::Graphics& g, juce::Point<float> start, juce::Point<float> tip, juce::Point<float> end, float thickness)
{
    juce::Path path;
    path.startNewSubPath (start);
    path.lineTo (tip);
    path.lineTo (end);
    g.strokePath (path, { thickness, juce::PathStrokeType::curved, juce::PathStrokeType::rounded });
}

void colourScrollBars (juce::Viewport& viewport, const PhosphorTheme& theme)
{
    const auto track = theme.getBackgroundColour().brighter (0.1f).withAlpha (0.4f);

    for (auto* bar : { &viewport.getVerticalScrollBar(), &viewport.getHorizontalScrollBar() })
    {
        bar->setColour (juce::ScrollBar::thumbColourId, theme.getColourAt (Intensity::value));
        bar->setColour (juce::ScrollBar::trackColourId, track);
    }
}

juce::Rectangle<int> portionOf (const juce::Component& component, juce::Rectangle<float> proportions)
{
    const auto width = component.getWidth(), height = component.getHeight();

    // Position and size are cut separately, so neighbours can leave a gap of a pixel: at a width
    // of 101, x 0.5 and width 0.5 give 50 and 50, which ends at 100.
    return { portionOf (width, proportions.getX()), portionOf (height, proportions.getY()),
             portionOf (width, proportions.getWidth()), portionOf (height, proportions.getHeight()) };
}
} // namespace k47
