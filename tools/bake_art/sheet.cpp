/*
 * Turns the symbols of an SVG text into pictures with librsvg and cairo. DrawSheet first reads the
 * symbols' attributes with GLib's markup parser and checks them, then rewraps the sheet so that
 * each sprite is a layer, parses that once and renders layer by layer. Each drawing ends in
 * straight alpha with its clear pixels coloured. The C libraries' objects sit in unique pointers
 * that release them, and their errors, like a failed check, leave as std::runtime_error, so a
 * sheet is returned whole or not at all.
 */
#include "bake_art/sheet.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include <fmt/format.h>
#include <librsvg/rsvg.h>

namespace mirelo::bake {
namespace {

// In viewBox units, which become pixels one to one: a square of this side takes 8192 × 8192 × 4
// bytes, 256 MiB.
constexpr double kLargestSide = 8192;

template <auto Release>
struct Releaser {
    void operator()(auto* object) const { Release(object); }
};
template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;
using Attributes = std::map<std::string, std::string>;

// Takes ownership of the error, and does nothing when it is null. The message is copied into the
// exception before the error is freed.
void ThrowIfSet(GError* error, const std::string& context = "") {
    const Owned<GError, g_error_free> owned(error);
    if (owned) throw std::runtime_error(context + owned->message);
}

std::vector<Attributes> FindSymbols(const std::string& svg) {
    const GMarkupParser parser{.start_element = [](GMarkupParseContext*, const char* element, const char** names,
                                                   const char** values, void* found, GError**) {
        if (std::string_view(element) != "symbol") return;
        Attributes& attributes = static_cast<std::vector<Attributes>*>(found)->emplace_back();
        // Names and values are parallel arrays, and a null name ends them.
        for (; *names; ++names, ++values) attributes[*names] = *values;
    }};
    std::vector<Attributes> symbols;
    const Owned<GMarkupParseContext, g_markup_parse_context_free> context(
        g_markup_parse_context_new(&parser, GMarkupParseFlags{}, &symbols, nullptr));
    GError* error = nullptr;
    // Once parsing has failed the context takes no further call, and error is already set, so the
    // end is checked only after a success.
    if (g_markup_parse_context_parse(context.get(), svg.data(), std::ssize(svg), &error)) {
        g_markup_parse_context_end_parse(context.get(), &error);
    }
    ThrowIfSet(error);
    return symbols;
}

bool ReadFourNumbers(std::string text, std::array<double, 4>& numbers) {
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    for (double& number : numbers) stream >> number;
    // Fewer than four numbers fail the stream. Trailing space is skipped, and whatever is left
    // then, such as a fifth number, fails too.
    return stream && (stream >> std::ws).eof();
}

// Works on a copy because operator[] adds an empty value for an absent attribute, which the checks
// below then refuse.
Sprite DeclareSprite(Attributes symbol) {
    Sprite sprite{.name = symbol["id"]};
    const auto require = [&](bool condition, std::string_view need) {
        if (!condition) throw std::runtime_error(fmt::format("symbol '{}' needs {}", sprite.name, need));
    };
    // The id is later pasted unescaped into attributes and into a # reference, where these
    // characters would break the markup or the link.
    require(!sprite.name.empty() && sprite.name.find_first_of(",\"<&#") == std::string::npos, "a plain id");
    require(ReadFourNumbers(symbol["viewBox"], sprite.viewBox), "a viewBox of four numbers");
    const auto [x, y, width, height] = sprite.viewBox;
    require(std::min(width, height) > 0 && std::max(width, height) <= kLargestSide,
            fmt::format("a width and a height above 0 and up to {}", kLargestSide));
    if (symbol.contains("data-slice")) {
        require(ReadFourNumbers(symbol["data-slice"], sprite.slice), "a data-slice of four numbers");
        const auto [left, top, right, bottom] = sprite.slice;
        // Opposite margins may meet but not cross: in a width of 64, left 20 fits with right 44
        // but not with 45.
        require(std::ranges::min(sprite.slice) >= 0 && left + right <= width && top + bottom <= height,
                "a data-slice that fits in its viewBox");
    }
    return sprite;
}

// The sheet under a root of our own, with one layer per sprite at the origin: it is parsed once and drawn many times.
std::string WithSpriteLayers(const std::string& svg, const std::vector<Sprite>& sprites) {
    // A search that starts at npos gives npos, so a missing opening tag is caught by the same
    // check below.
    const std::size_t start = svg.find('>', svg.find("<svg"));
    const std::size_t end = svg.rfind("</svg>");
    if (start == std::string::npos || end == std::string::npos) throw std::runtime_error("no <svg> element");
    std::string document = R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink">)";
    document += svg.substr(start + 1, end - start - 1);
    for (const Sprite& sprite : sprites) {
        // A symbol coin of 64 by 48 gets the layer baked-coin, which refers to #coin at that size.
        // Draw asks for layers by this prefix.
        document += fmt::format(R"(<use id="baked-{0}" href="#{0}" width="{1}" height="{2}"/>)", sprite.name,
                                sprite.viewBox[2], sprite.viewBox[3]);
    }
    return document + "</svg>";
}

// Cairo stores colour multiplied by alpha. Half of alpha is added to round to nearest: a channel
// of 64 at alpha 128 gives (16320 + 64) / 128 = 128. Alpha 0 has no colour to recover and would
// divide by zero.
Pixel Unpremultiply(std::uint32_t argb) {
    const std::uint32_t alpha = argb >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        return static_cast<std::uint8_t>(std::min(((argb >> shift & 255) * 255 + alpha / 2) / alpha, 255u));
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

Picture Draw(RsvgHandle& document, const Sprite& sprite) {
    // A side of 63.2 becomes 64 pixels. The pixel vector is sized from these two by its default
    // initializer.
    Picture picture{static_cast<int>(std::ceil(sprite.viewBox[2])), static_cast<int>(std::ceil(sprite.viewBox[3]))};
    // Starts as zeros, a clear canvas. Cairo draws straight into this memory, so it is declared
    // before the surface in order to outlive it.
    std::vector<std::uint32_t> argb(picture.pixels.size());
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(argb.data()), CAIRO_FORMAT_ARGB32,
                                            picture.width, picture.height, picture.width * 4));
    const Owned<cairo_t, cairo_destroy> canvas(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, static_cast<double>(picture.width), static_cast<double>(picture.height)};
    GError* error = nullptr;
    rsvg_handle_render_layer(&document, canvas.get(), ("#baked-" + sprite.name).c_str(), &viewport, &error);
    ThrowIfSet(error, fmt::format("symbol '{}': ", sprite.name));
    // Cairo may hold drawing back until a flush, so the memory is read only after it.
    cairo_surface_flush(surface.get());
    std::ranges::transform(argb, picture.pixels.begin(), Unpremultiply);
    picture.BleedColours();
    return picture;
}

}  // namespace

std::vector<Sprite> DrawSheet(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error("cannot be read");
    const std::string svg(std::istreambuf_iterator<char>(stream), {});

    std::vector<Sprite> sprites;
    std::set<std::string> names;
    for (const Attributes& symbol : FindSymbols(svg)) {
        // The reference points into the vector and holds only until the next emplace_back, so it
        // is used up within this round.
        const std::string& name = sprites.emplace_back(DeclareSprite(symbol)).name;
        if (!names.insert(name).second) throw std::runtime_error(fmt::format("symbol '{}' appears twice", name));
    }
    if (sprites.empty()) throw std::runtime_error("has no symbol");

    const std::string layers = WithSpriteLayers(svg, sprites);
    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(layers.data()), layers.size(), &error));
    // Must come before the handle is dereferenced, as it is null when loading fails.
    ThrowIfSet(error);
    for (Sprite& sprite : sprites) sprite.picture = Draw(*document, sprite);
    return sprites;
}

}  // namespace mirelo::bake
