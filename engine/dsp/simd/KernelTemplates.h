#pragma once

#include "engine/dsp/simd/Kernels.h"
#include "engine/dsp/simd/VectorMaths.h"

#include <cfloat>

namespace k47::simd
{
template <typename Vec>
struct Pair
{
    Vec first, second;
};

/** The kernels, written once for any vector of doubles.

    Beside arithmetic, a Vec has comparisons that give a mask of whole lanes for & and any; addBits, subtractBits and
    the shifts, which take each lane for a 64-bit integer; zip, which interleaves two vectors; and unzip, its inverse.

    Call no function of the standard library or the framework from here. The linker keeps one copy of each inline
    function, and might give a machine without AVX2 the one that was compiled with it.
*/
template <typename Vec>
class KernelTemplates
{
public:
    static constexpr Kernels table()
    {
        return { .interpolate = interpolate,
                 .decimate = decimate,
                 .splitPairs = splitPairs,
                 .makeFinite = makeFinite,
                 .peak = peak,
                 .raiseToMagnitudes = raiseToMagnitudes,
                 .multiply = multiply,
                 .ramp = ramp,
                 .follow = follow,
                 .kneeReductions = kneeReductions,
                 .reductionsToGains = reductionsToGains,
                 .softClip = softClip,
                 .sumFrom = sumFrom,
                 .moments = moments };
    }

private:
    using Maths = VectorMaths<Vec>;

    static constexpr int size = Vec::size;
    static_assert (size <= filterOverread);
    using Lanes = double[unsigned { size }];

    //==============================================================================
    /** Reads at most a vector's worth, and fills the other lanes with zeros. */
    static Vec load (const double* source, int count) noexcept
    {
        if (count >= size)
            return Vec::load (source);

        Lanes lanes {};

        for (int i = 0; i < size; ++i)
            if (i < count)
                lanes[i] = source[i];

        return Vec::load (lanes);
    }

    /** Writes at most a vector's worth. */
    static void store (double* destination, int count, Vec value) noexcept
    {
        if (count >= size)
            return value.store (destination);

        Lanes lanes;
        value.store (lanes);

        for (int i = 0; i < size; ++i)
            if (i < count)
                destination[i] = lanes[i];
    }

    /** Calls step (index, number of lanes) for whole vectors, and once more for what is left. */
    template <typename Step>
    static void forEachVector (int count, Step step) noexcept
    {
        int i = 0;

        for (; i + size <= count; i += size)
            step (i, size);

        if (i < count)
            step (i, count - i);
    }

    template <typename Function>
    static void transform (const double* input, int count, double* output, Function function) noexcept
    {
        forEachVector (count,
                       [=] (int i, int lanes) { store (output + i, lanes, function (load (input + i, lanes))); });
    }

    template <typename Function>
    static void combine (double* values, const double* others, int count, Function function) noexcept
    {
        forEachVector (count, [=] (int i, int lanes)
                       { store (values + i, lanes, function (load (values + i, lanes), load (others + i, lanes))); });
    }

    template <typename Function>
    static double reduce (Vec value, Function function) noexcept
    {
        Lanes lanes;
        value.store (lanes);

        for (int i = 1; i < size; ++i)
            lanes[0] = function (lanes[0], lanes[i]);

        return lanes[0];
    }

    static double larger (double a, double b) noexcept { return a > b ? a : b; }
    static double sumOf (Vec value) noexcept
    {
        return reduce (value, [] (double a, double b) { return a + b; });
    }

    //==============================================================================
    // Each lane is one output sample. Several vectors are summed at once, since each sum has to wait for itself.
    static constexpr int groupSize = 4;

    template <int numVectors>
    struct Phases
    {
        Vec even[unsigned { numVectors }], odd[unsigned { numVectors }];
    };

    /** GCC would rather load a value anew for each use, which costs the filters a third of their speed. */
    static Vec heldInRegister (Vec value) noexcept
    {
#ifdef __GNUC__
        __asm__("" : "+x"(value.lanes));
#endif
        return value;
    }

