#pragma once

#include <numbers>

namespace k47::simd
{
/** Conversions between amplitudes and decibels, lane by lane, to 14 digits. */
template <typename Vec>
struct VectorMaths
{
    /** For amplitudes that are positive, finite and not denormal. */
    static Vec amplitudeToDb (Vec amplitude) noexcept
    {
        // amplitude = mantissa * 2^exponent, with the mantissa between sqrt (1/2) and sqrt (2).
        const auto biasedExponent = shiftBitsRight (amplitude * std::numbers::sqrt2, mantissaBits);
        const auto exponent = addBits (biasedExponent, Vec (twoToThe52)) - (twoToThe52 + exponentBias);
        const auto mantissa =
            addBits (subtractBits (amplitude, shiftBitsLeft (biasedExponent, mantissaBits)), Vec (1.0));

        // ln m = 2 artanh z = 2 (z + z^3 / 3 + z^5 / 5 + ...), where z = (m - 1) / (m + 1) stays within 0.172.
        const auto z = (mantissa - 1.0) / (mantissa + 1.0);
        const auto series = polynomial (z * z, 1.0, 1.0 / 3, 1.0 / 5, 1.0 / 7, 1.0 / 9, 1.0 / 11, 1.0 / 13, 1.0 / 15);

        return mulAdd (z * (2.0 * dbPerNeper), series, exponent * dbPerOctave);
    }

    /** For levels within 6000 dB of 0. */
    static Vec dbToAmplitude (Vec decibels) noexcept
    {
        // Adding this much leaves the nearest whole number in the lowest bits.
        constexpr double rounder = 1.5 * twoToThe52;

        const auto octaves = decibels * (1.0 / dbPerOctave);
        const auto rounded = octaves + rounder;

        // e^x = 1 + x + x^2 / 2! + ..., where x stays within 0.347.
        const auto x = (octaves - (rounded - rounder)) * std::numbers::ln2;
        const auto series = polynomial (x, 1.0, 1.0, 1.0 / 2, 1.0 / 6, 1.0 / 24, 1.0 / 120, 1.0 / 720, 1.0 / 5040,
                                        1.0 / 40320, 1.0 / 362880, 1.0 / 3628800, 1.0 / 39916800);

        return addBits (series, shiftBitsLeft (rounded, mantissaBits));
    }

private:
    static constexpr int mantissaBits = 52;
    static constexpr double exponentBias = 1023.0;
    static constexpr double twoToThe52 = 0x1p52;
    static constexpr double dbPerNeper = 20.0 / std::numbers::ln10;
    static constexpr double dbPerOctave = dbPerNeper * std::numbers::ln2;

    /** The coefficients run from the constant term up. Taking them in pairs halves the chain of waiting steps. */
    template <typename... Higher>
    static Vec polynomial (Vec x, double constant, double linear, Higher... higher) noexcept
    {
        const auto lowest = mulAdd (Vec (linear), x, Vec (constant));

        if constexpr (sizeof...(higher) == 0)
            return lowest;
        else
            return mulAdd (polynomial (x, higher...), x * x, lowest);
    }
};
} // namespace k47::simd
