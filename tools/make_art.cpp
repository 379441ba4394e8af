// Draws the art we ship ourselves into assets/: the story cards, the game's icon, and the places
// (scene backgrounds) painted as SVG under tools/art, each at its own size, and the nail studio's
// paints, patterns and beads composed as SVG for each nail shape (nail_art.cpp), and the jewelry
// table's pieces composed around their bead spots (jewelry_art.cpp). The plain UI shapes
// (pill, disc, panel, bars) are SVG files in assets/UI, drawn at the size each scene shows them.
// Given the vector emoji folder too, it also writes the princess busts whose hair the set draws
// otherwise than the girl's portrait, recoloured or regrown as tools/art/Velmora/hair.json says.
// The paper doll and her wardrobe (tools/art/Doll, tools/art/Wardrobe) are cut into SVG files that
// the game draws at the size it shows them.
// Run it after changing a card's words or a picture:  build/default/velmora_make_art assets tools/art [VECTOR_DIR]
#include <SDL.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "busts.h"
#include "doll_art.h"
#include "gym_art.h"
#include "jewelry_art.h"
#include "nail_art.h"
#include "platform/core/log.h"
#include "platform/render/fonts.h"
#include "platform/render/image.h"
#include "trendy_art.h"

using namespace velmora;

namespace {

struct Rgba {
    Uint8 r, g, b, a;
};

// Coverage of a rounded rectangle at a pixel centre, with a one-pixel soft edge.
float roundedCoverage(float x, float y, float w, float h, float radius) {
    const float cx = std::clamp(x, radius, w - radius), cy = std::clamp(y, radius, h - radius);
    const float d = std::hypot(x - cx, y - cy);
    return std::clamp(radius - d + 0.5f, 0.f, 1.f);
}

void fillRounded(SDL_Surface* s, int x0, int y0, int w, int h, float radius, Rgba c) {
    auto* px = static_cast<Uint32*>(s->pixels);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float cov = roundedCoverage(x + 0.5f, y + 0.5f, static_cast<float>(w), static_cast<float>(h), radius);
            if (cov <= 0) continue;
            Uint32& dst = px[(y0 + y) * (s->pitch / 4) + x0 + x];
            Uint8 r, g, b, a;
            SDL_GetRGBA(dst, s->format, &r, &g, &b, &a);
            const float sa = c.a / 255.f * cov, da = a / 255.f, oa = sa + da * (1 - sa);
            auto mix = [&](Uint8 sc, Uint8 dc) {
                return static_cast<Uint8>(oa > 0 ? (sc * sa + dc * da * (1 - sa)) / oa + 0.5f : 0);
            };
            dst = SDL_MapRGBA(s->format, mix(c.r, r), mix(c.g, g), mix(c.b, b), static_cast<Uint8>(oa * 255 + 0.5f));
        }
}

SurfacePtr blank(int w, int h) {
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
}

