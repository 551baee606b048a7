/*
 * Gives the kernel templates a 128-bit register of two doubles, and builds from it the table that
 * needs nothing beyond SSE2.
 */
#include "engine/dsp/simd/KernelTemplates.h"

#include <emmintrin.h>

namespace k47::simd
{
namespace
{
/** Two doubles, on any x86-64. KernelTemplates.h says what each operation does. */
struct Sse2
{
    static constexpr int size = 2;

    Sse2() = default;
    Sse2 (__m128d raw) : lanes (raw) {}
    Sse2 (double value) : lanes (_mm_set1_pd (value)) {}

    static Sse2 load (const double* source) { return _mm_loadu_pd (source); }
    void store (double* destination) const { _mm_storeu_pd (destination, lanes); }

    Sse2 operator+ (Sse2 other) const { return _mm_add_pd (lanes, other.lanes); }
    Sse2 operator- (Sse2 other) const { return _mm_sub_pd (lanes, other.lanes); }
    Sse2 operator* (Sse2 other) const { return _mm_mul_pd (lanes, other.lanes); }
    Sse2 operator/ (Sse2 other) const { return _mm_div_pd (lanes, other.lanes); }
    Sse2 operator<(Sse2 other) const { return _mm_cmplt_pd (lanes, other.lanes); }
    Sse2 operator<= (Sse2 other) const { return _mm_cmple_pd (lanes, other.lanes); }
    Sse2 operator& (Sse2 other) const { return _mm_and_pd (lanes, other.lanes); }

    friend Sse2 mulAdd (Sse2 a, Sse2 b, Sse2 c) { return a * b + c; }
    // Gives b where either value is NaN, so makeFinite has to clear NaN before it clamps, or NaN
    // would become -limit.
    friend Sse2 min (Sse2 a, Sse2 b) { return _mm_min_pd (a.lanes, b.lanes); }
    friend Sse2 max (Sse2 a, Sse2 b) { return _mm_max_pd (a.lanes, b.lanes); }
    friend Sse2 abs (Sse2 a) { return _mm_andnot_pd (_mm_set1_pd (-0.0), a.lanes); }
    // The sign bits are enough, since a comparison sets a whole lane alike.
    friend bool any (Sse2 mask) { return _mm_movemask_pd (mask.lanes) != 0; }

    friend Sse2 addBits (Sse2 a, Sse2 b) { return _mm_castsi128_pd (_mm_add_epi64 (a.bits(), b.bits())); }
    friend Sse2 subtractBits (Sse2 a, Sse2 b) { return _mm_castsi128_pd (_mm_sub_epi64 (a.bits(), b.bits())); }
    // With a count of 52 only the lowest 12 bits survive, as the sign and exponent; dbToAmplitude
    // uses this to add whole octaves.
    friend Sse2 shiftBitsLeft (Sse2 a, int count) { return _mm_castsi128_pd (_mm_slli_epi64 (a.bits(), count)); }
    // Shifts in zeros, so a positive amplitude leaves just its biased exponent.
    friend Sse2 shiftBitsRight (Sse2 a, int count) { return _mm_castsi128_pd (_mm_srli_epi64 (a.bits(), count)); }

    friend Pair<Sse2> zip (Sse2 a, Sse2 b)
    {
        return { _mm_unpacklo_pd (a.lanes, b.lanes), _mm_unpackhi_pd (a.lanes, b.lanes) };
    }
    // With two lanes, zip undoes itself: 0 1 and 2 3 become 0 2 and 1 3, then 0 1 and 2 3 again.
    friend Pair<Sse2> unzip (Sse2 a, Sse2 b) { return zip (a, b); }

    __m128i bits() const { return _mm_castpd_si128 (lanes); }

    __m128d lanes;
};
} // namespace

constinit const Kernels sse2Kernels = KernelTemplates<Sse2>::table();
} // namespace k47::simd