    /** Two taps that lie a vector apart need the same inputs, one vector apart, which saves half of the loads. */
    template <int numVectors>
    static void addTwoTaps (Vec* sums, const double* taps, const double* input) noexcept
    {
        const Vec newerTap = taps[0], olderTap = taps[size];
        auto older = Vec::load (input - size);

        for (int v = 0; v < numVectors; ++v)
        {
            const auto newer = heldInRegister (Vec::load (input + v * size));
            sums[v] = mulAdd (newer, newerTap, mulAdd (older, olderTap, sums[v]));
            older = newer;
        }
    }

    template <int numVectors>
    static Phases<numVectors>
    convolve (const Polyphase& filter, const double* evenInput, const double* oddInput) noexcept
    {
        Phases<numVectors> sums;

        for (int v = 0; v < numVectors; ++v)
        {
            sums.even[v] = Vec::load (evenInput + v * size - filter.numOddTaps) * filter.evenTaps[filter.numOddTaps];
            sums.odd[v] = 0.0;
        }

        // One flat loop: unrolled, it tempts compilers to keep more inputs than there are registers.
        for (int pair = 0; pair < filter.numOddTaps / 2; ++pair)
        {
            const auto tap = pair + pair / size * size;
            addTwoTaps<numVectors> (sums.even, filter.evenTaps + tap, evenInput - tap);
            addTwoTaps<numVectors> (sums.odd, filter.oddTaps + tap, oddInput - tap);
        }

        return sums;
    }

    /** Calls write (index, number of lanes, even phase, odd phase) for each vector of output. */
    template <typename Write>
    static void filterPhases (
        const Polyphase& filter, const double* evenInput, const double* oddInput, int count, Write write) noexcept
    {
        int i = 0;

        for (; i + groupSize * size <= count; i += groupSize * size)
        {
            const auto sums = convolve<groupSize> (filter, evenInput + i, oddInput + i);

            for (int v = 0; v < groupSize; ++v)
                write (i + v * size, size, sums.even[v], sums.odd[v]);
        }

        for (; i < count; i += size)
        {
            const auto sums = convolve<1> (filter, evenInput + i, oddInput + i);
            write (i, count - i, sums.even[0], sums.odd[0]);
        }
    }

    static void interpolate (const Polyphase& filter, const double* input, int count, double* output) noexcept
    {
        const auto writePairs = [output] (int i, int lanes, Vec even, Vec odd)
        {
            // Every second sample of the filter's input is a zero, which halves the level.
            const auto [first, second] = zip (even * 2.0, odd * 2.0);
            store (output + 2 * i, 2 * lanes, first);

            if (2 * lanes > size)
                store (output + 2 * i + size, 2 * lanes - size, second);
        };

        filterPhases (filter, input, input, count, writePairs);
    }

    static void
    decimate (const Polyphase& filter, const double* earlier, const double* later, int count, double* output) noexcept
    {
        filterPhases (filter, later, earlier, count,
                      [output] (int i, int lanes, Vec even, Vec odd) { store (output + i, lanes, even + odd); });
    }

    static void splitPairs (const double* pairs, int numPairs, double* earlier, double* later) noexcept
    {
        const auto split = [=] (int i, int lanes)
        {
            const auto rest = 2 * lanes > size ? load (pairs + 2 * i + size, 2 * lanes - size) : Vec (0.0);
            const auto [first, second] = unzip (load (pairs + 2 * i, 2 * lanes), rest);
            store (earlier + i, lanes, first);
            store (later + i, lanes, second);
        };

        forEachVector (numPairs, split);
    }

    //==============================================================================
    static void makeFinite (double* samples, int count, double limit) noexcept
    {
        transform (samples, count, samples,
                   [limit] (Vec x) { return min (max (x & (abs (x) <= DBL_MAX), Vec (-limit)), Vec (limit)); });
    }

    static double peak (const double* samples, int count) noexcept
    {
        Vec largest = 0.0;
        int i = 0;

        // Four at a time, so that only every fourth comparison waits for the one before.
        for (; i + 4 * size <= count; i += 4 * size)
        {
            const auto magnitudes = [&] (int v) { return abs (Vec::load (samples + i + v * size)); };
            largest = max (largest, max (max (magnitudes (0), magnitudes (1)), max (magnitudes (2), magnitudes (3))));
        }

        for (; i < count; i += size)
            largest = max (largest, abs (load (samples + i, count - i)));

        return reduce (largest, larger);
    }

