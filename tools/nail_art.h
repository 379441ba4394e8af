#pragma once
#include <filesystem>
#include <functional>
#include <string>

namespace velmora {

// Draws one SVG document into a PNG; false when it cannot.
using SvgDrawer = std::function<bool(const std::string& svg, const std::filesystem::path& png)>;

// Writes the nail studio's art under `out`: for each of the four nail shapes the bare nails, their
// shading, and every paint and pattern as an item picture and as the five nails it paints on the
// hand; the beads as one picture each and as the five beads they set on the nails; and the foot's
// toenails in every paint, pattern and bead. Each is composed as SVG from the shapes and motifs
// below, fitted to the nails of the hand and the foot the spas draw.
bool drawNailArt(const std::filesystem::path& out, const SvgDrawer& draw);

}  // namespace velmora
