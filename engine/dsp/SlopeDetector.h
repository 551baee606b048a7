#pragma once

#include <span>
#include <vector>

namespace k47
{
/** Follows the envelope of a level and tells how fast it moves, in dB per second, over 50 us and over 5 ms.
    The envelope is kept linear, so logarithms are taken only when a slope is read.
*/
class SlopeDetector
{
public:
    void prepare (double rate);
    void reset() noexcept;

    void process (std::span<const double> levels) noexcept;

    double fastSlope() const noexcept { return slopeOver (shortLag); }
    double slowSlope() const noexcept { return slopeOver (longLag); }

    /** The extra gain reduction in dB that a rising envelope asks for, scaled by an amount from 0 to 1. */
    float computeDrive (float amount) const noexcept;

private:
    double slopeOver (size_t lag) const noexcept;
    double envelopeAgo (size_t lag) const noexcept { return history[(writeIndex - 1 - lag) & (history.size() - 1)]; }

    double sampleRate = 0.0;
    double attackCoeff = 0.0, releaseCoeff = 0.0;
    size_t shortLag = 1, longLag = 2;
    std::vector<double> history; ///< a ring of envelope values whose size is a power of two
    size_t writeIndex = 0;
};
} // namespace k47