void blitCentred(SDL_Surface* dst, const Image* text, int centreX, int top) {
    if (!text) return;
    SDL_Rect at{centreX - text->width() / 2, top, text->width(), text->height()};
    SDL_SetSurfaceBlendMode(text->surface.get(), SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(text->surface.get(), nullptr, dst, &at);
}

bool save(SDL_Surface* s, const std::filesystem::path& file, Log& log) {
    std::filesystem::create_directories(file.parent_path());
    return savePng(s, file, log);
}

struct Card {
    const char* title;
    const char* next;
};

// Cards 2, 3 and 11 are drawn too, so that every index of the card list has a picture. The story
// itself, the girl and a picture of the activity are laid on the card by the story popup.
const Card kCards[13] = {
    {"Pageant day is coming!", "Next: the check-up"},
    {"Time to heal", "Next: the treatment"},
    {"Rest and smile", ""},
    {"A note from the jury", ""},
    {"A healthy kitchen", "Next: the kitchen"},
    {"Gym time", "Next: the gym"},
    {"Clean the pageant hall", "Next: the hall"},
    {"The interview round", "Next: the quiz"},
    {"Nail art studio", "Next: nail art"},
    {"The grand wardrobe", "Next: dress-up"},
    {"Photo shoot", "Next: the photo shoot"},
    {"Backstage", ""},
    {"Spa day", "Next: the spa"},
};

constexpr Rgba kBlush{252, 228, 236, 255}, kRose{236, 64, 122, 255}, kLilac{225, 190, 231, 255};
constexpr SDL_Color kPlum{74, 20, 140, 255}, kRoseText{236, 64, 122, 255};

void drawCard(Fonts& fonts, const Card& card, const std::filesystem::path& file, Log& log) {
    constexpr int W = 1200, H = 760;
    auto s = blank(W, H);
    fillRounded(s.get(), 0, 0, W, H, 60, kRose);
    fillRounded(s.get(), 14, 14, W - 28, H - 28, 48, kBlush);
    fillRounded(s.get(), 60, 170, W - 120, 6, 3, kLilac);
    blitCentred(s.get(), fonts.renderText(FontKind::Title, 96, card.title, kRoseText).get(), W / 2, 50);
    if (*card.next) blitCentred(s.get(), fonts.renderText(FontKind::Title, 64, card.next, kPlum).get(), W / 2, H - 140);
    save(s.get(), file, log);
}

// The window's and the launcher's icon: the game's initial in gold on a rose tile.
void drawIcon(Fonts& fonts, const std::filesystem::path& file, Log& log) {
    constexpr int S = 256;
    constexpr SDL_Color kGold{255, 193, 7, 255};
    auto s = blank(S, S);
    fillRounded(s.get(), 8, 8, S - 16, S - 16, 56, kRose);
    fillRounded(s.get(), 20, 20, S - 40, S - 40, 46, kLilac);
    fillRounded(s.get(), 28, 28, S - 56, S - 56, 40, kRose);
    auto letter = fonts.renderText(FontKind::Title, 190, "V", kGold);
    blitCentred(s.get(), letter.get(), S / 2, letter ? (S - letter->height()) / 2 : 0);
    save(s.get(), file, log);
}

// Draws one SVG at the size its document gives into a PNG; `handle` is taken over.
bool drawHandle(RsvgHandle* handle, GError* error, const std::string& svg, const std::filesystem::path& png, Log& log) {
    if (!handle) {
        log.error(svg + ": " + error->message);
        g_error_free(error);
        return false;
    }
    double w = 0, h = 0;
    rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h);
    auto s = blank(static_cast<int>(w), static_cast<int>(h));
    cairo_surface_t* target = cairo_image_surface_create_for_data(static_cast<unsigned char*>(s->pixels),
                                                                  CAIRO_FORMAT_ARGB32, s->w, s->h, s->pitch);
    cairo_t* cr = cairo_create(target);
    const RsvgRectangle viewport{0, 0, w, h};
    const bool ok = rsvg_handle_render_document(handle, cr, &viewport, &error);
    cairo_destroy(cr);
    cairo_surface_destroy(target);
    g_object_unref(handle);
    if (!ok) {
        log.error(svg + ": " + error->message);
        g_error_free(error);
        return false;
    }
    // Cairo keeps its pixels premultiplied; the PNG keeps them straight.
    auto* px = static_cast<Uint32*>(s->pixels);
    for (int i = 0; i < s->w * s->h; ++i) {
        const Uint32 a = px[i] >> 24;
        if (a == 0 || a == 255) continue;
        auto un = [a](Uint32 c) { return std::min<Uint32>(255, (c * 255 + a / 2) / a); };
        px[i] = a << 24 | un(px[i] >> 16 & 255) << 16 | un(px[i] >> 8 & 255) << 8 | un(px[i] & 255);
    }
    return save(s.get(), png, log);
}

bool drawSvg(const std::filesystem::path& svg, const std::filesystem::path& png, Log& log) {
    GError* error = nullptr;
    return drawHandle(rsvg_handle_new_from_file(svg.c_str(), &error), error, svg.string(), png, log);
}

bool drawSvgText(const std::string& text, const std::filesystem::path& png, Log& log) {
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error);
    return drawHandle(handle, error, png.string(), png, log);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: %s ASSETS_DIR SVG_DIR [VECTOR_EMOJI_DIR]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path out = argv[1], svgDir = argv[2];
    Log log;
    Fonts fonts(log);
    // The doll's, the wardrobe's and the salon's cuts are not pictures of their own: drawDoll frames them.
    const auto cut = [&](const std::filesystem::path& svg) {
        const auto top = *std::filesystem::relative(svg, svgDir).begin();
        return top == "Doll" || top == "Wardrobe" || top == "Salon";
    };
    for (const auto& entry : std::filesystem::recursive_directory_iterator(svgDir))
        if (entry.path().extension() == ".svg" && !cut(entry.path())) {
            auto png = out / std::filesystem::relative(entry.path(), svgDir);
            if (!drawSvg(entry.path(), png.replace_extension(".png"), log)) return 1;
        }
    for (int i = 0; i < 13; ++i) drawCard(fonts, kCards[i], out / ("Story/card_" + std::to_string(i) + ".png"), log);
    drawIcon(fonts, out / "icon.png", log);
    if (!drawNailArt(out, [&log](const std::string& svg, const std::filesystem::path& png) { return drawSvgText(svg, png, log); }))
        return 1;
    if (!drawJewelryArt(out, [&log](const std::string& svg, const std::filesystem::path& png) { return drawSvgText(svg, png, log); }))
        return 1;
    if (!drawDoll(out, svgDir, log) || !drawGym(out, svgDir, log) || !drawTrendy(out, svgDir, log)) return 1;
    if (argc == 4 && !drawBusts(out, svgDir / "Velmora/hair.json", argv[3], log)) return 1;
    std::printf("art written to %s\n", out.string().c_str());
    return 0;
}
