/*
 * Works out the editor's rectangles in design units from the channel layout, and converts between
 * that grid and the window's pixels. The constructor settles the height first and then slices
 * panels off the edges, so the metering region takes whatever is left.
 */
#include "editor/EditorLayout.h"

#include "editor/meters/LoudnessRows.h"
#include "engine/dsp/ChannelMaps.h"

namespace k47
{
namespace
{
int designHeightFor (const juce::AudioChannelSet& channels)
{
    constexpr int plainHeight = 555;

    const auto needsRow = { channels == juce::AudioChannelSet::stereo(),
                            ! makeChannelInfo (channels).lfeChannels.empty(),
                            hasChannelsBeyondFivePointOne (channels) };
    // Each test that holds adds one row: with two of them the height is 555 + 2 *
    // loudnessRowHeight.
    return plainHeight + loudnessRowHeight * static_cast<int> (std::ranges::count (needsRow, true));
}
} // namespace

EditorLayout::EditorLayout (const juce::AudioChannelSet& channels) : designHeight (designHeightFor (channels))
{
    constexpr int gap = 4;

    auto area = juce::BorderSize (8, 10, 6, 10).subtractedFrom (juce::Rectangle (designWidth, designHeight));

    headerBar = area.removeFromTop (34);
    tooltipStrip = area.removeFromBottom (22);
    area.removeFromBottom (gap / 2);
    utilityRow = area.removeFromBottom (30);
    area.removeFromBottom (gap);
    controlsRow = area.removeFromBottom (84);
    // At a height of 555 the border leaves 541; the slices above take 176 of that, and the
    // reduction 8, so this region is 357 high.
    meteringRegion = area.reduced (0, gap);
}

int EditorLayout::heightForWidth (int width) const noexcept
{
    return juce::roundToInt (static_cast<double> (width) * designHeight / designWidth);
}

int EditorLayout::widthForStored (int storedWidth) noexcept
{
    return storedWidth > 0 ? std::clamp (storedWidth, minimumWidth, maximumWidth) : designWidth;
}

juce::Rectangle<int> EditorLayout::presetManagerBounds (juce::Rectangle<int> window) noexcept
{
    const auto width = share (window.getWidth(), 0.6);
    const auto height = share (window.getHeight(), 0.56);

    // Of the space left over, 45% goes to the left and 5% above, which puts the manager just left
    // of centre and near the top.
    return { share (window.getWidth() - width, 0.45), share (window.getHeight() - height, 0.05), width, height };
}
} // namespace k47
