#pragma once

#include <span>
#include <vector>

namespace k47
{
/** The spread of the short-term loudness in LU, from its 10th to its 95th percentile.

    The relative gate lies 20 LU under the mean of the decibel values themselves, not of their powers. The history is
    kept sorted, so a new value costs one insertion and never a sort. Audio thread only, once prepared.
*/
class LoudnessRange
{
public:
    /** Ten hours, at one value a second. Later values are ignored. */
    static constexpr size_t maxValues = 36000;

    void prepare();
    void reset() noexcept;

    void add (double shortTermLufs) noexcept;
    double computeLoudnessRange() const noexcept;

private:
    std::vector<double> shortTermHistory; ///< what passed the absolute gate, ascending
    double historySum = 0.0;
    size_t numOffered = 0;
};

/** The value at a share from 0 to 1 of the way through sorted values, of which there is at least one. */
double interpolatedPercentile (std::span<const double> sorted, double share) noexcept;
} // namespace k47
