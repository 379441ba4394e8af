/*
 * Turns UTF-8 text into shared images with SDL_ttf. A request looks in the cache of earlier
 * results first; on a miss it gets a face for its kind and size, starting the library and settling
 * on a font file at the first need, then draws the text and stores the outcome. The map of texts
 * and the list of their ages describe the same entries and have to change together. The main face
 * must be asked for before the fallback one, which depends on the file chosen for the kind.
 */
#include "platform/render/fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <utility>

#include "platform/core/log.h"
#include "platform/render/text_runs.h"

namespace velmora {

void Fonts::FontCloser::operator()(TTF_Font* font) const { TTF_CloseFont(font); }

Fonts::Fonts(Log& log, FontFiles files) : log_(log), files_(std::move(files)) {}

Fonts::~Fonts() {
    open_.clear();  // faces must close before the library shuts down
    fallbacks_.clear();
    // Pairs with the one successful TTF_Init in startTtf(); if no text was ever asked for, there
    // is nothing to undo.
    if (ttfStarted_) TTF_Quit();
}

std::shared_ptr<Image> Fonts::renderText(FontKind kind, int px, const std::string& utf8, SDL_Color colour,
                                         int wrapWidth, int align) {
    if (utf8.empty() || px <= 0) return nullptr;
    align = std::clamp(align, -1, 1);
    wrapWidth = std::max(wrapWidth, 0);
    TextKey key{kind, px, utf8,
                std::uint32_t(colour.r) << 24 | std::uint32_t(colour.g) << 16 | std::uint32_t(colour.b) << 8 | colour.a,
                wrapWidth, align};
    if (auto it = texts_.find(key); it != texts_.end()) {
        // splice moves the node without invalidating iterators, so the age kept in the entry still
        // points at it.
        byAge_.splice(byAge_.begin(), byAge_, it->second.age);
        return it->second.image;
    }
    TTF_Font* face = font(kind, px);
    if (!face) return nullptr;
    // Alignment is a setting of the face, and texts of the same kind and size share one face, so
    // it is set anew before each drawing.
    TTF_SetFontWrappedAlign(face, align < 0   ? TTF_WRAPPED_ALIGN_LEFT
                                  : align > 0 ? TTF_WRAPPED_ALIGN_RIGHT
                                              : TTF_WRAPPED_ALIGN_CENTER);
    // Characters the face lacks come from pictures or the fallback face, one by one.
    TTF_Font* other = fallbackFor(kind, px);
    bool pictured = false;
    SurfacePtr surface = (other || pictures_) && !providesAll(face, utf8)
                             ? renderMixed(face, other, pictures_, px, utf8, colour, wrapWidth, align, pictured)
                             : SurfacePtr(TTF_RenderUTF8_Blended_Wrapped(face, utf8.c_str(), colour, wrapWidth));
    auto image = imageFromSurface(std::move(surface), utf8);
    if (image) image->ownColours = pictured;
    // A failure is remembered too, so a label that cannot render warns once, not every frame.
    if (!image) log_.warn("cannot render text \"" + utf8 + "\": " + TTF_GetError());
    remember(std::move(key), image);
    return image;
}

void Fonts::setCharPictures(CharPictures pictures) {
    pictures_ = std::move(pictures);
    texts_.clear();  // texts drawn before may hold boxes where pictures go now
    // Goes together with the map: remember() evicts by the list's tail, which must name a cached
    // text.
    byAge_.clear();
}

TTF_Font* Fonts::font(FontKind kind, int px) {
    const auto key = std::pair(kind, px);
    if (auto it = open_.find(key); it != open_.end()) return it->second.get();
    TTF_Font* opened = startTtf() ? openFace(kind, px) : nullptr;
    // A null face is stored too, so a size that failed to open is not tried again.
    open_.emplace(key, opened);
    return opened;
}

TTF_Font* Fonts::fallbackFor(FontKind kind, int px) {
    const auto& chosen = chosen_[static_cast<std::size_t>(kind)];
    if (!chosen || *chosen == files_.fallback) return nullptr;  // the face is the fallback already
    if (auto it = fallbacks_.find(px); it != fallbacks_.end()) return it->second.get();
    TTF_Font* opened = TTF_OpenFont(files_.fallback.string().c_str(), px);
    fallbacks_.emplace(px, opened);
    return opened;
}

// The first call for a kind settles its file; later sizes open that same file without searching or
// logging again. An empty path records that neither candidate opened.
TTF_Font* Fonts::openFace(FontKind kind, int px) {
    auto& chosen = chosen_[static_cast<std::size_t>(kind)];
    if (chosen) return chosen->empty() ? nullptr : TTF_OpenFont(chosen->string().c_str(), px);
    const std::filesystem::path& wanted = kind == FontKind::Ui ? files_.ui : files_.title;
    for (const std::filesystem::path* candidate : std::array{&wanted, &std::as_const(files_.fallback)}) {
        if (TTF_Font* opened = TTF_OpenFont(candidate->string().c_str(), px)) {
            if (*candidate != wanted) log_.info("font " + wanted.string() + " is missing; using " + candidate->string());
            chosen = *candidate;
            return opened;
        }
    }
    chosen = std::filesystem::path();
    reportNoText("no font file could be opened (" + wanted.string() + ", " + files_.fallback.string() + ")");
    return nullptr;
}

bool Fonts::startTtf() {
    // Failure sticks like success does: TTF_Init is tried once.
    if (ttfStarted_ || ttfFailed_) return ttfStarted_;
    ttfStarted_ = TTF_Init() == 0;
    ttfFailed_ = !ttfStarted_;
    if (ttfFailed_) reportNoText(std::string("the font library did not start: ") + TTF_GetError());
    return ttfStarted_;
}

// Missing fonts are a matter of the machine's set-up, not a fault in the game: one info line.
void Fonts::reportNoText(const std::string& why) {
    if (reportedNoText_) return;
    reportedNoText_ = true;
    log_.info(why + "; text is left out");
}

// The key must not be cached yet, as after renderText()'s failed lookup; otherwise emplace would
// change nothing while the list gained a second node.
void Fonts::remember(TextKey key, std::shared_ptr<Image> image) {
    if (texts_.size() >= kTextCacheSize) {
        // Erase from the map first, because back() refers into the node that pop_back() destroys.
        // With 128 texts held, a new one pushes out the one unused longest; whoever still holds
        // its image keeps it alive.
        texts_.erase(byAge_.back());
        byAge_.pop_back();
    }
    byAge_.push_front(key);
    texts_.emplace(std::move(key), CachedText{std::move(image), byAge_.begin()});
}

}  // namespace velmora
