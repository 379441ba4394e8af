#include "jewelry_art.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "activities/jewelry/bead_spots.h"

namespace velmora {

namespace {

struct P {
    double x, y;
};

// A spot's landing: the round bead's place, or the faceted one's.
P spot(const char* op, bool faceted = false) {
    const jewelry::Spot* s = jewelry::spotNamed(op);
    const jewelry::Landing& l = faceted ? s->faceted : s->round;
    return {l.x, l.y};
}

std::string num(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.3f", v);
    return b;
}

// A smooth line through the points (Catmull-Rom as cubic Beziers), y up.
std::string through(const std::vector<P>& pts) {
    std::string d = "M" + num(pts[0].x) + " " + num(-pts[0].y);
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        const P a = pts[i ? i - 1 : 0], b = pts[i], c = pts[i + 1], e = pts[i + 2 < pts.size() ? i + 2 : i + 1];
        const P c1{b.x + (c.x - a.x) / 6, b.y + (c.y - a.y) / 6}, c2{c.x - (e.x - b.x) / 6, c.y - (e.y - b.y) / 6};
        d += " C" + num(c1.x) + " " + num(-c1.y) + " " + num(c2.x) + " " + num(-c2.y) + " " + num(c.x) + " " + num(-c.y);
    }
    return d;
}

// A gold chain: a dark edge, the links and their shine.
std::string chain(const std::vector<P>& pts, double width) {
    const std::string d = through(pts);
    return "<path d=\"" + d + "\" fill=\"none\" stroke=\"#B8860B\" stroke-width=\"" + num(width * 1.5) +
           "\" stroke-linecap=\"round\"/>" + "<path d=\"" + d + "\" fill=\"none\" stroke=\"#FFC107\" stroke-width=\"" +
           num(width) + "\" stroke-linecap=\"round\" stroke-dasharray=\"" + num(width * 1.6) + " " + num(width * 0.5) +
           "\"/>" + "<path d=\"" + d + "\" fill=\"none\" stroke=\"#FFF8E1\" stroke-width=\"" + num(width * 0.3) +
           "\" stroke-linecap=\"round\" opacity=\"0.8\"/>";
}

// A clasp: a small gold ring at a chain's end.
std::string clasp(P at, double r) {
    return "<circle cx=\"" + num(at.x) + "\" cy=\"" + num(-at.y) + "\" r=\"" + num(r) +
           "\" fill=\"none\" stroke=\"#B8860B\" stroke-width=\"" + num(r * 0.55) + "\"/>";
}

// A band: a bangle's ring, gold with a rose enamel line.
std::string band(P centre, double rx, double ry, double width) {
    const std::string e = "<ellipse cx=\"" + num(centre.x) + "\" cy=\"" + num(-centre.y) + "\" rx=\"" + num(rx) +
                          "\" ry=\"" + num(ry) + "\" fill=\"none\" ";
    return e + "stroke=\"#B8860B\" stroke-width=\"" + num(width * 1.3) + "\"/>" + e + "stroke=\"#FFC107\" stroke-width=\"" +
           num(width) + "\"/>" + e + "stroke=\"#F48FB1\" stroke-width=\"" + num(width * 0.25) + "\"/>";
}

// An ear hook: a gold hook opening to the left, its foot at `foot`.
std::string hook(P foot, double h) {
    const P top{foot.x, foot.y + h};
    const std::string d = "M" + num(foot.x) + " " + num(-foot.y) + " L" + num(top.x) + " " + num(-(top.y - h * 0.35)) +
                          " C" + num(top.x) + " " + num(-(top.y + h * 0.1)) + " " + num(top.x - h * 0.5) + " " +
                          num(-(top.y + h * 0.1)) + " " + num(top.x - h * 0.5) + " " + num(-(top.y - h * 0.3));
    return "<path d=\"" + d + "\" fill=\"none\" stroke=\"#B8860B\" stroke-width=\"" + num(h * 0.09) +
           "\" stroke-linecap=\"round\"/>" + "<path d=\"" + d + "\" fill=\"none\" stroke=\"#FFC107\" stroke-width=\"" +
           num(h * 0.05) + "\" stroke-linecap=\"round\"/>" + clasp(foot, h * 0.06);
}

// The two strands of the mixed pieces, through the spots of the third kind.
std::vector<P> mixLower() {
    return {{-2.3, 1.15}, spot("NBeads6"), spot("NBeads5"), spot("NBeads4"), spot("NBeads3"), spot("NBeads2"),
            spot("NBeads1"), {0.55, 1.2}};
}
std::vector<P> mixUpper() { return {{-2.15, 1.1}, spot("NBeads7"), spot("NBeads8"), spot("NBeads9"), {0.4, 1.15}}; }

struct Piece {
    PieceFrame frame;
    std::string art;  // in spot units, y down (the SVG's)
};

std::vector<Piece> pieces() {
    std::vector<Piece> out;
    // Pearls: a horseshoe strand with an inner swag; a bangle with one pearl; a hook with a drop.
    {
        const std::vector<P> outer{{-1.55, 1.75}, spot("Beads3"), spot("Beads8"), spot("Beads2"), spot("Beads5"),
                                   spot("Beads1"), spot("Beads6"), spot("Beads4"), {-0.35, 1.78}};
        const std::vector<P> swag{spot("Beads8"), spot("Beads7"), spot("Beads6")};
        out.push_back({{"Necklace_pearls", 3.2f, -2.45f, -0.2f, 0.55f, 1.95f},
                       chain(outer, 0.05) + chain(swag, 0.035) + clasp({-1.55, 1.75}, 0.06) + clasp({-0.35, 1.78}, 0.06)});
    }
    {
        const P top = spot("BBeads");
        out.push_back({{"Bracelet_pearls", 3.6f, -2.15f, -2.0f, -0.32f, 0.05f}, band({top.x, top.y - 0.8}, 0.8, 0.8, 0.12)});
    }
    {
        const P drop = spot("EBeads");
        out.push_back({{"Earring_pearls", 4.2f, -1.7f, -0.6f, -0.41f, 1.1f},
                       chain({{drop.x, drop.y + 0.62}, {drop.x, drop.y + 0.1}}, 0.04) + hook({drop.x, drop.y + 0.62}, 0.38)});
    }
    // Crystals: a deep U; a bangle under a cluster of five; one large crystal on a hook.
    {
        const std::vector<P> u{{-2.6, 1.2}, spot("Beads6", true), spot("Beads5", true), spot("Beads4", true),
                               spot("Beads3", true), spot("Beads2", true), spot("Beads1", true), {0.85, 1.2}};
        out.push_back({{"Necklace_crystals", 2.7f, -2.85f, -1.2f, 1.1f, 1.45f},
                       chain(u, 0.055) + clasp({-2.6, 1.2}, 0.07) + clasp({0.85, 1.2}, 0.07)});
    }
    out.push_back({{"Bracelet_crystals", 3.9f, -2.1f, -1.75f, -0.28f, 0.05f}, band({-1.19, -0.88}, 0.75, 0.7, 0.12)});
    {
        const P drop = spot("EBeads", true);
        out.push_back({{"Earring_crystals", 3.5f, -1.75f, -1.5f, -0.35f, 0.5f},
                       chain({{drop.x, drop.y + 1.0}, {drop.x, drop.y + 0.4}}, 0.05) + hook({drop.x, drop.y + 1.0}, 0.42)});
    }
    // The mix: two strands, as a necklace, a charm cuff and a chandelier earring.
    out.push_back({{"Necklace_mix", 3.2f, -2.5f, -0.25f, 0.8f, 1.55f},
                   chain(mixLower(), 0.05) + chain(mixUpper(), 0.035) + clasp({-2.3, 1.15}, 0.06) + clasp({0.55, 1.2}, 0.06)});
    out.push_back({{"Bracelet_mix", 3.2f, -2.5f, -0.25f, 0.8f, 1.55f},
                   chain(mixLower(), 0.11) + chain(mixUpper(), 0.05) + clasp({-2.3, 1.15}, 0.09) + clasp({0.55, 1.2}, 0.09)});
    {
        const P hookFoot{-0.87, 1.45};
        out.push_back({{"Earring_mix", 3.2f, -2.5f, -0.25f, 0.8f, 1.85f},
                       chain({hookFoot, {-2.3, 1.15}}, 0.03) + chain({hookFoot, {0.55, 1.2}}, 0.03) + chain(mixLower(), 0.04) +
                           chain(mixUpper(), 0.03) + hook(hookFoot, 0.3)});
    }
    return out;
}

}  // namespace

