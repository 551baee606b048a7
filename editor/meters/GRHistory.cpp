/*
 * Keeps the samples in a ring, so that a push overwrites the oldest one instead of moving the
 * rest, and shifts the markers to match. A free function places marker labels so that they avoid
 * each other.
 */
#include "editor/meters/GRHistory.h"

namespace k47
{
void GRHistory::push (Sample newest)
{
    ring[static_cast<size_t> (writeIndex)] = newest;
    writeIndex = (writeIndex + 1) % numColumns;

    for (auto& marker : markers)
        --marker.column;

    std::erase_if (markers, [] (const Marker& marker) { return marker.column < 0; });
}

GRHistory::Sample GRHistory::operator[] (int column) const noexcept
{
    // After a push, writeIndex is at the oldest sample. With writeIndex 5, column 0 reads slot 5
    // and column 179 reads slot 4, the newest.
    return ring[static_cast<size_t> ((writeIndex + column) % numColumns)];
}

void GRHistory::pinMarker (int column, int y)
{
    if (markers.size() == maxMarkers)
        markers.erase (markers.begin());

    markers.push_back ({ column, (*this)[column].total, y });
}

juce::Rectangle<float> placeMarkerLabel (juce::Rectangle<float> label,
                                         juce::Rectangle<float> plot,
                                         std::span<const juce::Rectangle<float>> others)
{
    constexpr float gap = 2.0f;

    label = label.constrainedWithin (plot);

    // The label only ever moves down, so it meets each of the others once at the most.
    for (;;)
    {
        const auto obstacle = std::ranges::find_if (others, [&] (auto other) { return other.intersects (label); });

        // At the bottom, staying inside the plot wins over staying clear of the others.
        if (obstacle == others.end())
            return label.constrainedWithin (plot);

        label.setY (obstacle->getBottom() + gap);
    }
}
} // namespace k47
