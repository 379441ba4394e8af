/*
 * Draws UTF-8 text with two fonts, using the fallback for characters the main face lacks. Text is
 * decoded into characters, grouped into runs of one face and split into lines. renderMixed
 * measures those lines to size one surface, then blits each run onto it. Measuring and drawing
 * both cut the text with runsOf, so wrapping and alignment use the same pieces that are drawn.
 */
#include "platform/text_runs.h"

#include <SDL_ttf.h>

#include <algorithm>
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
        // Keeps the lead byte's payload bits. For 0xC3 0xA9, n is 2, the mask 0x1F leaves 3, and
        // the next byte makes 3 << 6 | 0x29 = 0xE9.
        Uint32 code = n == 1 ? b : b & (0x3F >> (n - 1));
        std::size_t k = 1;
        // Stops at the first byte that is not a continuation, so a broken sequence does not
        // swallow the character after it. k starts at 1, which keeps the outer loop moving.
        for (; k < n && i + k < s.size() && (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80; ++k)
            code = code << 6 | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        if (k < n) code = 0xFFFD;  // a broken sequence draws as the replacement mark
        out.push_back({code, i, i + k});
        i += k;
    }
    return out;
}

struct Run {
    TTF_Font* face;
    std::string text;
};

// The text cut into runs of one face each.
std::vector<Run> runsOf(TTF_Font* face, TTF_Font* fallback, const std::string& text) {
    std::vector<Run> runs;
    for (const Char& c : decode(text)) {
        // The fallback is taken only when it alone has the glyph; a character neither face has
        // stays with the main face.
        TTF_Font* f = TTF_GlyphIsProvided32(face, c.code) || !TTF_GlyphIsProvided32(fallback, c.code) ? face : fallback;
        if (runs.empty() || runs.back().face != f) runs.push_back({f, ""});
        runs.back().text.append(text, c.from, c.to - c.from);
    }
    return runs;
}

int widthOf(TTF_Font* face, TTF_Font* fallback, const std::string& text) {
    int total = 0;
    for (const Run& r : runsOf(face, fallback, text)) {
        int w = 0, h = 0;
        if (TTF_SizeUTF8(r.face, r.text.c_str(), &w, &h) == 0) total += w;
    }
    return total;
}

// The text's lines: its own line breaks, then words moved down when a line would pass the width.
std::vector<std::string> linesOf(TTF_Font* face, TTF_Font* fallback, const std::string& text, int wrapWidth) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // With <=, empty text still gives one empty line, and a closing line break gives an empty last
    // line.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string paragraph = text.substr(start, end - start);
        std::string line;
        std::size_t at = 0;
        while (at <= paragraph.size()) {
            const std::size_t gap = std::min(paragraph.find(' ', at), paragraph.size());
            const std::string word = paragraph.substr(at, gap - at);
            const std::string longer = line.empty() ? word : line + " " + word;
            // An empty line takes any word, so one wider than the limit stays whole on its own
            // line. A width of 0 or less turns wrapping off.
            if (wrapWidth > 0 && !line.empty() && widthOf(face, fallback, longer) > wrapWidth) {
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

SurfacePtr blank(int w, int h) {
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, std::max(w, 1), std::max(h, 1), 32, SDL_PIXELFORMAT_ARGB8888));
}

}  // namespace

bool providesAll(TTF_Font* face, const std::string& utf8) {
    for (const Char& c : decode(utf8))
        if (c.code != '\n' && !TTF_GlyphIsProvided32(face, c.code)) return false;
    return true;
}

SurfacePtr renderMixed(TTF_Font* face, TTF_Font* fallback, const std::string& utf8, SDL_Color colour, int wrapWidth,
                       int align) {
    const std::vector<std::string> lines = linesOf(face, fallback, utf8, wrapWidth);
    const int ascent = std::max(TTF_FontAscent(face), TTF_FontAscent(fallback));
    // Descents are negative, so subtracting the lower one adds its depth: ascents 20 and 24 with
    // descents -5 and -7 give 24 + 7 = 31.
    const int lineHeight = ascent - std::min(TTF_FontDescent(face), TTF_FontDescent(fallback));
    int width = 0;
    for (const auto& line : lines) width = std::max(width, widthOf(face, fallback, line));
    // A glyph may reach a pixel or two past its advance.
    constexpr int kOverhang = 2;
    SurfacePtr out = blank(width + kOverhang, lineHeight * static_cast<int>(lines.size()));
    if (!out) return nullptr;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int w = widthOf(face, fallback, lines[i]);
        // Lines align within the widest line, not the wrap width: with width 100 and w 60, x is 0,
        // 20 or 40 for left, centre or right.
        int x = align < 0 ? 0 : align > 0 ? width - w : (width - w) / 2;
        for (const Run& r : runsOf(face, fallback, lines[i])) {
            SurfacePtr piece(TTF_RenderUTF8_Blended(r.face, r.text.c_str(), colour));
            int advance = 0, h = 0;
            if (!piece || TTF_SizeUTF8(r.face, r.text.c_str(), &advance, &h) != 0) continue;
            // Each face's glyphs sit on the line's one baseline.
            SDL_Rect at{x, static_cast<int>(i) * lineHeight + ascent - TTF_FontAscent(r.face), piece->w, piece->h};
            SDL_BlitSurface(piece.get(), nullptr, out.get(), &at);
            // Moves by the advance rather than the piece's width, as widthOf counts it.
            x += advance;
        }
    }
    return out;
}

}  // namespace velmora