// The piece's picture at the size the table shows it, and its card for the piece panel: the same
// drawing centred on a square, so that the square slot shows it unstretched.
bool drawJewelryArt(const std::filesystem::path& out, const SvgDrawer& draw) {
    constexpr int kCard = 300;
    for (const Piece& piece : pieces()) {
        const PieceFrame& f = piece.frame;
        const double w = f.x1 - f.x0, h = f.y1 - f.y0, side = std::max(w, h) * 1.08;
        const auto svg = [&](int pw, int ph, double x, double y, double vw, double vh) {
            return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(pw) + "\" height=\"" +
                   std::to_string(ph) + "\" viewBox=\"" + num(x) + " " + num(y) + " " + num(vw) + " " + num(vh) + "\">" +
                   piece.art + "</svg>";
        };
        const int pw = static_cast<int>(std::lround(w * f.scale * 100)), ph = static_cast<int>(std::lround(h * f.scale * 100));
        const std::string name = f.name;
        if (!draw(svg(pw, ph, f.x0, -f.y1, w, h), out / "Jewelry" / (name + ".png"))) return false;
        const double cx = (f.x0 + f.x1) / 2, cy = (f.y0 + f.y1) / 2;
        if (!draw(svg(kCard, kCard, cx - side / 2, -cy - side / 2, side, side), out / "Jewelry" / (name + "_card.png")))
            return false;
    }
    return true;
}

}  // namespace velmora
