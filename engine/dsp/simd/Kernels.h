#pragma once

// The inner loops of the audio path, compiled once for each instruction set and chosen at run time.
// Any count from 0 up and any alignment will do.

namespace k47::simd
{
/** A filter of an odd number of taps, split into its two phases. The even one has one tap more. */
struct Polyphase
{
    const double* evenTaps;
    const double* oddTaps;
    int numOddTaps; ///< a multiple of 8
};

/** The filters read, without using them, up to this many samples beyond their input. */
inline constexpr int filterOverread = 4;

/** No reduction below the knee, all of the excess over the threshold above it, and a parabola in between. */
struct SoftKnee
{
    double thresholdDb, widthDb;
};

/** What a follower keeps of its state from one sample to the next. The attack is the smaller of the two. */
struct Ballistics
{
    double attack, release;
};

struct GatedSum
{
    double sum, count;
};

/** What the correlation of two signals is computed from. */
struct Moments
{
    double sumL, sumR, sumLL, sumRR, sumLR;
};

struct Kernels
{
    /** Writes two samples for each input sample, at unity gain. numOddTaps past samples precede the input. */
    void (*interpolate) (const Polyphase& filter, const double* input, int count, double* output) noexcept;

    /** Writes one sample for each pair. numOddTaps past samples precede both inputs. */
    void (*decimate) (
        const Polyphase& filter, const double* earlier, const double* later, int count, double* output) noexcept;

    void (*splitPairs) (const double* pairs, int numPairs, double* earlier, double* later) noexcept;

    /** Sets what is not finite to 0, and clamps the rest. */
    void (*makeFinite) (double* samples, int count, double limit) noexcept;

    double (*peak) (const double* samples, int count) noexcept;
    void (*raiseToMagnitudes) (double* levels, const double* samples, int count) noexcept;
    void (*multiply) (double* samples, const double* gains, int count) noexcept;
    void (*ramp) (double* output, int count, double start, double step) noexcept;

    /** A one-pole follower that rises at one speed and falls at another. May run in place. Returns its last state. */
    double (*follow) (Ballistics ballistics, double state, const double* input, int count, double* output) noexcept;

    /** From linear levels to the dB by which the knee reduces them. */
    void (*kneeReductions) (SoftKnee knee, const double* levels, int count, double* reductionsDb) noexcept;

    /** In place. A negligible reduction gives exactly 1, and 100 dB or more gives 0. */
    void (*reductionsToGains) (double* values, int count, double negligibleDb) noexcept;

    /** Reduces each sample by what the knee makes of its own level. */
    void (*softClip) (SoftKnee knee, double* samples, int count) noexcept;

    /** Of the values that are at least as large as a threshold above 0. */
    GatedSum (*sumFrom) (double threshold, const double* values, int count) noexcept;

    Moments (*moments) (const double* left, const double* right, int count) noexcept;
};

enum class InstructionSet
{
    sse2,
    avx2
};

/** The kernels in use: those of the best instruction set that this machine has. */
const Kernels& kernels() noexcept;

/** Lets tests and benchmarks run the other kernels too. False if this machine lacks the set. */
bool useInstructionSet (InstructionSet set) noexcept;
void useBestInstructionSet() noexcept;

extern const Kernels sse2Kernels, avx2Kernels;
} // namespace k47::simd