    static void raiseToMagnitudes (double* levels, const double* samples, int count) noexcept
    {
        combine (levels, samples, count, [] (Vec level, Vec sample) { return max (level, abs (sample)); });
    }

    static void multiply (double* samples, const double* gains, int count) noexcept
    {
        combine (samples, gains, count, [] (Vec sample, Vec gain) { return sample * gain; });
    }

    static void ramp (double* output, int count, double start, double step) noexcept
    {
        for (int i = 0; i < count; ++i)
            output[i] = start + step * i;
    }

    static double follow (Ballistics ballistics, double state, const double* input, int count, double* output) noexcept
    {
        // The attack gives the larger result exactly when the input is above the state, so no branch is needed.
        for (int i = 0; i < count; ++i)
        {
            const auto attacked = state * ballistics.attack + input[i] * (1.0 - ballistics.attack);
            const auto released = state * ballistics.release + input[i] * (1.0 - ballistics.release);
            output[i] = state = larger (attacked, released);
        }

        return state;
    }

    //==============================================================================
    struct Curve
    {
        explicit Curve (SoftKnee knee) noexcept
            : startDb (knee.thresholdDb - knee.widthDb / 2.0),
              widthDb (knee.widthDb),
              bend (0.5 / knee.widthDb),
              start (Maths::dbToAmplitude (startDb))
        {
        }

        bool touches (Vec levels) const noexcept { return any (start < levels); }

        Vec reductionDb (Vec levels) const noexcept
        {
            const auto aboveStart = (Maths::amplitudeToDb (max (levels, start)) - startDb) & (start < levels);
            const auto insideKnee = min (aboveStart, widthDb);
            return mulAdd (insideKnee * insideKnee, bend, aboveStart - insideKnee);
        }

        Vec startDb, widthDb, bend, start;
    };

    static Vec gainOf (Vec reductionDb) noexcept
    {
        constexpr double silencingDb = 100.0;
        return Maths::dbToAmplitude (Vec (0.0) - reductionDb) & (reductionDb < silencingDb);
    }

    static void kneeReductions (SoftKnee knee, const double* levels, int count, double* reductionsDb) noexcept
    {
        const Curve curve (knee);
        transform (levels, count, reductionsDb,
                   [curve] (Vec level) { return curve.touches (level) ? curve.reductionDb (level) : Vec (0.0); });
    }

    static void reductionsToGains (double* values, int count, double negligibleDb) noexcept
    {
        transform (values, count, values, [negligibleDb] (Vec db) { return gainOf (db & (Vec (negligibleDb) < db)); });
    }

    static void softClip (SoftKnee knee, double* samples, int count) noexcept
    {
        const Curve curve (knee);
        transform (samples, count, samples,
                   [curve] (Vec x) { return curve.touches (abs (x)) ? x * gainOf (curve.reductionDb (abs (x))) : x; });
    }

    //==============================================================================
    static GatedSum sumFrom (double threshold, const double* values, int count) noexcept
    {
        Vec sum = 0.0, numPassed = 0.0;

        const auto add = [&] (int i, int lanes)
        {
            const auto value = load (values + i, lanes);
            const auto passes = Vec (threshold) <= value;
            sum = sum + (passes & value);
            numPassed = numPassed + (passes & 1.0);
        };

        forEachVector (count, add);
        return { sumOf (sum), sumOf (numPassed) };
    }

    static Moments moments (const double* left, const double* right, int count) noexcept
    {
        Vec sumL = 0.0, sumR = 0.0, sumLL = 0.0, sumRR = 0.0, sumLR = 0.0;

        const auto add = [&] (int i, int lanes)
        {
            const auto l = load (left + i, lanes), r = load (right + i, lanes);
            sumL = sumL + l;
            sumR = sumR + r;
            sumLL = mulAdd (l, l, sumLL);
            sumRR = mulAdd (r, r, sumRR);
            sumLR = mulAdd (l, r, sumLR);
        };

        forEachVector (count, add);
        return { sumOf (sumL), sumOf (sumR), sumOf (sumLL), sumOf (sumRR), sumOf (sumLR) };
    }
};
} // namespace k47::simd
