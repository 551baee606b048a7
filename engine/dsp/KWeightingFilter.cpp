/*
 * Works out the coefficients of a high shelf and a high-pass for the given sample rate, each
 * divided by its a0 because the filter loop leaves that division out. Preparing replaces both
 * sections whole, which also clears their state.
 */
#include "engine/dsp/KWeightingFilter.h"

#include <cmath>

namespace k47
{
void KWeightingFilter::prepare (double sampleRate) noexcept
{
    shelf = makeShelf (sampleRate);
    highPass = makeHighPass (sampleRate);
}

KWeightingFilter::Biquad KWeightingFilter::makeShelf (double sampleRate) noexcept
{
    constexpr double radiansPerSecond = 10568.129191116848; // 1681.97 Hz
    constexpr double gainDb = 4.0;
    constexpr double q = 0.7071;

    const auto omega = radiansPerSecond / sampleRate;
    const auto c = std::cos (omega);
    // The divisor is 40 because the shelf's gain is a * a: 4 dB gives a = 1.2589, and high
    // frequencies gain 1.585.
    const auto a = std::pow (10.0, gainDb / 40.0);
    // This already holds the factor 2 * sqrt (a), so the terms below add alpha as it is.
    const auto alpha = std::sqrt (a) * std::sin (omega) / q;
    const auto a0 = (a + 1.0) - (a - 1.0) * c + alpha;

    return { .b0 = a * ((a + 1.0) + (a - 1.0) * c + alpha) / a0,
             .b1 = -2.0 * a * ((a - 1.0) + (a + 1.0) * c) / a0,
             .b2 = a * ((a + 1.0) + (a - 1.0) * c - alpha) / a0,
             .a1 = 2.0 * ((a - 1.0) - (a + 1.0) * c) / a0,
             .a2 = ((a + 1.0) - (a - 1.0) * c - alpha) / a0 };
}

KWeightingFilter::Biquad KWeightingFilter::makeHighPass (double sampleRate) noexcept
{
    constexpr double radiansPerSecond = 239.57785576275765; // 38.13 Hz
    // At 0.5 both poles coincide, the limit at which the filter does not yet ring.
    constexpr double q = 0.5;

    const auto omega = radiansPerSecond / sampleRate;
    const auto c = std::cos (omega);
    const auto alpha = std::sin (omega) / (2.0 * q);
    const auto a0 = 1.0 + alpha;

    // The three b values add up to zero, so a constant offset is removed.
    return { .b0 = (1.0 + c) / 2.0 / a0,
             .b1 = -(1.0 + c) / a0,
             .b2 = (1.0 + c) / 2.0 / a0,
             .a1 = -2.0 * c / a0,
             .a2 = (1.0 - alpha) / a0 };
}
} // namespace k47
