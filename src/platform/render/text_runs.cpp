#include "platform/render/text_runs.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace velmora {

namespace {

// One character: its code point and where its bytes sit in the text.
struct Char {
    Uint32 code;
    std::size_t from, to;
};

std::vector<Char> decode(const std::string& s) {
    std::vector<Char> out;
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        const std::size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
        Uint32 code = n == 1 ? b : b & (0x3F >> (n - 1));
        std::size_t k = 1;
        for (; k < n && i + k < s.size() && (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80; ++k)
            code = code << 6 | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        if (k < n) code = 0xFFFD;  // a broken sequence draws as the replacement mark
        out.push_back({code, i, i + k});
        i += k;
    }
    return out;
}

// A stretch of text drawn from one face, or one character drawn as a picture.
struct Run {
    TTF_Font* face = nullptr;
    std::string text;
    std::shared_ptr<Image> picture;
};

// What draws the text: the faces and pictures, and the size pictures are asked at.
struct Drawers {
    TTF_Font* face;
    TTF_Font* fallback;
    const CharPictures& pictures;
    int px;
};

// The text cut into runs of one face each, and a run for each picture.
std::vector<Run> runsOf(const Drawers& d, const std::string& text) {
    std::vector<Run> runs;
    const std::vector<Char> chars = decode(text);
    std::u32string codes;
    for (const Char& c : chars) codes.push_back(c.code);
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const Char& c = chars[i];
        const bool own = TTF_GlyphIsProvided32(d.face, c.code);
        if (!own && d.pictures && c.code >= 0x80) {
            CharPicture picture = d.pictures(std::u32string_view(codes).substr(i), d.px);
            if (picture.image && picture.length > 0 && picture.length <= chars.size() - i) {
                runs.push_back({nullptr, text.substr(c.from, chars[i + picture.length - 1].to - c.from), picture.image});
                i += picture.length - 1;
                continue;
            }
        }
        TTF_Font* f = own || !d.fallback || !TTF_GlyphIsProvided32(d.fallback, c.code) ? d.face : d.fallback;
        if (runs.empty() || runs.back().face != f || runs.back().picture) runs.push_back({f, "", nullptr});
        runs.back().text.append(text, c.from, c.to - c.from);
    }
    return runs;
}

int widthOf(const Run& r) {
    if (r.picture) return r.picture->width();
    int w = 0, h = 0;
    return TTF_SizeUTF8(r.face, r.text.c_str(), &w, &h) == 0 ? w : 0;
}

int widthOf(const Drawers& d, const std::string& text) {
    int total = 0;
    for (const Run& r : runsOf(d, text)) total += widthOf(r);
    return total;
}

// The text's lines: its own line breaks, then words moved down when a line would pass the width.
std::vector<std::string> linesOf(const Drawers& d, const std::string& text, int wrapWidth) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string paragraph = text.substr(start, end - start);
        std::string line;
        std::size_t at = 0;
        while (at <= paragraph.size()) {
            const std::size_t gap = std::min(paragraph.find(' ', at), paragraph.size());
            const std::string word = paragraph.substr(at, gap - at);
            const std::string longer = line.empty() ? word : line + " " + word;
            if (wrapWidth > 0 && !line.empty() && widthOf(d, longer) > wrapWidth) {
                lines.push_back(line);
                line = word;
            } else {
                line = longer;
            }
            at = gap + 1;
        }
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// A picture copied onto the text, not blended: blending onto the transparent canvas would darken
// its soft edges. Pictures never share pixels with glyphs, apart from a glyph's overhang.
void copyPicture(const Image& picture, SDL_Surface* out, int left, int top) {
    for (int y = 0; y < picture.height(); ++y) {
        const int oy = top + y;
        if (oy < 0 || oy >= out->h) continue;
        const std::uint32_t* from = picture.row(y);
        auto* to = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(out->pixels) + oy * out->pitch);
        for (int x = 0; x < picture.width(); ++x) {
            const int ox = left + x;
            if (ox >= 0 && ox < out->w && (from[x] >> 24) >= (to[ox] >> 24)) to[ox] = from[x];
        }
    }
}

SurfacePtr blank(int w, int h) {
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, std::max(w, 1), std::max(h, 1), 32, SDL_PIXELFORMAT_ARGB8888));
}

}  // namespace

bool providesAll(TTF_Font* face, const std::string& utf8) {
    for (const Char& c : decode(utf8))
        if (c.code != '\n' && !TTF_GlyphIsProvided32(face, c.code)) return false;
    return true;
}

SurfacePtr renderMixed(TTF_Font* face, TTF_Font* fallback, const CharPictures& pictures, int px,
                       const std::string& utf8, SDL_Color colour, int wrapWidth, int align, bool& pictured) {
    pictured = false;
    const Drawers d{face, fallback, pictures, px};
    const std::vector<std::string> lines = linesOf(d, utf8, wrapWidth);
    TTF_Font* other = fallback ? fallback : face;
    const int ascent = std::max(TTF_FontAscent(face), TTF_FontAscent(other));
    const int lineHeight = ascent - std::min(TTF_FontDescent(face), TTF_FontDescent(other));
    int width = 0;
    for (const auto& line : lines) width = std::max(width, widthOf(d, line));
    // A glyph may reach a pixel or two past its advance.
    constexpr int kOverhang = 2;
    SurfacePtr out = blank(width + kOverhang, lineHeight * static_cast<int>(lines.size()));
    if (!out) return nullptr;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int w = widthOf(d, lines[i]);
        const int top = static_cast<int>(i) * lineHeight;
        int x = align < 0 ? 0 : align > 0 ? width - w : (width - w) / 2;
        for (const Run& r : runsOf(d, lines[i])) {
            if (r.picture) {
                // Centred on the line, as tall as the letters' em.
                copyPicture(*r.picture, out.get(), x, top + (lineHeight - r.picture->height()) / 2);
                x += r.picture->width();
                pictured = true;
                continue;
            }
            SurfacePtr piece(TTF_RenderUTF8_Blended(r.face, r.text.c_str(), colour));
            int advance = 0, h = 0;
            if (!piece || TTF_SizeUTF8(r.face, r.text.c_str(), &advance, &h) != 0) continue;
            // Each face's glyphs sit on the line's one baseline.
            SDL_Rect at{x, top + ascent - TTF_FontAscent(r.face), piece->w, piece->h};
            SDL_BlitSurface(piece.get(), nullptr, out.get(), &at);
            x += advance;
        }
    }
    return out;
}

}  // namespace velmora
