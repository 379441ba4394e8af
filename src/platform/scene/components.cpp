/*
 * Works out sprite sizes and collider hits, fires toggle and end-edit callbacks, and edits an
 * input field's text. The text is held as UTF-8 bytes, and both typing and backspace find whole
 * code points by telling continuation bytes from the others. setNativeSize and contains work
 * through the owning object, so the component must be attached first.
 */
#include "platform/scene/components.h"

#include <algorithm>
#include <string_view>

#include "platform/render/image.h"
#include "platform/scene/object.h"

namespace velmora {

namespace {
constexpr float kPixelsPerUnit = 100.f;

bool continuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
}  // namespace

Vec2 SpriteRenderer::drawnSize() const {
    // Both sides must be set: {2, 0} still falls through to the sprite's size, which is 2.56x1.28
    // units for 256x128 pixels.
    if (size.x > 0 && size.y > 0) return size;
    if (!sprite) return {1, 1};
    return {sprite->width() / kPixelsPerUnit, sprite->height() / kPixelsPerUnit};
}

void UIImage::setNativeSize() {
    if (sprite) object().size = {static_cast<float>(sprite->width()), static_cast<float>(sprite->height())};
}

// One factor serves both axes, so corners keep their proportions: borders of 30 and 30 in a rect
// 40 wide give 40/60, about 0.67, unless the height asks for less.
float UIImage::cornerFit(Vec2 size) const {
    float k = 1;
    if (const float across = border.left + border.right; across > 0) k = std::min(k, size.x / across);
    if (const float along = border.bottom + border.top; along > 0) k = std::min(k, size.y / along);
    return std::max(k, 0.f);
}

void Toggle::set(bool on) {
    if (isOn == on) return;
    // Stored before the calls, so a handler that sets the same state again returns at once.
    isOn = on;
    for (auto& f : onValueChanged) f(on);
}

void InputField::type(const std::string& utf8) {
    for (unsigned char c : utf8) {
        // Count code points, not bytes, against the limit: continuation bytes ride along.
        const bool continuation = continuationByte(static_cast<char>(c));
        if (!continuation) {
            const auto points = std::count_if(text.begin(), text.end(), [](char t) { return !continuationByte(t); });
            // A full field drops the rest of the input. The last accepted character is still
            // whole, as continuation bytes skip this test.
            if (static_cast<int>(points) >= characterLimit) return;
            if (c < 0x20 || c == 0x7F) continue;
            if (numbersOnly && (c < '0' || c > '9')) continue;
        } else if (numbersOnly) {
            continue;
        }
        text.push_back(static_cast<char>(c));
    }
}

namespace {
// Where the code point that ends `text` starts.
std::size_t lastPointAt(const std::string& text) {
    std::size_t at = text.size();
    while (at > 0 && continuationByte(text[--at])) {}
    return at;
}

// A code point that only changes the one before it: a skin tone, or the emoji-look selector.
bool modifier(std::string_view point) {
    return point == "\xEF\xB8\x8F" || (point.size() == 4 && point.substr(0, 3) == "\xF0\x9F\x8F" &&
                                        static_cast<unsigned char>(point[3]) >= 0xBB && static_cast<unsigned char>(point[3]) <= 0xBF);
}
}  // namespace

void InputField::backspace() {
    if (text.empty()) return;
    const std::size_t at = lastPointAt(text);
    const bool modifies = modifier(std::string_view(text).substr(at));
    text.erase(at);
    if (modifies && !text.empty()) text.erase(lastPointAt(text));
}

void InputField::endEdit() {
    for (auto& f : onEndEdit) f(text);
}

bool BoxCollider::contains(Vec2 worldPoint) const {
    const Vec3 scale = object().lossyScale();
    // inverseTransformPoint gives 0 on an axis with no scale, which would otherwise count as a
    // hit.
    if (scale.x == 0 || scale.y == 0) return false;  // scaled to nothing: nothing to hit
    Vec2 local = object().inverseTransformPoint(worldPoint) - offset;
    return std::abs(local.x) <= size.x / 2 && std::abs(local.y) <= size.y / 2;
}

}  // namespace velmora
