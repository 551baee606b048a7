/*
 * Lays out three meters side by side, with fixed widths for the outer two.
 */
#include "editor/meters/MeteringRegion.h"

namespace k47
{
MeteringRegion::MeteringRegion (PhosphorTheme& themeToUse) : PhosphorComponent (themeToUse)
{
    addAndMakeVisible (inputMeter);
    addAndMakeVisible (grStrip);
    addAndMakeVisible (loudnessPanel);
}

void MeteringRegion::resized()
{
    constexpr int gap = 8;

    auto area = getLocalBounds();
    inputMeter.setBounds (area.removeFromLeft (80));
    area.removeFromLeft (gap);
    loudnessPanel.setBounds (area.removeFromRight (200));
    area.removeFromRight (gap);
    // Takes what the others leave: 304 of a width of 600, after 80, 200 and two gaps of 8.
    grStrip.setBounds (area);
}
} // namespace k47
