#pragma once

#include "engine/dsp/simd/Kernels.h"

#include <vector>

namespace k47
{
/** The correlation of two signals over the last second, from -1 to 1. It reads 1 when either is silent.

    Running sums would keep the rounding errors of every sample that ever passed, and make silence after loud programme
    read as noise. So the window is cut into segments, and each is summed afresh whenever it is written to.
*/
class CorrelationMeter
{
public:
    void prepare (double sampleRate);
    void reset() noexcept;

    /** Returns the correlation of the window that ends with these samples. */
    float process (const double* left, const double* right, int numSamples) noexcept;

private:
    void write (const double* left, const double* right, int numSamples) noexcept;
    float computeCorrelation() const noexcept;

    std::vector<double> corrLeft, corrRight;
    std::vector<simd::Moments> segments;
    int corrWindow = 0, segmentLength = 0;
    int corrPos = 0, corrCount = 0;
};
} // namespace k47
