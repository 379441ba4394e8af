#include <gtest/gtest.h>

#include <vector>

#include "painting/coverage_rows.h"
#include "painting/soft_brush.h"

namespace velmora {
namespace {

// The AVX-512 rows and the plain loops lay the same plane, cut at every edge and over a plane
// that is already part covered or near full; the plain loops are what machines without AVX-512 run.
TEST(CoverageRows, EveryWayOfLayingGivesTheSamePlane) {
    if (widestRowLanes() != RowLanes::avx512) GTEST_SKIP() << "this processor has no AVX-512";
    auto pen = makeSoftBrush(70);
    const Stamp stamp(*pen, 70, 70, Color(1, 1, 1), 0.8f, 0.f);
    const int width = 150, height = 110, fw = stamp.width() + 1, fh = stamp.height() + 1;
    struct Place {
        int x, y, qx, qy;
    };
    const Place places[] = {{40, 20, 0, 0}, {-30, 10, 5, 11}, {110, -25, 15, 3}, {-50, 70, 8, 8}, {130, 90, 1, 15}, {2, 2, 7, 0}};
    for (bool add : {false, true}) {
        std::vector<std::uint16_t> start(static_cast<std::size_t>(width) * height);
        for (std::size_t i = 0; i < start.size(); ++i) start[i] = static_cast<std::uint16_t>(i * 7919 % 65536);
        std::vector<std::uint16_t> plain = start, wide = start;
        for (const Place& p : places) {
            const int n0 = std::max(0, -p.y), n1 = std::min(fh, height - p.y);
            const Stamp::Footprint* f = &stamp.footprint(p.qx, p.qy);
            const CoverageRows plainRows{plain.data(), width, f, fw, p.x, p.y, n0, n1};
            const CoverageRows wideRows{wide.data(), width, f, fw, p.x, p.y, n0, n1};
            if (add) addRows(plainRows, RowLanes::plain), addRows(wideRows, RowLanes::avx512);
            else coverRows(plainRows, RowLanes::plain), coverRows(wideRows, RowLanes::avx512);
        }
        EXPECT_NE(plain, start);
        EXPECT_EQ(plain, wide) << (add ? "adding" : "covering");
    }
}

}  // namespace
}  // namespace velmora
