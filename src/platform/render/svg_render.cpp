#include "platform/render/svg_render.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/core/log.h"

namespace velmora {
namespace {

struct Unref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
struct SurfaceDestroy {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextDestroy {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};

std::string takeMessage(GError* error, const char* otherwise) {
    std::string message = error ? error->message : otherwise;
    if (error) g_error_free(error);
    return message;
}

// Cairo keeps colour premultiplied by alpha; our images and textures keep it straight. Its ARGB32
// pixels are our ARGB8888 in every other way, so they are made straight where they lie.
void makeStraight(Image& image) {
    for (int y = 0; y < image.height(); ++y) {
        std::uint32_t* row = image.row(y);
        for (int x = 0; x < image.width(); ++x) {
            const std::uint32_t p = row[x];
            const std::uint32_t a = p >> 24;
            if (a == 0 || a == 255) {
                row[x] = a == 0 ? 0 : p;
                continue;
            }
            auto straight = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
            row[x] = (a << 24) | (straight((p >> 16) & 0xFF) << 16) | (straight((p >> 8) & 0xFF) << 8) | straight(p & 0xFF);
        }
    }
}

}  // namespace

std::shared_ptr<Image> renderSvg(std::string_view svg, int width, int height, std::string name, std::string& error) {
    GError* gerror = nullptr;
    std::unique_ptr<RsvgHandle, Unref> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &gerror));
    if (!handle) {
        error = takeMessage(gerror, "not an SVG document");
        return nullptr;
    }
    std::unique_ptr<cairo_surface_t, SurfaceDestroy> surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        error = "cannot make a " + std::to_string(width) + "x" + std::to_string(height) + " canvas";
        return nullptr;
    }
    {
        std::unique_ptr<cairo_t, ContextDestroy> cr(cairo_create(surface.get()));
        // The document's viewBox is fitted into the viewport, centred with its aspect kept.
        const RsvgRectangle viewport{0, 0, double(width), double(height)};
        if (!rsvg_handle_render_document(handle.get(), cr.get(), &viewport, &gerror)) {
            error = takeMessage(gerror, "librsvg cannot draw it");
            return nullptr;
        }
    }
    cairo_surface_flush(surface.get());
    // The image keeps cairo's pixels rather than a copy: a large picture is drawn at tens of megabytes.
    void* pixels = cairo_image_surface_get_data(surface.get());
    const int pitch = cairo_image_surface_get_stride(surface.get());
    std::shared_ptr<void> storage(surface.release(), [](void* s) { cairo_surface_destroy(static_cast<cairo_surface_t*>(s)); });
    auto image = imageOver(std::move(storage), pixels, width, height, std::move(name), pitch);
    if (!image) {
        error = "out of memory";
        return nullptr;
    }
    makeStraight(*image);
    return image;
}

std::shared_ptr<Image> renderSvgFile(const std::filesystem::path& file, int width, int height, std::string name, Log& log) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    if (!(in && text << in.rdbuf())) {
        log.warn("cannot read the picture " + file.string());
        return nullptr;
    }
    std::string error;
    auto image = renderSvg(text.str(), width, height, std::move(name), error);
    if (!image) log.warn("cannot draw the picture " + file.string() + ": " + error);
    return image;
}

namespace {

// A length in plain pixels ("330", "12.5px"); false for any other unit or none.
bool pixelLength(std::string_view text, double& out) {
    if (text.ends_with("px")) text.remove_suffix(2);
    if (text.empty() || text.size() > 32) return false;
    const std::string number(text);
    char* end = nullptr;
    out = std::strtod(number.c_str(), &end);
    return end == number.c_str() + number.size() && std::isfinite(out) && out > 0;
}

// The value of ` name="..."` inside an opening tag.
std::string_view attribute(std::string_view tag, std::string_view name) {
    for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        const bool own = at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1])) &&
                         tag.substr(at + name.size(), 2) == "=\"";
        if (!own) continue;
        const std::size_t from = at + name.size() + 2, to = tag.find('"', from);
        return to == std::string_view::npos ? std::string_view{} : tag.substr(from, to - from);
    }
    return {};
}

// The size an SVG's root element declares in plain pixels, read from the start of the file
// without building the document (as librsvg would: a sliced image asks it as its scene loads).
bool declaredPixels(const std::filesystem::path& file, double& width, double& height) {
    std::ifstream in(file, std::ios::binary);
    std::string head(4096, '\0');
    in.read(head.data(), std::streamsize(head.size()));
    head.resize(std::size_t(in.gcount()));
    for (std::size_t at = head.find("<svg"); at != std::string::npos; at = head.find("<svg", at + 1)) {
        if (at + 4 >= head.size() || !std::isspace(static_cast<unsigned char>(head[at + 4]))) continue;
        // A comment or declaration before the root could hide or define anything: librsvg reads it.
        if (head.find("<!") < at) return false;
        const std::size_t close = head.find('>', at);
        if (close == std::string::npos) return false;
        const std::string_view tag = std::string_view(head).substr(at, close - at);
        return pixelLength(attribute(tag, "width"), width) && pixelLength(attribute(tag, "height"), height);
    }
    return false;
}

}  // namespace

bool svgFileSize(const std::filesystem::path& file, double& width, double& height) {
    if (declaredPixels(file, width, height)) return true;
    std::unique_ptr<RsvgHandle, Unref> handle(rsvg_handle_new_from_file(file.string().c_str(), nullptr));
    return handle && rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &width, &height) && width > 0 && height > 0;
}

}  // namespace velmora
