#include "painting/coverage_rows.h"

#include <immintrin.h>

#include <algorithm>

namespace velmora {

namespace {

constexpr std::uint32_t kOne = 65535;

// Row n's alphas that land on the plane: [m0, m1) in footprint pixels, none when m0 >= m1.
// Most stamps lie wholly inside, and then a row is laid as it is.
struct RowClip {
    const CoverageRows& r;
    bool inside = r.x >= 0 && r.x + r.footprintWidth <= r.width;
    inline __attribute__((always_inline)) void operator()(int n, int& m0, int& m1) const {
        m0 = r.footprint->begin[n];
        m1 = r.footprint->end[n];
        if (inside) return;
        m0 = std::max(m0, -r.x);
        m1 = std::min(m1, r.width - r.x);
    }
};

// Plain element-wise 16-bit arithmetic (a high-half multiply, a saturating add) that the
// compiler turns into vector instructions, built for AVX2 too and picked at run time.
template <bool kAdd>
inline __attribute__((always_inline)) void layPlain(const CoverageRows& r) {
    const RowClip clip{r};
    const std::uint16_t* alpha = r.footprint->alpha.data();
    for (int n = r.n0, m0, m1; n < r.n1; ++n) {
        clip(n, m0, m1);
        const std::uint16_t* __restrict from = alpha + static_cast<std::size_t>(n) * r.footprintWidth;
        std::uint16_t* __restrict to = r.plane + static_cast<std::size_t>(r.y + n) * r.width + r.x;
        for (int m = m0; m < m1; ++m)
            if constexpr (kAdd) to[m] = static_cast<std::uint16_t>(std::min<std::uint32_t>(kOne, std::uint32_t{to[m]} + (from[m] >> 4)));
            else to[m] = static_cast<std::uint16_t>(to[m] + ((std::uint32_t{from[m]} * static_cast<std::uint16_t>(kOne - to[m])) >> 16));
    }
}

// Each mode is its own function (clang cannot clone templates).
__attribute__((target_clones("avx2", "default"))) void coverPlain(const CoverageRows& r) { layPlain<false>(r); }
__attribute__((target_clones("avx2", "default"))) void addPlain(const CoverageRows& r) { layPlain<true>(r); }

// With AVX-512 a row of a 64 px stamp takes two 32-lane steps, the last one masked, where the
// plain loop ends in up to 15 single pixels. The arithmetic is the plain loop's: 65535 − c is ~c.
#define VELMORA_AVX512 __attribute__((target("avx512f,avx512bw,bmi2")))

template <bool kAdd>
VELMORA_AVX512 inline __attribute__((always_inline)) __m512i layStep(__m512i a, __m512i c) {
    if constexpr (kAdd) return _mm512_adds_epu16(c, _mm512_srli_epi16(a, 4));
    else return _mm512_add_epi16(c, _mm512_mulhi_epu16(a, _mm512_xor_si512(c, _mm512_set1_epi16(-1))));
}

template <bool kAdd>
VELMORA_AVX512 inline __attribute__((always_inline)) void layAvx512(const CoverageRows& r) {
    const RowClip clip{r};
    const std::uint16_t* alpha = r.footprint->alpha.data();
    for (int n = r.n0, m0, m1; n < r.n1; ++n) {
        clip(n, m0, m1);
        const std::uint16_t* from = alpha + static_cast<std::size_t>(n) * r.footprintWidth;
        std::uint16_t* to = r.plane + static_cast<std::size_t>(r.y + n) * r.width + r.x;
        int m = m0;
        for (; m + 32 <= m1; m += 32)
            _mm512_storeu_si512(to + m, layStep<kAdd>(_mm512_loadu_si512(from + m), _mm512_loadu_si512(to + m)));
        if (m >= m1) continue;
        const __mmask32 lanes = _bzhi_u32(~0u, static_cast<unsigned>(m1 - m));
        _mm512_mask_storeu_epi16(to + m, lanes,
                                 layStep<kAdd>(_mm512_maskz_loadu_epi16(lanes, from + m), _mm512_maskz_loadu_epi16(lanes, to + m)));
    }
}

VELMORA_AVX512 void coverAvx512(const CoverageRows& r) { layAvx512<false>(r); }
VELMORA_AVX512 void addAvx512(const CoverageRows& r) { layAvx512<true>(r); }

}  // namespace

RowLanes widestRowLanes() {
    return __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("bmi2") ? RowLanes::avx512 : RowLanes::plain;
}

void coverRows(const CoverageRows& rows, RowLanes lanes) {
    if (lanes == RowLanes::avx512) coverAvx512(rows);
    else coverPlain(rows);
}

void addRows(const CoverageRows& rows, RowLanes lanes) {
    if (lanes == RowLanes::avx512) addAvx512(rows);
    else addPlain(rows);
}

}  // namespace velmora
