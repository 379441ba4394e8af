#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace velmora {

// A world sprite. Drawn at the sprite's own pixel size (100 px a unit) times the object's scale,
// or at `size` units when that is set.
class SpriteRenderer : public Component {
public:
    Sprite sprite;
    Color color;
    int sortingLayer = 0;
    int order = 0;
    bool flipX = false, flipY = false;
    Vec2 size{0, 0};  // units; 0 = the sprite's own size
    Vec2 drawnSize() const;
    void setAlpha(float a) { color.setA(a); }
};

// The root of a UI tree: its children are laid out in reference pixels around the screen's
// centre and drawn after the world (or before it, when `behindWorld`).
class Canvas : public Component {
public:
    int order = 0;
    bool behindWorld = false;
};

// Clips what an object's descendants draw, and where they take presses, to the object's own UI
// rect, upright: a row of buttons that slides shows and takes presses only inside its window.
class RectMask : public Component {};

class UIImage : public Component {
public:
    Sprite sprite;
    Color color;
    bool raycastTarget = true;
    enum class Fill { None, Horizontal, Vertical, Radial };
    Fill fillMethod = Fill::None;
    float fillAmount() const { return fill_; }
    void setFillAmount(float v) { fill_ = clamp01(v); }
    void setAlpha(float a) { color.setA(a); }
    void setNativeSize();  // resizes the object's rect to the sprite's own size
    // Where the drawn texture rectangle starts, in texture units 0..1; the texture repeats, so a
    // background scrolls by moving this (x to the right, y downwards in the picture).
    Vec2 uvOffset{0, 0};
    // Sliced drawing: the corners, `border` pixels of the sprite's own size in from each side,
    // keep that size in reference pixels whatever the rect (a pill keeps round ends at any width);
    // the sides stretch along, the middle both ways. None set: the sprite stretches whole.
    Edges border;
    // How much the corners shrink, together, so that they fit a rect of `size`: 1 when they fit.
    float cornerFit(Vec2 size) const;

private:
    float fill_ = 1.f;
};

class UIText : public Component {
public:
    std::string text;
    int fontSize = 48;
    bool title = false;  // the title face instead of the UI face
    Color color{0, 0, 0, 1};
    int align = 0;       // -1 left, 0 centre, 1 right
    bool raycastTarget = false;
};

// A pressable thing: a UI button (its rect) or a sprite button (its collider). It fires on a
// release over it when interactable.
class Button : public Component {
public:
    bool interactable = true;
    std::vector<std::function<void()>> onClick;
    std::vector<std::string> handlers;  // "Class.handler" of each binding, for finding a button by what it does
    void click() const {
        for (auto& f : onClick) f();
    }
};

class Toggle : public Component {
public:
    bool isOn = false;
    bool interactable = true;
    std::vector<std::function<void(bool)>> onValueChanged;
    std::vector<std::string> handlers;
    void set(bool on);
};

// A text field the player can type into (name and age in the profile).
class InputField : public Component {
public:
    std::string text;
    int characterLimit = 24;
    bool numbersOnly = false;
    std::vector<std::function<void(const std::string&)>> onEndEdit;
    void type(const std::string& utf8);  // keeps to the limit and the character set
    // Takes back the last character, whatever its length in bytes: one code point, with the one
    // before it when it only modifies that one (a skin tone on an emoji).
    void backspace();
    void endEdit();
};

class ScrollView : public Component {
public:
    bool horizontal = false, vertical = true;
    Vec2 normalizedPosition{0, 1};
};

class BoxCollider : public Component {
public:
    Vec2 size{1, 1};    // local units (pixels for UI objects)
    Vec2 offset{0, 0};
    bool contains(Vec2 worldPoint) const;
};

// Draws the object's sprite or image in grey (locked places and disabled tools).
class Grayscale : public Component {};

}  // namespace velmora
