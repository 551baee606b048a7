#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_graphics/juce_graphics.h>

namespace k47
{
/** A proportion of a length, cut down to whole pixels. */
constexpr int share (int length, double proportion) noexcept
{
    return static_cast<int> (length * proportion);
}

/** The editor's design grid. It is scaled as a whole to the window's width, and its height depends on how many rows
    the loudness panel needs for a channel layout.
*/
struct EditorLayout
{
    static constexpr int designWidth = 780;
    static constexpr int minimumWidth = 546, maximumWidth = 1560;

    explicit EditorLayout (const juce::AudioChannelSet& channels);

    int heightForWidth (int width) const noexcept;

    /** The width to open at, given the one in the state: any number at all, or 0 if there is none. */
    static int widthForStored (int storedWidth) noexcept;

    /** The preset manager is not scaled with the grid: these are real pixels. */
    static juce::Rectangle<int> presetManagerBounds (juce::Rectangle<int> window) noexcept;

    // In design units.
    int designHeight;
    juce::Rectangle<int> headerBar, meteringRegion, controlsRow, utilityRow, tooltipStrip;
    juce::Rectangle<int> aboutCard { 117, 135, 546, 284 };
};
} // namespace k47
