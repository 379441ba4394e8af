#pragma once
#include <cstdint>

#include "painting/stamp.h"

namespace velmora {

// One stamp's footprint laid row by row on a 16-bit gathering plane, clipped to its width.
struct CoverageRows {
    std::uint16_t* plane;
    int width;  // of the plane
    const Stamp::Footprint* footprint;
    int footprintWidth;
    int x, y;    // the footprint's top-left pixel on the plane
    int n0, n1;  // its rows that land on the plane
};

// How rows are laid: plain loops (built for AVX2 as well), or with AVX-512 where the processor has
// it. Both give the same plane.
enum class RowLanes { plain, avx512 };
RowLanes widestRowLanes();

// Coverage grows by a × (1 − coverage), in 1/65535 steps.
void coverRows(const CoverageRows& rows, RowLanes lanes = widestRowLanes());
// Alpha is summed in 1/4096 steps (a >> 4), saturating.
void addRows(const CoverageRows& rows, RowLanes lanes = widestRowLanes());

}  // namespace velmora
