/*
 * Builds SVG documents as strings out of constant tables and hands each one to the caller's drawer
 * with the path of its PNG. drawNailArt walks the tables; fiveNails and icon take the markup of
 * one nail from nailBody, move it onto the picture with place, add the gradients of defsFor and
 * wrap it all in doc. A picture holds one layer on an empty ground, except that a pattern's icon
 * has a shaded nail beneath. Markup and gradients meet only through ids such as shade, paint, bead
 * and ombre, which must be spelled alike in both.
 */
#include "nail_art.h"

#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace velmora {

namespace {

namespace fs = std::filesystem;

// A nail is drawn in a 96 x 112 box, tip up, and placed on a nail bed of the hand or the foot.
constexpr double kBoxW = 96, kBoxH = 112;

struct Shape {
    const char* name;
    const char* path;
};
// The order counts: drawNailArt numbers its output folders by position, so Square gets 1 and
// Stiletto 4, and it takes the entry at index 1, Round, for the hand's base coat. The names become
// file names. Stiletto's tip reaches y = -8, above the box, so art that must cover a whole nail
// has to start higher than 0.
constexpr std::array<Shape, 4> kShapes{{
    {"Square", "M20 22 Q20 14 28 14 L68 14 Q76 14 76 22 L76 84 C76 98 64 104 48 104 C32 104 20 98 20 84 Z"},
    {"Round", "M20 44 C20 8 76 8 76 44 L76 84 C76 98 64 104 48 104 C32 104 20 98 20 84 Z"},
    {"Almond", "M20 52 C20 26 38 6 48 2 C58 6 76 26 76 52 L76 84 C76 98 64 104 48 104 C32 104 20 98 20 84 Z"},
    {"Stiletto", "M22 60 C24 38 42 12 48 -8 C54 12 72 38 74 60 L76 84 C76 98 64 104 48 104 C32 104 20 98 22 84 Z"},
}};
// The toenails keep the foot's own rounded shape.
constexpr const char* kToePath = "M16 46 C16 10 80 10 80 46 L80 80 Q48 104 16 80 Z";

// Where each nail sits on its picture: centre, turn (degrees, counter-clockwise) and scale.
struct Bed {
    double x, y, turn, scale;
};
// The hand spa's hand (940 x 920), nails from the thumb's side of the picture to the little finger.
constexpr std::array<Bed, 5> kHandBeds{{
    {647.6, 141.6, -7.7, 0.96}, {829.9, 493.7, -35.2, 1.11}, {291.2, 105.7, 7.5, 0.94}, {480, 79, 0, 1.0}, {99, 331.2, 28.3, 0.83}}};
// The size of the hand pictures as well as the space the bed centres are measured in, so a new
// size needs new beds.
constexpr double kHandW = 940, kHandH = 920;
// The foot spa's foot (640 x 960), big toe to little toe.
constexpr std::array<Bed, 5> kFootBeds{{
    {175, 104, 0, 1.0}, {300, 100, 0, 0.64}, {400, 136, 0, 0.58}, {485, 191, 0, 0.5}, {560, 264, 0, 0.44}}};
constexpr double kFootW = 640, kFootH = 960;

struct Paint {
    const char* name;
    const char* light;
    const char* deep;
};
constexpr std::array<Paint, 6> kPaints{{{"Rose", "#F48FB1", "#EC407A"},
                                        {"Lilac", "#E1BEE7", "#AB47BC"},
                                        {"Gold", "#FFE082", "#FFB300"},
                                        {"Coral", "#FFAB91", "#F4511E"},
                                        {"Sky", "#B3E5FC", "#29B6F6"},
                                        {"Mint", "#C8E6C9", "#43A047"}}};

// A pattern is drawn over the paint, clipped to the nail; `art` is in the nail's box.
struct Pattern {
    const char* name;
    const char* art;
};
// French and Ombre start at y = -10 to reach past the longest tip at -8, and Ombre runs on to 114,
// below the nail's lower edge at 104. The raw strings carry the delimiter s because Ombre's
// url(#ombre) is followed by a quote, and that pair would end a plain raw string early.
constexpr std::array<Pattern, 6> kPatterns{{
    {"French", R"s(<path d="M0 -10 H96 V40 Q48 54 0 40 Z" fill="#FFFFFF"/>)s"},
    {"Dots", R"s(<g fill="#FFFFFF"><circle cx="34" cy="34" r="7"/><circle cx="62" cy="48" r="7"/><circle cx="36" cy="70" r="7"/><circle cx="64" cy="86" r="6"/><circle cx="50" cy="14" r="6"/></g>)s"},
    {"Stripes", R"s(<g stroke="#4A148C" stroke-width="7" opacity="0.85"><line x1="0" y1="30" x2="96" y2="4"/><line x1="0" y1="62" x2="96" y2="36"/><line x1="0" y1="94" x2="96" y2="68"/></g>)s"},
    {"Hearts", R"s(<g fill="#D81B60"><path d="M48 46 C36 32 22 44 34 56 L48 70 L62 56 C74 44 60 32 48 46 Z"/><path d="M48 82 C43 76 36 81 41 87 L48 94 L55 87 C60 81 53 76 48 82 Z"/></g>)s"},
    {"Stars", R"s(<g fill="#FFC107" stroke="#FFFFFF" stroke-width="2"><path d="M48 24 L54 40 L71 40 L57 50 L62 66 L48 56 L34 66 L39 50 L25 40 L42 40 Z"/><path d="M64 76 L67 84 L75 84 L69 89 L71 97 L64 92 L57 97 L59 89 L53 84 L61 84 Z"/></g>)s"},
    {"Ombre", R"s(<rect x="0" y="-10" width="96" height="124" fill="url(#ombre)"/>)s"},
}};

struct Bead {
    const char* name;
    const char* light;
    const char* deep;
    bool heart;
};
constexpr std::array<Bead, 6> kBeads{{{"Pearl", "#FFFFFF", "#E0D6E6", false},
                                      {"Ruby", "#FF8A80", "#C62828", false},
                                      {"Sapphire", "#82B1FF", "#1E3FA8", false},
                                      {"Emerald", "#B9F6CA", "#1B8A4C", false},
                                      {"Gold_stud", "#FFF3C4", "#E0A000", false},
                                      {"Heart_gem", "#FF80AB", "#C2185B", true}}};

std::string num(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.1f", v);
    return b;
}

// The viewBox and the size are the same numbers, so one SVG unit is one pixel and table
// coordinates can be used as they are. Gradients go into defs, where they draw nothing until a
// fill names them.
std::string doc(double w, double h, const std::string& defs, const std::string& body) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + num(w) + " " + num(h) + "\" width=\"" + num(w) +
           "\" height=\"" + num(h) + "\"><defs>" + defs + "</defs>" + body + "</svg>";
}

// The end points are fractions of the box around the filled path, not pixels, so one definition
// serves all five nails whatever their scale. The light colour is at the tip and the deep one at
// the bottom, leaning a little to the right.
std::string gradients(const char* id, const char* light, const char* deep) {
    return std::string("<linearGradient id=\"") + id + "\" x1=\"0\" y1=\"0\" x2=\"0.4\" y2=\"1\"><stop offset=\"0\" stop-color=\"" +
           light + "\"/><stop offset=\"1\" stop-color=\"" + deep + "\"/></linearGradient>";
}

// Opaque at the top and fully transparent at the bottom, so what lies under the pattern shows
// through towards the base of the nail.
constexpr const char* kOmbre =
    "<linearGradient id=\"ombre\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" stop-color=\"#7E57C2\"/>"
    "<stop offset=\"1\" stop-color=\"#F8BBD0\" stop-opacity=\"0\"/></linearGradient>";

// What a layer draws on one nail, in the nail's box.
enum class Layer { Bare, Shade, Base, Paint, Pattern, Bead };

// The item is an index into the table of the layer: kPaints, kPatterns or kBeads. It is not
// range-checked, so callers keep it below that table's size; Bare, Shade and Base ignore it. Bead
// ignores the outline, since a gem sits at the same spot of the box on every shape.
std::string nailBody(Layer layer, const std::string& outline, int item, int clipId) {
    const std::string clip = "clip" + std::to_string(clipId);
    const std::string shine = "<path d=\"M30 30 Q32 22 40 20 L40 70 Q32 66 30 60 Z\" fill=\"#FFFFFF\" opacity=\"0.45\"/>";
    switch (layer) {
        case Layer::Bare:
            return "<path d=\"" + outline + "\" fill=\"#FBE3E8\" stroke=\"#E8AFC0\" stroke-width=\"3\"/>";
        case Layer::Shade:
            return "<path d=\"" + outline + "\" fill=\"url(#shade)\" stroke=\"#F3A6BE\" stroke-width=\"3\"/>" + shine;
        case Layer::Base:
            return "<path d=\"" + outline + "\" fill=\"#FFFFFF\" opacity=\"0.8\"/>";
        case Layer::Paint:
            return "<path d=\"" + outline + "\" fill=\"url(#paint)\" stroke=\"" + kPaints[item].deep + "\" stroke-width=\"3\"/>" + shine;
        case Layer::Pattern:
            // The clip path travels with the nail's own markup, so it is moved, turned and scaled
            // together with the art it cuts. Its id has to be unique within one document, which is
            // why the caller passes a number.
            return "<clipPath id=\"" + clip + "\"><path d=\"" + outline + "\"/></clipPath><g clip-path=\"url(#" + clip + ")\">" +
                   kPatterns[item].art + "</g>";
        case Layer::Bead: {
            const Bead& b = kBeads[item];
            const std::string gem = b.heart ? "<path d=\"M48 52 C38 40 24 50 34 62 L48 76 L62 62 C72 50 58 40 48 52 Z\" fill=\"url(#bead)\" stroke=\"" +
                                                  std::string(b.deep) + "\" stroke-width=\"2\"/>"
                                            : "<circle cx=\"48\" cy=\"60\" r=\"15\" fill=\"url(#bead)\" stroke=\"" + std::string(b.deep) +
                                                  "\" stroke-width=\"2\"/>";
            // The glint at (43, 55) lies close to the light centre of the bead gradient: on the
            // round gem, whose box spans 33 to 63 and 45 to 75, that centre falls at (43.5, 54).
            return gem + "<circle cx=\"43\" cy=\"55\" r=\"4.5\" fill=\"#FFFFFF\" opacity=\"0.9\"/>";
        }
    }
    // Reached only by a value outside the enumerators, as every case above returns.
    return {};
}

std::string defsFor(Layer layer, int item) {
    // The shade gradient goes into every document, used or not, because a pattern's icon draws a
    // shaded nail under a layer that is not Shade.
    std::string d = gradients("shade", "#FFF1F5", "#F8BBD0");
    if (layer == Layer::Paint) d += gradients("paint", kPaints[item].light, kPaints[item].deep);
    if (layer == Layer::Pattern) d += kOmbre;
    if (layer == Layer::Bead) d += "<radialGradient id=\"bead\" cx=\"0.35\" cy=\"0.3\" r=\"0.8\"><stop offset=\"0\" stop-color=\"" +
                                   std::string(kBeads[item].light) + "\"/><stop offset=\"1\" stop-color=\"" + kBeads[item].deep +
                                   "\"/></radialGradient>";
    return d;
}

// SVG applies the list from right to left: the middle of the box, (48, 56), goes to the origin, is
// scaled and turned there, and then lands on the bed's centre. Another order would swing the nail
// away from its bed. The turn is negated because SVG turns clockwise for positive angles: -7.7 in
// the table is written as rotate(7.7) and leans the nail to the right.
std::string place(const Bed& bed, const std::string& body) {
    return "<g transform=\"translate(" + num(bed.x) + " " + num(bed.y) + ") rotate(" + num(-bed.turn) + ") scale(" +
           num(bed.scale) + ") translate(" + num(-kBoxW / 2) + " " + num(-kBoxH / 2) + ")\">" + body + "</g>";
}

// The five nails of a hand or a foot in one picture the size of the hand or the foot.
template <std::size_t N>
std::string fiveNails(Layer layer, const std::string& outline, int item, const std::array<Bed, N>& beds, double w, double h) {
    std::string body;
    int clip = 0;
    // The counter gives the nails of one picture the clip ids clip0 to clip4.
    for (const Bed& bed : beds) body += place(bed, nailBody(layer, outline, item, clip++));
    return doc(w, h, defsFor(layer, item), body);
}

// One nail, large, for a panel button.
std::string icon(Layer layer, const std::string& outline, int item) {
    // A pattern alone would leave a button without a nail, so a shaded one is laid down first. It
    // takes number 0 and the pattern 1, which keeps the ids apart.
    std::string body = layer == Layer::Pattern ? nailBody(Layer::Shade, outline, item, 0) : "";
    body += nailBody(layer, outline, item, 1);
    // A bead fills its button; a nail stands in it whole.
    const Bed big = layer == Layer::Bead ? Bed{96, 80, 0, 4} : Bed{96, 100, 0, 1.5};
    // At scale 1.5 the box covers 24 to 168 across and 16 to 184 down, and Stiletto's tip comes to
    // y = 4, still inside 192. At scale 4 the round gem, 4 units below the middle of the box,
    // lands at 80 + 16 = 96, the exact centre, with a radius of 60.
    return doc(192, 192, defsFor(layer, item), place(big, body));
}

}  // namespace

bool drawNailArt(const fs::path& out, const SvgDrawer& draw) {
    bool ok = true;
    // The drawer is called before ok is looked at, so one failure does not stop the remaining
    // pictures, yet the final result stays false. Swapping the operands would skip everything
    // after the first failure.
    auto put = [&](const std::string& svg, const std::string& path) { ok = draw(svg, out / (path + ".png")) && ok; };
    for (std::size_t s = 0; s < kShapes.size(); ++s) {
        const Shape& shape = kShapes[s];
        // Folder numbers start at 1, so the first shape's paints go to Nailpaint1.
        const std::string k = std::to_string(s + 1);
        put(fiveNails(Layer::Bare, shape.path, 0, kHandBeds, kHandW, kHandH), std::string("Nailart/Shape/") + shape.name);
        put(icon(Layer::Bare, shape.path, 0), std::string("Nailart/Shape_icon/") + shape.name);
        put(fiveNails(Layer::Shade, shape.path, 0, kHandBeds, kHandW, kHandH), std::string("Nailart/Shades/") + shape.name);
        for (int i = 0; i < static_cast<int>(kPaints.size()); ++i) {
            put(icon(Layer::Paint, shape.path, i), "Nailpaint" + k + "_icon/" + kPaints[i].name);
            put(fiveNails(Layer::Paint, shape.path, i, kHandBeds, kHandW, kHandH), "Nailpaint" + k + "/" + kPaints[i].name);
        }
        for (int i = 0; i < static_cast<int>(kPatterns.size()); ++i) {
            put(icon(Layer::Pattern, shape.path, i), "pattern" + k + "_icon/" + kPatterns[i].name);
            put(fiveNails(Layer::Pattern, shape.path, i, kHandBeds, kHandW, kHandH), "Pattern" + k + "/" + kPatterns[i].name);
        }
        for (int i = 0; i < static_cast<int>(kBeads.size()); ++i)
            put(fiveNails(Layer::Bead, shape.path, i, kHandBeds, kHandW, kHandH), "Beads" + k + "/" + kBeads[i].name);
    }
    // One set of bead icons serves all shapes; the outline passed here has no effect on a bead.
    for (int i = 0; i < static_cast<int>(kBeads.size()); ++i) put(icon(Layer::Bead, kShapes[1].path, i), std::string("Beadsicon/") + kBeads[i].name);
    put(fiveNails(Layer::Base, kShapes[1].path, 0, kHandBeds, kHandW, kHandH), "Nailart/Basecoat");
    // The foot's toenails.
    put(fiveNails(Layer::Base, kToePath, 0, kFootBeds, kFootW, kFootH), "Footart/Basecoat");
    // The foot has a single outline, so its folders carry no shape number, and it gets no icons of
    // its own.
    put(fiveNails(Layer::Shade, kToePath, 0, kFootBeds, kFootW, kFootH), "Footart/Shades");
    for (int i = 0; i < static_cast<int>(kPaints.size()); ++i)
        put(fiveNails(Layer::Paint, kToePath, i, kFootBeds, kFootW, kFootH), std::string("Footart/Paint/") + kPaints[i].name);
    for (int i = 0; i < static_cast<int>(kPatterns.size()); ++i)
        put(fiveNails(Layer::Pattern, kToePath, i, kFootBeds, kFootW, kFootH), std::string("Footart/Pattern/") + kPatterns[i].name);
    for (int i = 0; i < static_cast<int>(kBeads.size()); ++i)
        put(fiveNails(Layer::Bead, kToePath, i, kFootBeds, kFootW, kFootH), std::string("Footart/Beads/") + kBeads[i].name);
    return ok;
}

}  // namespace velmora
