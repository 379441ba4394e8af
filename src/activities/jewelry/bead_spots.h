#pragma once
#include <array>
#include <string_view>

namespace velmora::jewelry {

// Which bead a spot takes: the one of the chosen kind, or one of the two fixed shapes.
enum class From { Current, Round, Faceted };

// Where a bead copy lands in "Beads_container" and the scale it grows to.
struct Landing {
    float scale, x, y;
};

// One bead spot of the jewelry table: the operation that fills it, its guard (0 is `helper`,
// n is `helperN`), the template its copy comes from and where the copy lands. A spot that two
// kinds share lands a round copy ("Beads1(Clone)") at `round` and a faceted one ("Beads2(Clone)")
// at `faceted`; a spot of one kind has the same landing for any copy (`byShape` false).
struct Spot {
    const char* op;
    int guard;
    From from;
    bool byShape;
    Landing round, faceted;
};

// The earrings' spot has a guard of its own (13): it once shared the bracelet's second one
// (`helper9`), so a bead on either blocked the other.
inline constexpr std::array<Spot, 23> kSpots = {{
    {"Beads1", 0, From::Current, true, {0.5f, 0.018f, 0.165f}, {0.5f, 0.674f, 0.58f}},
    {"Beads2", 1, From::Current, true, {0.5f, -1.917f, 0.206f}, {0.6f, 0.131f, -0.389f}},
    {"Beads3", 2, From::Current, true, {0.4f, -1.778f, 1.389f}, {0.7f, -0.746f, -0.774f}},
    {"Beads4", 3, From::Current, true, {0.4f, -0.13f, 1.423f}, {0.7f, -0.994f, -0.774f}},
    {"Beads5", 4, From::Current, true, {0.7f, -0.912f, 0.092f}, {0.6f, -1.874f, -0.382f}},
    {"Beads6", 5, From::Current, true, {0.2f, 0.147f, 1.238f}, {0.5f, -2.417f, 0.575f}},
    {"EBeads", 13, From::Current, true, {0.6f, -1.056f, -0.153f}, {1.85f, -1.049f, -0.895f}},
    {"Beads7", 6, From::Current, false, {0.3f, -0.901f, 0.576f}, {0.3f, -0.901f, 0.576f}},
    {"Beads8", 7, From::Current, false, {0.2f, -2.045f, 1.286f}, {0.2f, -2.045f, 1.286f}},
    {"BBeads", 8, From::Current, false, {0.35f, -1.235f, -0.281f}, {0.35f, -1.235f, -0.281f}},
    {"BBeads1", 9, From::Current, false, {0.35f, -1.513f, -0.332f}, {0.35f, -1.513f, -0.332f}},
    {"BBeads2", 10, From::Current, false, {0.35f, -0.867f, -0.293f}, {0.35f, -0.867f, -0.293f}},
    {"BBeads3", 11, From::Current, false, {0.35f, -0.951f, -0.145f}, {0.35f, -0.951f, -0.145f}},
    {"BBead4", 12, From::Current, false, {0.35f, -1.341f, -0.132f}, {0.35f, -1.341f, -0.132f}},
    {"NBeads1", 0, From::Faceted, false, {0.5f, 0.277f, 0.769f}, {0.5f, 0.277f, 0.769f}},
    {"NBeads2", 1, From::Faceted, false, {1, -0.092f, 0.3f}, {1, -0.092f, 0.3f}},
    {"NBeads3", 2, From::Round, false, {0.8f, -0.86f, 0.041f}, {0.8f, -0.86f, 0.041f}},
    {"NBeads4", 3, From::Faceted, false, {0.35f, -1.324f, 0.056f}, {0.35f, -1.324f, 0.056f}},
    {"NBeads5", 4, From::Round, false, {0.4f, -1.795f, 0.423f}, {0.4f, -1.795f, 0.423f}},
    {"NBeads6", 5, From::Faceted, false, {0.45f, -2.014f, 0.682f}, {0.45f, -2.014f, 0.682f}},
    {"NBeads7", 6, From::Faceted, false, {0.8f, -1.634f, 0.819f}, {0.8f, -1.634f, 0.819f}},
    {"NBeads8", 7, From::Round, false, {0.8f, -0.864f, 0.6f}, {0.8f, -0.864f, 0.6f}},
    {"NBeads9", 8, From::Faceted, false, {0.8f, -0.124f, 0.882f}, {0.8f, -0.124f, 0.882f}},
}};
inline constexpr int kGuards = 14;

constexpr const Spot* spotNamed(std::string_view op) {
    for (const Spot& s : kSpots)
        if (op == s.op) return &s;
    return nullptr;
}

// What a bead tool fills on which piece: while the row's spot is unguarded and the tool stands
// over its slot, the spot's operation runs. `id` and `piece` are the chosen piece's (a null piece
// is any piece of that id). Tried in this order on every movement.
struct BeadRow {
    const char* tool;
    int id;
    const char* piece;
    const char* slot;
    const char* op;
};
inline constexpr std::array<BeadRow, 30> kBeadRows = {{
    {"Beads1", 1, "Neckalce", "rect1", "Beads1"},
    {"Beads1", 1, "Neckalce", "rect2", "Beads2"},
    {"Beads1", 1, "Neckalce", "rect3", "Beads3"},
    {"Beads1", 1, "Neckalce", "rect4", "Beads4"},
    {"Beads1", 1, "Neckalce", "rect5", "Beads5"},
    {"Beads1", 1, "Neckalce", "rect6", "Beads6"},
    {"Beads1", 1, "Neckalce", "rect7", "Beads7"},
    {"Beads1", 1, "Neckalce", "rect8", "Beads8"},
    {"Beads1", 1, "Bracelet", "rect9", "BBeads"},
    {"Beads1", 1, "Earing", "rect10", "EBeads"},
    {"Beads1", 3, nullptr, "rect1", "NBeads1"},
    {"Beads1", 3, nullptr, "rect2", "NBeads2"},
    {"Beads1", 3, nullptr, "rect7", "NBeads7"},
    {"Beads1", 3, nullptr, "rect9", "NBeads9"},
    {"Beads1", 3, nullptr, "rect6", "NBeads6"},
    {"Beads2", 2, "Neckalce", "rect1", "Beads1"},
    {"Beads2", 2, "Neckalce", "rect2", "Beads2"},
    {"Beads2", 2, "Neckalce", "rect3", "Beads3"},
    {"Beads2", 2, "Neckalce", "rect4", "Beads4"},
    {"Beads2", 2, "Neckalce", "rect5", "Beads5"},
    {"Beads2", 2, "Neckalce", "rect6", "Beads6"},
    {"Beads2", 2, "Bracelet", "rect9", "BBeads"},
    {"Beads2", 2, "Bracelet", "rect10", "BBeads1"},
    {"Beads2", 2, "Bracelet", "rect11", "BBeads2"},
    {"Beads2", 2, "Bracelet", "rect12", "BBeads3"},
    {"Beads2", 2, "Bracelet", "rect13", "BBead4"},
    {"Beads2", 2, "Earing", "rect10", "EBeads"},
    {"Beads2", 3, nullptr, "rect3", "NBeads3"},
    {"Beads2", 3, nullptr, "rect5", "NBeads5"},
    {"Beads2", 3, nullptr, "rect8", "NBeads8"},
}};

// Whether `row` serves the piece of `id` named `piece`.
constexpr bool serves(const BeadRow& row, int id, std::string_view piece) {
    return row.id == id && (!row.piece || piece == row.piece);
}

}  // namespace velmora::jewelry
