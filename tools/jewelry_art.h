#pragma once
#include <filesystem>

#include "nail_art.h"

namespace velmora {

// A piece of the jewelry table, as the scene lays it out: its picture covers the box (x0, y0) to
// (x1, y1) of its work area, whose units are those of the bead spots, shown `scale` world units a
// unit.
struct PieceFrame {
    const char* name;
    float scale, x0, y0, x1, y1;
};

// Writes the jewelry table's nine pieces under `out`/Jewelry: the necklace, the bracelet and the
// earring of each of the three kinds, each a chain, band or hook passing through the bead spots of
// activities/jewelry/bead_spots.h, so that every bead lands on its piece; and each on a square
// card for the piece panel ("_card").
bool drawJewelryArt(const std::filesystem::path& out, const SvgDrawer& draw);

}  // namespace velmora
