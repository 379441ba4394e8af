#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/render/svg_render.h"
#include "scratch_folder.h"

namespace velmora {
namespace {

// A sliced image measures its border in the size its SVG declares, read as its scene loads: the
// root's own width and height are read straight from the file, anything else is left to librsvg.
TEST(SvgSizeTest, TheRootDeclaresItsSizeHoweverItIsWritten) {
    ScratchFolder folder;
    const std::string shape = R"(<rect width="10" height="10" fill="#EC407A"/></svg>)";
    const struct {
        const char* what;
        std::string text;
        bool sized;
        double width, height;
    } cases[] = {
        {"plain numbers", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 330 180" width="330" height="180">)", true, 330, 180},
        {"pixels, after an XML declaration", R"(<?xml version="1.0"?>
<svg xmlns="http://www.w3.org/2000/svg" width="12.5px"
     height="40px">)", true, 12.5, 40},
        {"other attributes ending in width", R"(<svg xmlns="http://www.w3.org/2000/svg" stroke-width="3" data-height="9" width="64" height="32">)", true, 64, 32},
        {"single quotes", R"(<svg xmlns='http://www.w3.org/2000/svg' width='64' height='32'>)", true, 64, 32},
        {"a comment naming another size first", R"(<!-- <svg width="1" height="1"> --><svg xmlns="http://www.w3.org/2000/svg" width="50" height="20">)", true, 50, 20},
        {"no size", R"(<svg xmlns="http://www.w3.org/2000/svg">)", false, 0, 0},
    };
    for (const auto& c : cases) {
        const auto file = folder.path() / "shape.svg";
        std::ofstream(file, std::ios::trunc) << c.text << shape;
        double w = 0, h = 0;
        EXPECT_EQ(svgFileSize(file, w, h), c.sized) << c.what;
        if (!c.sized) continue;
        EXPECT_DOUBLE_EQ(w, c.width) << c.what;
        EXPECT_DOUBLE_EQ(h, c.height) << c.what;
    }
    double w = 0, h = 0;
    EXPECT_FALSE(svgFileSize(folder.path() / "missing.svg", w, h));
}

}  // namespace
}  // namespace velmora
