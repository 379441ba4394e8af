#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "activities/cleaning/stagecleaning_drag.h"
#include "activities/jewelry/bead_spots.h"
#include "activities/jewelry/beads_drag.h"
#include "activities/jewelry/gluedrag.h"
#include "activities/jewelry/jewelry_manageclick_script.h"
#include "activities/jewelry/jewelry_selection.h"
#include "harness/harness.h"
#include "platform/input/pointer.h"
#include "platform/scene/components.h"

namespace velmora {
namespace {

// The jewelry table opened, a kind and a piece chosen, the glue at its place.
struct Table {
    Harness h;
    JewelryManageclick_script* script = nullptr;

    Table() {
        h.openScene("Jewelry");
        h.wait(0.5);
        script = h.engine().all<JewelryManageclick_script>().front();
    }
    void choose(int kind, const std::string& piece) {
        h.tap("Kind" + std::to_string(kind));
        h.frames(2);
        h.tap(piece);
        h.wait(2.5);  // the glue comes in and its spot spreads out
    }
    void glue() {
        h.rub("Neckalce_Glue", "rect1", 1.5);
        h.wait(1.4);  // the glue leaves and the bead tools slide in
    }
    float glueAlpha() { return h.resolve("rect1")->get<SpriteRenderer>()->color.a(); }
    // The bead copies on the piece, by name.
    std::map<std::string, int> beads() {
        std::map<std::string, int> out;
        for (auto& bead : h.resolve("Beads_container")->children()) ++out[bead->name];
        return out;
    }
    int beadCount() {
        int n = 0;
        for (auto& [name, count] : beads()) n += count;
        return n;
    }
};

// The glue spreads with every movement over its spot until the spot is full; full is where it
// stops, and reaching it is what ends the step, under the glue's own drag or the hall's.
TEST(Jewelry, TheGlueStopsAtFullAndReachingFullEndsTheStep) {
    struct Case {
        const char* drag;
        void (*carry)(SceneObject& glue);
        int movesToFull;
    };
    const Case cases[] = {
        {"Gluedrag", [](SceneObject&) {}, 20},
        {"Stagecleaning_Drag",
         [](SceneObject& glue) {
             glue.removeComponent(glue.get<Gluedrag>());
             glue.add<Stagecleaning_Drag>();
         },
         17},
    };
    for (const Case& c : cases) {
        Table t;
        t.choose(1, "Neckalce");
        c.carry(*t.h.resolve("Neckalce_Glue"));
        t.h.frames(1);
        ASSERT_FLOAT_EQ(t.glueAlpha(), 0) << c.drag;
        // Held at the spot's centre, then rocked a few pixels to and fro: one movement a frame.
        const Vec2 centre = t.h.screenPositionOf("rect1");
        ASSERT_TRUE(t.h.press("Neckalce_Glue")) << c.drag;
        t.h.moveTo(centre, 0.2);
        const float before = t.glueAlpha();
        const int left = static_cast<int>(std::ceil((1 - before) / (c.movesToFull == 20 ? 0.05f : 0.06f) - 1e-4f));
        EXPECT_LE(left, c.movesToFull) << c.drag;
        for (int move = 1; move <= left + 10; ++move) {
            t.h.moveTo(centre + Vec2{move % 2 ? 4.f : -4.f, 0}, 1.0 / 60);
            const float alpha = t.glueAlpha();
            EXPECT_LE(alpha, 1.f) << c.drag;
            EXPECT_EQ(t.script->NG_bool1, move >= left) << c.drag << " after move " << move << " at alpha " << alpha;
            if (move >= left) { EXPECT_FLOAT_EQ(alpha, 1) << c.drag; }
        }
        t.h.release();
        t.h.wait(1.2);
        EXPECT_TRUE(t.script->MainG_helper) << c.drag;
        EXPECT_FLOAT_EQ(t.glueAlpha(), 1) << c.drag;
        const Vec3 panel = t.h.resolve("BeadsPanel")->localPosition;
        EXPECT_NEAR(panel.x, 0, 1e-4) << c.drag;
        EXPECT_NEAR(panel.y, 0, 1e-4) << c.drag;
        EXPECT_EQ(t.h.resolve("Neckalce_Glue")->get<BoxCollider>(), nullptr) << c.drag;
        EXPECT_TRUE(t.h.visible(*t.h.resolve("Beads1"))) << c.drag;
        EXPECT_TRUE(t.h.failures().empty()) << c.drag << ": " << t.h.failures().front();
    }
}

// Stroke after stroke over every spot of a piece, each spot ends with exactly one bead, of the
// tool's shape, and the piece is done once all are set.
TEST(Jewelry, EverySpotTakesOneBeadHoweverOftenAToolPasses) {
    struct Case {
        int kind;
        const char* piece;
        const char* name;  // as the rows know it
        std::map<std::string, int> beads;
    };
    const Case cases[] = {
        {1, "Neckalce", "Neckalce", {{"Beads1(Clone)", 8}}},
        {1, "Earing", "Earing", {{"Beads1(Clone)", 1}}},
        {2, "Bracelet", "Bracelet", {{"Beads2(Clone)", 5}}},
        {2, "Earing", "Earing", {{"Beads2(Clone)", 1}}},
        {3, "Bracelet", "Bracelet", {{"Beads1(Clone)", 3}, {"Beads2(Clone)", 5}}},
    };
    for (const Case& c : cases) {
        Table t;
        t.choose(c.kind, c.piece);
        t.glue();
        for (int stroke = 0; stroke < 3; ++stroke)
            for (const jewelry::BeadRow& row : jewelry::kBeadRows)
                if (jewelry::serves(row, c.kind, c.name) && t.h.resolve(row.tool)->get<BeadsDrag>())
                    t.h.drag(row.tool, row.slot, 0.3);
        t.h.wait(1.2);
        EXPECT_EQ(t.beads(), c.beads) << c.kind << " " << c.piece;
        EXPECT_TRUE(t.script->allBeadsSet()) << c.kind << " " << c.piece;
        EXPECT_TRUE(t.h.failures().empty()) << c.kind << " " << c.piece << ": " << t.h.failures().front();
    }
}

// Each seat of every work area lies where its bead lands, so that a bead never lands beside the
// spot the tool was carried over.
TEST(Jewelry, EverySeatLiesWhereItsBeadLands) {
    Table t;
    for (const char* piece : {"Neckalce", "Bracelet", "Earing"})
        for (int kind = 1; kind <= 3; ++kind) {
            SceneObject* work = t.h.resolve("Table/Work_" + std::string(piece) + "_" + std::to_string(kind));
            ASSERT_NE(work, nullptr);
            for (const jewelry::BeadRow& row : jewelry::kBeadRows) {
                if (!jewelry::serves(row, kind, piece)) continue;
                const jewelry::Spot& spot = *jewelry::spotNamed(row.op);
                const jewelry::Landing& at = spot.byShape && kind == 2 ? spot.faceted : spot.round;
                SceneObject* seat = work->findPath(row.slot);
                ASSERT_NE(seat, nullptr) << piece << " " << kind << " " << row.slot;
                EXPECT_NEAR(seat->localPosition.x, at.x, 1e-3) << piece << " " << kind << " " << row.slot;
                EXPECT_NEAR(seat->localPosition.y, at.y, 1e-3) << piece << " " << kind << " " << row.slot;
            }
        }
}

// The first tool's release used to clear the first spot's guard, so the next stroke over it set
// a second bead there.
TEST(Jewelry, LettingGoOfTheFirstToolKeepsItsFirstSpotFilled) {
    Table t;
    t.choose(1, "Neckalce");
    t.glue();
    for (int stroke = 0; stroke < 4; ++stroke) t.h.drag("Beads1", "rect1", 0.3);
    EXPECT_TRUE(t.script->guard(0));
    EXPECT_EQ(t.beadCount(), 1);
}

// The mix's rows fill the piece that was chosen, not the first slot of the table: here the
// necklace slot has no mix id, and the chosen bracelet still takes its beads.
TEST(Jewelry, TheMixRowsReadTheChosenPiece) {
    Table t;
    t.h.resolve("Necklace/Neckalce")->get<Jewelry_selection>()->jewelry_id.resize(2);
    t.choose(3, "Bracelet");
    t.h.clearFailures();  // the necklace slot said it has no id for the mix
    t.glue();
    t.h.drag("Beads1", "rect2", 0.3);
    t.h.drag("Beads2", "rect3", 0.3);
    EXPECT_EQ(t.beads(), (std::map<std::string, int>{{"Beads1(Clone)", 1}, {"Beads2(Clone)", 1}}));
    EXPECT_TRUE(t.h.failures().empty()) << t.h.failures().front();
}

// The earrings' spot and the bracelet's second spot once shared a guard: filling either blocked
// the other.
TEST(Jewelry, TheEarringAndTheBraceletsSecondSpotKeepTheirOwnGuards) {
    Table t;
    t.choose(2, "Bracelet");
    t.glue();
    t.script->spot("BBeads1");
    t.script->spot("EBeads");
    t.script->spot("EBeads");
    EXPECT_EQ(t.beadCount(), 2);
    EXPECT_NE(jewelry::spotNamed("BBeads1")->guard, jewelry::spotNamed("EBeads")->guard);
}

// A slot whose lists the scene left shorter than the kinds stays as it was for that kind: it is
// not offered, and a press on it opens nothing; the scene says what is missing.
TEST(Jewelry, ASlotWithAShortListForTheKindIsNotOfferedAndOpensNothing) {
    struct Case {
        const char* list;
        void (*cut)(Jewelry_selection& slot, JewelryManageclick_script& table);
        const char* says;
    };
    const Case cases[] = {
        {"work areas", [](Jewelry_selection& s, JewelryManageclick_script&) { s.jewelry_rect.resize(1); }, "no work area for kind 2"},
        {"ids", [](Jewelry_selection& s, JewelryManageclick_script&) { s.jewelry_id.resize(1); }, "no id for kind 2"},
        {"pictures",
         [](Jewelry_selection& s, JewelryManageclick_script&) {
             s.jwellery_choice = SpriteList(s.engine().resources(), {s.jwellery_choice.paths()[0]});
         },
         "no picture for kind 2"},
        {"bead templates", [](Jewelry_selection&, JewelryManageclick_script& t) { t.BeadsTemplates.resize(1); },
         "no bead template for kind 2"},
    };
    for (const Case& c : cases) {
        Table t;
        SceneObject* bracelet = t.h.resolve("Bracelet/Bracelet");
        c.cut(*bracelet->get<Jewelry_selection>(), *t.script);
        t.h.tap("Kind2");
        t.h.frames(2);
        const auto failures = t.h.failures();
        ASSERT_FALSE(failures.empty()) << c.list;
        EXPECT_NE(failures.front().find(c.says), std::string::npos) << c.list << ": " << failures.front();
        t.h.clearFailures();
        if (std::string(c.list) == "bead templates") continue;  // the slot itself is whole
        EXPECT_FALSE(bracelet->get<Button>()->interactable) << c.list;
        bracelet->get<Jewelry_selection>()->Jewelry_click();
        t.h.frames(2);
        EXPECT_FALSE(t.h.resolve("Work_Bracelet_2")->activeSelf()) << c.list;
        EXPECT_TRUE(t.h.visible(*t.h.resolve("panel2"))) << c.list;
    }
}

}  // namespace
}  // namespace velmora
