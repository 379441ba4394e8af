#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../platform/scratch_folder.h"
#include "character/doll_layers.h"
#include "character/girl_art.h"
#include "character/trendy_wardrobe.h"
#include "character/wardrobe.h"
#include "harness/harness.h"
#include "painting/render_texture_painter.h"
#include "platform/art/resources.h"
#include "platform/scene/components.h"
#include "platform/scene/object.h"

namespace velmora {
namespace {

struct Point {
    float x, y;  // on the doll's sheet, in its pixels
};

// What each wardrobe layer holds, and where its items must show ink for the girl to wear them: a
// dress over her bust and waist, trousers down both legs, long skirts down to her ankles, shoes on
// both feet, a bag at her hand, a hairstyle over her crown, brows over both eyes, earrings under
// both earlobes, lenses in both irises, a necklace at the base of her neck.
struct Expected {
    const char* layer;
    int items;
    std::vector<Point> worn;
    float reach;  // how near each point the ink must come
};

const std::vector<Expected>& expected() {
    static const std::vector<Expected> table = {
        {"CasualD", 21, {{250, 330}, {250, 420}}, 3},
        {"JumpsuitD", 20, {{250, 330}, {228, 700}, {272, 700}}, 3},
        {"MaxiD", 20, {{250, 330}, {250, 860}}, 3},
        {"FashionD", 24, {{250, 330}, {250, 930}}, 3},
        {"ShoesD", 16, {{227, 935}, {273, 935}}, 8},
        {"BagD", 16, {{332, 510}}, 20},
        {"HairD", 21, {{250, 70}}, 3},
        {"EyebrowD", 17, {{226, 140}, {274, 140}}, 6},
        {"EaringsD", 20, {{187, 182}, {313, 182}}, 8},
        {"LensD", 20, {{226, 160}, {274, 160}}, 3},
        {"NecklaceD", 17, {{250, 270}}, 26},
    };
    return table;
}

const doll::Category* category(const std::string& layer) {
    for (const doll::Category& c : doll::wardrobe())
        if (layer == c.object) return &c;
    return nullptr;
}

std::uint8_t alphaAt(const Image& image, int x, int y) { return static_cast<std::uint8_t>(pixel(image, x, y) >> 24); }

// Whether some clearly drawn pixel lies within `reach` of the point (given in the picture's pixels).
bool inkNear(const Image& image, float px, float py, float reach) {
    for (int y = std::max(0, int(py - reach)); y <= std::min(image.height() - 1, int(py + reach)); ++y)
        for (int x = std::max(0, int(px - reach)); x <= std::min(image.width() - 1, int(px + reach)); ++x)
            if (std::hypot(x + 0.5f - px, y + 0.5f - py) <= reach && alphaAt(image, x, y) > 128) return true;
    return false;
}

// The most opaque pixel on the picture's outer edge: ink there has been cut off by the layer's frame.
int edgeInk(const Image& image) {
    int most = 0;
    for (int x = 0; x < image.width(); ++x) most = std::max({most, int(alphaAt(image, x, 0)), int(alphaAt(image, x, image.height() - 1))});
    for (int y = 0; y < image.height(); ++y) most = std::max({most, int(alphaAt(image, 0, y)), int(alphaAt(image, image.width() - 1, y))});
    return most;
}

TEST(PaperDoll, EveryWardrobeItemHasItsWornSpriteAndItsIcon) {
    Harness h;
    Resources& art = h.engine().resources();
    ASSERT_EQ(doll::wardrobe().size(), expected().size());
    for (const Expected& e : expected()) {
        const doll::Category* c = category(e.layer);
        ASSERT_NE(c, nullptr) << e.layer;
        ASSERT_NE(doll::layer(e.layer), nullptr) << e.layer << " is no layer of the doll";
        EXPECT_EQ(c->count, e.items) << e.layer;
        for (int n = 1; n <= c->count; ++n) {
            const std::string item = doll::itemName(*c, n);
            for (const std::string& path : {doll::wornPath(*c, item), doll::iconPath(*c, item)}) {
                EXPECT_EQ(art.sourceOf(path), Resources::Source::Svg) << path;
                EXPECT_EQ(spriteName(art.sprite(path, 64, 64)), item) << path;
            }
        }
    }
}

// A worn sprite is framed to its layer's area, so it lands on the girl wherever the layer sits;
// nothing of it is cut off by that frame, and it shows where it is worn.
TEST(PaperDoll, EachWornSpriteSitsInsideItsLayersAreaWhereItIsWorn) {
    Harness h;
    Resources& art = h.engine().resources();
    for (const Expected& e : expected()) {
        const doll::Category* c = category(e.layer);
        const doll::Layer* layer = doll::layer(e.layer);
        ASSERT_TRUE(c && layer) << e.layer;
        const doll::Area& a = layer->area;
        for (const Point& p : e.worn)
            ASSERT_TRUE(p.x > a.x && p.x < a.x + a.w && p.y > a.y && p.y < a.y + a.h) << e.layer << ": a worn point outside the layer";
        for (int n = 1; n <= c->count; ++n) {
            const std::string path = doll::wornPath(*c, doll::itemName(*c, n));
            const Vec2 own = art.ownSize(path);
            EXPECT_EQ(own.x, a.w) << path;
            EXPECT_EQ(own.y, a.h) << path;
            // Drawn at twice the sheet's pixels, as the makeup zoom shows her.
            auto picture = art.sprite(path, int(a.w * 2), int(a.h * 2));
            ASSERT_TRUE(picture) << path;
            EXPECT_LT(edgeInk(*picture), 16) << path << " is cut off at its layer's edge";
            for (const Point& p : e.worn)
                EXPECT_TRUE(inkNear(*picture, (p.x - a.x) * 2, (p.y - a.y) * 2, e.reach * 2))
                    << path << " shows nothing near (" << p.x << ", " << p.y << ")";
        }
    }
}

// The trendy dress-up's racks hold as many items as the contest draws its rival's from, each a
// worn sprite framed to its rack's part of the sheet, uncut at that frame, showing where it is
// worn (a dress over her bust, a top over her chest, a skirt at her hips, trousers down both
// legs, shoes on both feet, a crown on her head), and an icon of the same name.
TEST(PaperDoll, EveryTrendyItemIsWornWhereItBelongsAndHasItsIcon) {
    const Expected table[] = {
        {"Frocks", 11, {{250, 330}, {250, 420}}, 3},         {"Maxis", 13, {{250, 330}, {250, 860}}, 3},
        {"Shirts", 11, {{250, 330}, {250, 500}}, 3},         {"jumpsuits", 10, {{250, 330}, {228, 700}, {272, 700}}, 3},
        {"Uppers", 12, {{250, 330}}, 3},                     {"skirts shorts", 10, {{250, 480}}, 3},
        {"Pants", 11, {{250, 460}, {228, 700}, {272, 700}}, 3}, {"shoes", 11, {{227, 935}, {273, 935}}, 8},
        {"crown", 6, {{250, 60}}, 12},
    };
    Harness h;
    Resources& art = h.engine().resources();
    ASSERT_EQ(doll::trendyWardrobe().size(), std::size(table));
    for (const Expected& e : table) {
        const doll::Category* c = doll::trendyCategory(e.layer);
        const doll::Layer* layer = doll::trendyLayer(e.layer);
        ASSERT_TRUE(c && layer) << e.layer;
        EXPECT_EQ(c->count, e.items) << e.layer;
        const doll::Area& a = layer->area;
        for (int n = 1; n <= c->count; ++n) {
            const std::string item = doll::itemName(*c, n), worn = doll::wornPath(*c, item);
            EXPECT_EQ(item, std::to_string(n));
            for (const std::string& path : {worn, doll::iconPath(*c, item)}) {
                EXPECT_EQ(art.sourceOf(path), Resources::Source::Svg) << path;
                EXPECT_EQ(spriteName(art.sprite(path, 64, 64)), item) << path;
            }
            auto picture = art.sprite(worn, int(a.w * 2), int(a.h * 2));
            ASSERT_TRUE(picture) << worn;
            EXPECT_LT(edgeInk(*picture), 16) << worn << " is cut off at its rack's frame";
            for (const Point& p : e.worn)
                EXPECT_TRUE(inkNear(*picture, (p.x - a.x) * 2, (p.y - a.y) * 2, e.reach * 2))
                    << worn << " shows nothing near (" << p.x << ", " << p.y << ")";
        }
    }
}

// The scene piece every dress-up includes holds the layers where the wardrobe's art expects them:
// one child per layer, back to front, each at its area's centre and drawn at its area's size.
TEST(PaperDoll, ThePieceHoldsEveryLayerInOrderAtItsArea) {
    std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/scenes/common/paper_doll.json");
    const auto piece = nlohmann::json::parse(in);
    const auto& body = piece.at("objects").at(0);
    EXPECT_EQ(body.at("name"), "Character");
    EXPECT_EQ(body.at("components").at("sprite").at("order"), doll::kBodyOrder);
    const auto& children = body.at("children");
    ASSERT_EQ(children.size(), doll::layers().size());
    int previous = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const doll::Layer& layer = doll::layers()[i];
        const auto& child = children[i];
        EXPECT_EQ(child.at("name"), layer.object) << "layer " << i;
        EXPECT_GT(layer.order, previous) << layer.object << " is not drawn over the layer before it";
        previous = layer.order;
        const Vec2 centre = doll::localCentre(layer.area), size = doll::localSize(layer.area);
        EXPECT_NEAR(child.at("position").at(0).get<float>(), centre.x, 1e-3) << layer.object;
        EXPECT_NEAR(child.at("position").at(1).get<float>(), centre.y, 1e-3) << layer.object;
        if (child.contains("components")) {
            const auto& sprite = child.at("components").at("sprite");
            EXPECT_EQ(sprite.at("order"), layer.order) << layer.object;
            EXPECT_NEAR(sprite.at("size").at(0).get<float>(), size.x, 1e-3) << layer.object;
            EXPECT_NEAR(sprite.at("size").at(1).get<float>(), size.y, 1e-3) << layer.object;
        } else {
            // A paint layer: its painters draw at its sorting order.
            const auto& painters = child.contains("children") ? child.at("children") : nlohmann::json::array({child});
            for (const auto& painter : painters)
                EXPECT_EQ(painter.at("behaviours").at(0).at("fields").at("m_SortingOrder"), layer.order) << layer.object;
        }
    }
}

// Each princess has her own body, eyelids, hair and brows, and the doll takes them all.
TEST(PaperDoll, EachGirlDressesTheDollInHerOwnArt) {
    Harness h;
    Resources& art = h.engine().resources();
    for (const char* girl : doll::girls()) {
        auto character = std::make_shared<SceneObject>(h.engine(), "Character");
        character->add<SpriteRenderer>();
        for (const char* layer : {"CloseEye", "Hair", "Hair1", "EyebrowD"}) character->addChild(layer)->add<SpriteRenderer>();
        doll::dressAsGirl(*character, girl, art);
        const std::pair<SceneObject*, const char*> parts[] = {{character.get(), doll::kBodyArt},
                                                              {character->findInSubtree("CloseEye"), doll::kEyelidArt},
                                                              {character->findInSubtree("Hair"), doll::kHairArt},
                                                              {character->findInSubtree("Hair1"), doll::kBackHairArt},
                                                              {character->findInSubtree("EyebrowD"), doll::kBrowArt}};
        for (auto [part, folder] : parts) {
            const Sprite& sprite = part->get<SpriteRenderer>()->sprite;
            ASSERT_TRUE(sprite) << part->name << " of " << girl;
            EXPECT_EQ(sprite->resourcePath, folder + std::string(girl));
            EXPECT_EQ(art.sourceOf(sprite->resourcePath), Resources::Source::Svg) << sprite->resourcePath;
        }
    }
}

// A stroke across each paint layer colours it where the makeup belongs (the lips, the lids, the
// cheeks) and nowhere else on its canvas.
TEST(PaperDoll, EachPaintLayerTakesPaintOnlyWhereItsMakeupGoes) {
    Harness h;
    h.openScene(16);  // the studio's stand-in is the paper doll
    h.wait(1);
    const struct {
        const char* layer;
        Point stroke;  // on the sheet: where the stroke crosses the makeup
    } layers[] = {{"Lips_paint", {250, 204}},
                  {"Eyeshade_left", {226, 150}},
                  {"Eyeshade_right", {274, 150}},
                  {"Blushon_obj", {212, 190}}};
    for (const auto& l : layers) {
        SceneObject* layer = h.resolve(l.layer);
        ASSERT_TRUE(layer) << l.layer;
        auto* painter = layer->get<RenderTexturePainter>();
        ASSERT_TRUE(painter && painter->isInited()) << l.layer;
        SceneObject* body = h.resolve("Character");
        const Vec2 at = body->transformPoint({(l.stroke.x - doll::kSheetWidth / 2) / 100, (doll::kSheetHeight / 2 - l.stroke.y) / 100});
        const Camera& camera = h.engine().camera();
        const Vec2 from = camera.worldToScreen({at.x - 0.05f, at.y}), to = camera.worldToScreen({at.x + 0.05f, at.y});
        painter->Drawing(from);
        for (int i = 1; i <= 8; ++i) painter->Drawing(from + (to - from) * (i / 8.f));
        painter->EndDraw();
        painter->present();
        const Image& picture = *painter->picture();
        bool onCanvas = false;
        const Vec2 middle = painter->screenToCanvas(camera.worldToScreen(at), &camera, &onCanvas);
        ASSERT_TRUE(onCanvas) << l.layer << ": the stroke misses the layer";
        EXPECT_GT(alphaAt(picture, int(middle.x), int(middle.y)), 64) << l.layer << ": no paint where the makeup goes";
        EXPECT_EQ(alphaAt(picture, 0, 0), 0) << l.layer << ": paint outside the makeup";
        EXPECT_EQ(alphaAt(picture, picture.width() - 1, picture.height() - 1), 0) << l.layer;
    }
    EXPECT_TRUE(h.failures().empty()) << h.failures().front();
}

}  // namespace
}  // namespace velmora
