#pragma once
#include <SDL.h>

#include <string>

#include "platform/render/fonts.h"
#include "platform/render/image.h"

typedef struct _TTF_Font TTF_Font;

namespace velmora {

// Whether `face` has a glyph of its own for every character of the text.
bool providesAll(TTF_Font* face, const std::string& utf8);

// The text drawn character by character from `face`; where `face` has no glyph, from `pictures`
// (an emoji's picture, `px` tall) when it has one, else from `fallback` (either may be null); on
// one baseline. Lines break at line breaks and, when wrapWidth > 0, between words that would pass
// it; each line aligned left (-1), centred (0) or right (1). `pictured` says whether a picture
// was drawn. Null on failure.
SurfacePtr renderMixed(TTF_Font* face, TTF_Font* fallback, const CharPictures& pictures, int px,
                       const std::string& utf8, SDL_Color colour, int wrapWidth, int align, bool& pictured);

}  // namespace velmora
