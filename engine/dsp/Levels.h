#pragma once

#include <cmath>

namespace k47
{
/** What a reading shows while there is nothing to measure. */
inline constexpr float noLevelDb = -140.0f;

/** An amplitude or a power at or below this has no level. */
inline constexpr double negligibleLevel = 1.0e-20;

/** BS.1770 takes this off, to make up for the K-weighting's gain at 1 kHz. */
inline constexpr float loudnessOffsetDb = 0.691f;

inline double amplitudeToDb (double amplitude) noexcept
{
    return amplitude > negligibleLevel ? 20.0 * std::log10 (amplitude) : noLevelDb;
}

inline double powerToDb (double power) noexcept
{
    return power > negligibleLevel ? 10.0 * std::log10 (power) : noLevelDb;
}

inline double dbToAmplitude (double decibels) noexcept
{
    return std::pow (10.0, decibels / 20.0);
}

/** The share of a one-pole filter's state that is left after one sample. */
inline double decayPerSample (double timeConstantSeconds, double sampleRate) noexcept
{
    return std::exp (-1.0 / (timeConstantSeconds * sampleRate));
}
} // namespace k47
