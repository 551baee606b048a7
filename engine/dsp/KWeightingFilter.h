#pragma once

namespace k47
{
/** The weighting of ITU-R BS.1770 for one channel: a high shelf, then a high-pass.

    Both come from the cookbook formulas, so that they hold at any rate. They pass 1 kHz with +0.44 dB where the
    standard's 48 kHz table has +0.69 dB, and that is by design.
*/
class KWeightingFilter
{
public:
    void prepare (double sampleRate) noexcept;

    void reset() noexcept { shelf.s1 = shelf.s2 = highPass.s1 = highPass.s2 = 0.0; }

    double process (double sample) noexcept { return highPass.process (shelf.process (sample)); }

private:
    /** Transposed direct form II, with a0 = 1. */
    struct Biquad
    {
        double process (double x) noexcept
        {
            const auto y = b0 * x + s1;
            s1 = (b1 * x + s2) - a1 * y;
            s2 = b2 * x - a2 * y;
            return y;
        }

        double b0 = 1.0, b1 = 0.0, b2 = 0.0, a1 = 0.0, a2 = 0.0;
        double s1 = 0.0, s2 = 0.0;
    };

    static Biquad makeShelf (double sampleRate) noexcept;
    static Biquad makeHighPass (double sampleRate) noexcept;

    Biquad shelf, highPass;
};
} // namespace k47
