#pragma once
#include <SDL.h>

#include <array>
#include <compare>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/render/image.h"

typedef struct _TTF_Font TTF_Font;

namespace velmora {

class Log;

enum class FontKind { Ui, Title };

// The smallest text a player must read: 27 px at the 1920×1080 reference (18 px at 1280×720).
constexpr float kSmallestTextPx = 27;

// Where the faces live (the Debian font packages). Tests point these elsewhere to play a machine
// without fonts.
struct FontFiles {
    std::filesystem::path ui = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
    std::filesystem::path title = "/usr/share/fonts/opentype/lobster/lobster.otf";
    std::filesystem::path fallback = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
};

// A picture drawn in a text in place of a character the face lacks (an emoji in its colours).
// `length` says how many characters of the text it stands for: a skin tone, a variation selector
// or a joined sequence is one picture.
struct CharPicture {
    std::shared_ptr<Image> image;
    std::size_t length = 0;
};
// The picture for the characters at the start of `codes`, `px` pixels tall; no image when there
// is none, and the characters come from the faces.
using CharPictures = std::function<CharPicture(std::u32string_view codes, int px)>;

// Opens faces on first use per (kind, pixel size) and renders text to images. A kind whose face is
// missing uses the fallback face, and so does each character the kind's face has no glyph for
// and no picture source draws; with no face at all, text renders as nothing and the game goes on.
class Fonts {
public:
    explicit Fonts(Log& log, FontFiles files = {});
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // The text as an image with transparent background, lines wrapped at wrapWidth pixels (0: only
    // at line breaks) and aligned left (-1), centred (0) or right (1). Null for empty text or when
    // no face can be opened. An image with pictures in it has ownColours set: text drawn white to
    // be tinted later is drawn in its colour instead. Images are shared with a small cache: treat
    // them as read-only.
    std::shared_ptr<Image> renderText(FontKind kind, int px, const std::string& utf8, SDL_Color colour,
                                      int wrapWidth = 0, int align = 0);
    // Where pictures of characters come from (none: every character from the faces).
    void setCharPictures(CharPictures pictures);
    const FontFiles& files() const { return files_; }

private:
    struct FontCloser {
        void operator()(TTF_Font* font) const;
    };
    struct TextKey {
        FontKind kind;
        int px;
        std::string text;
        std::uint32_t colour;
        int wrapWidth;
        int align;
        auto operator<=>(const TextKey&) const = default;
    };
    struct CachedText {
        std::shared_ptr<Image> image;
        std::list<TextKey>::iterator age;
    };
    static constexpr std::size_t kTextCacheSize = 128;

    TTF_Font* font(FontKind kind, int px);
    TTF_Font* openFace(FontKind kind, int px);
    TTF_Font* fallbackFor(FontKind kind, int px);  // null when the kind's face is the fallback
    bool startTtf();
    void reportNoText(const std::string& why);
    void remember(TextKey key, std::shared_ptr<Image> image);

    Log& log_;
    FontFiles files_;
    CharPictures pictures_;
    bool ttfStarted_ = false;
    bool ttfFailed_ = false;
    bool reportedNoText_ = false;
    // Per kind: the face file chosen, empty when none opens; unset until first asked.
    std::array<std::optional<std::filesystem::path>, 2> chosen_;
    std::map<std::pair<FontKind, int>, std::unique_ptr<TTF_Font, FontCloser>> open_;
    std::map<int, std::unique_ptr<TTF_Font, FontCloser>> fallbacks_;  // by pixel size
    std::map<TextKey, CachedText> texts_;
    std::list<TextKey> byAge_;  // most recently used first
};

}  // namespace velmora
