#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>
#include <span>

namespace k47
{
/** What the gain-reduction strip shows: its columns of samples, and the markers that scroll along with them. */
class GRHistory
{
public:
    static constexpr int numColumns = 180;
    static constexpr size_t maxMarkers = 16;

    /** In dB, both zero or negative. The total adds the limiter's fast reduction to the slow one. */
    struct Sample
    {
        float slow = 0.0f, total = 0.0f;
    };

    struct Marker
    {
        int column;
        float valueDb;
        int y; ///< where the user clicked
    };

    /** Scrolls everything by one column. */
    void push (Sample newest);

    /** Column 0 is the oldest. */
    Sample operator[] (int column) const noexcept;

    /** Marks a column's total. If there are too many markers, the oldest gives way. */
    void pinMarker (int column, int y);

    /** Oldest first. */
    std::span<const Marker> getMarkers() const noexcept { return markers; }

private:
    std::array<Sample, numColumns> ring;
    int writeIndex = 0;
    std::vector<Marker> markers;
};

/** Moves a marker's label into the plot, and then down until it is clear of the others or reaches the bottom. */
juce::Rectangle<float> placeMarkerLabel (juce::Rectangle<float> label,
                                         juce::Rectangle<float> plot,
                                         std::span<const juce::Rectangle<float>> others);
} // namespace k47
