/*
 * Wraps a 256-bit register in the operations that KernelTemplates needs, then builds a table of
 * kernels from it. Comparisons set a lane to all ones or all zeros, so & with the result keeps or
 * clears that lane without a branch.
 */
#include "engine/dsp/simd/KernelTemplates.h"

#include <immintrin.h>

namespace k47::simd
{
namespace
{
/** Four doubles, with fused multiply-add. KernelTemplates.h says what each operation does. */
struct Avx2
{
    static constexpr int size = 4;

    Avx2() = default;
    Avx2 (__m256d raw) : lanes (raw) {}
    Avx2 (double value) : lanes (_mm256_set1_pd (value)) {}

    static Avx2 load (const double* source) { return _mm256_loadu_pd (source); }
    void store (double* destination) const { _mm256_storeu_pd (destination, lanes); }

    Avx2 operator+ (Avx2 other) const { return _mm256_add_pd (lanes, other.lanes); }
    Avx2 operator- (Avx2 other) const { return _mm256_sub_pd (lanes, other.lanes); }
    Avx2 operator* (Avx2 other) const { return _mm256_mul_pd (lanes, other.lanes); }
    Avx2 operator/ (Avx2 other) const { return _mm256_div_pd (lanes, other.lanes); }
    Avx2 operator<(Avx2 other) const { return _mm256_cmp_pd (lanes, other.lanes, _CMP_LT_OQ); }
    // The ordered comparison is false for NaN, so makeFinite clears NaN along with the infinities.
    Avx2 operator<= (Avx2 other) const { return _mm256_cmp_pd (lanes, other.lanes, _CMP_LE_OQ); }
    Avx2 operator& (Avx2 other) const { return _mm256_and_pd (lanes, other.lanes); }

    // Rounds once, where a separate product and sum round twice, so the last digits can differ
    // from Sse2.
    friend Avx2 mulAdd (Avx2 a, Avx2 b, Avx2 c) { return _mm256_fmadd_pd (a.lanes, b.lanes, c.lanes); }
    friend Avx2 min (Avx2 a, Avx2 b) { return _mm256_min_pd (a.lanes, b.lanes); }
    friend Avx2 max (Avx2 a, Avx2 b) { return _mm256_max_pd (a.lanes, b.lanes); }
    // -0.0 has only the sign bit set; clearing that bit gives the magnitude.
    friend Avx2 abs (Avx2 a) { return _mm256_andnot_pd (_mm256_set1_pd (-0.0), a.lanes); }
    friend bool any (Avx2 mask) { return _mm256_movemask_pd (mask.lanes) != 0; }

    friend Avx2 addBits (Avx2 a, Avx2 b) { return _mm256_castsi256_pd (_mm256_add_epi64 (a.bits(), b.bits())); }
    friend Avx2 subtractBits (Avx2 a, Avx2 b) { return _mm256_castsi256_pd (_mm256_sub_epi64 (a.bits(), b.bits())); }
    friend Avx2 shiftBitsLeft (Avx2 a, int count) { return _mm256_castsi256_pd (_mm256_slli_epi64 (a.bits(), count)); }
    friend Avx2 shiftBitsRight (Avx2 a, int count) { return _mm256_castsi256_pd (_mm256_srli_epi64 (a.bits(), count)); }

    friend Pair<Avx2> zip (Avx2 a, Avx2 b)
    {
        // Unpacking gives a0 b0 a2 b2 and a1 b1 a3 b3; regrouping puts the pairs in order, a0 b0
        // a1 b1 and a2 b2 a3 b3.
        return regroupHalves (_mm256_unpacklo_pd (a.lanes, b.lanes), _mm256_unpackhi_pd (a.lanes, b.lanes));
    }

    friend Pair<Avx2> unzip (Avx2 a, Avx2 b)
    {
        // 0 1 2 3 and 4 5 6 7 become 0 1 4 5 and 2 3 6 7, which unpack to 0 2 4 6 and 1 3 5 7.
        const auto [lower, upper] = regroupHalves (a, b);
        return { _mm256_unpacklo_pd (lower.lanes, upper.lanes), _mm256_unpackhi_pd (lower.lanes, upper.lanes) };
    }

    /** The lower halves of both, then their upper halves: unpacking works only within a half. */
    static Pair<Avx2> regroupHalves (Avx2 a, Avx2 b)
    {
        return { _mm256_permute2f128_pd (a.lanes, b.lanes, 0x20), _mm256_permute2f128_pd (a.lanes, b.lanes, 0x31) };
    }

    __m256i bits() const { return _mm256_castpd_si256 (lanes); }

    __m256d lanes;
};
} // namespace

constinit const Kernels avx2Kernels = KernelTemplates<Avx2>::table();
} // namespace k47::simd
