/*
 * Holds an image as texels, as the text of an SVG, or as a mere size, and moves it between memory
 * and files. Each way of giving a texture its size goes through SetSize, which checks it, drops
 * the old contents and raises the revision; the caller then fills in texels or a drawing. Access
 * to pixels and saving first require texels, so they throw for an SVG or a render texture.
 * Failures to load are thrown as errors that name the file.
 */
#include "engine/render/texture.hpp"

#include <fmt/format.h>
#include <png.h>

#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/assets/class.hpp"

namespace engine {
namespace {

// Also keeps the arithmetic within an int: 8192 x 8192 texels of 4 bytes are 268,435,456 bytes.
constexpr int maxSide = 8192;

bool IsUsable(Vec2Int size) {
    return size.x > 0 && size.y > 0 && size.x <= maxSide && size.y <= maxSide;
}

std::runtime_error Unreadable(const std::filesystem::path& file, std::string_view reason) {
    return std::runtime_error(fmt::format("cannot read the image {}: {}", file.string(), reason));
}

/// The numbers that an attribute of `tag` starts with; none when they are percentages.
std::vector<float> NumbersOf(std::string_view tag, std::string_view attribute) {
    const std::string opening = fmt::format("{}=", attribute);
    // A match counts only after a space or a control character such as a line break, so that
    // "stroke-width=" is not taken for "width=".
    std::size_t at = tag.find(opening);
    while (at != tag.npos && tag[at - 1] > ' ') at = tag.find(opening, at + 1);
    if (at == tag.npos) return {};

    std::vector<float> numbers;
    const char* end = tag.data() + tag.size();
    const char* next = tag.data() + at + opening.size();
    // `next` stands on the opening quote or a separator, and next + 1 skips it. "0 0 24 16" gives
    // four numbers; "10px" gives 10 and stops, as "x" is no number.
    while (next < end) {
        float number = 0;
        const auto [rest, error] = std::from_chars(next + 1, end, number);
        if (error != std::errc() || (rest < end && *rest == '%')) break;
        numbers.push_back(number);
        next = rest;
    }
    return numbers;
}

/// A negative stride is how libpng is told that the bottom row comes first.
png_int_32 BottomUpStride(int width) {
    return -width * static_cast<png_int_32>(sizeof(Texel));
}

}  // namespace

Texture::Texture(int width, int height) {
    Resize({width, height});
}

// The check comes before the first change, so a refused size leaves the texture as it was.
void Texture::SetSize(Vec2Int size) {
    if (!IsUsable(size))
        throw std::invalid_argument(fmt::format("a texture cannot be {} x {} texels", size.x, size.y));
    _size = size;
    _texels.clear();
    _drawing.clear();
    Apply();
}

void Texture::Resize(Vec2Int size) {
    SetSize(size);
    // SetSize has emptied the vector, so each texel is made anew and nothing of the old image
    // stays.
    _texels.resize(static_cast<std::size_t>(size.x * size.y));
}

void Texture::Read(const Data& data) {
    data.Fail("expected a .png or .svg file, or an asset with class: RenderTexture");
}

void RenderTexture::Read(const Data& data) {
    for (const Data& entry : data.entries())
        if (entry.key() != "class" && entry.key() != "size") entry.Fail("a RenderTexture has only a size");
    const auto size = data.Find("size");
    // The size is dereferenced next, which relies on Fail not returning.
    if (!size) data.Fail("a RenderTexture needs a size");
    SetSize(size->As<Vec2Int>());
}

void Texture::Load(const std::filesystem::path& file) {
    // Stored first, because the loaders read the path from here and name it in their errors. An
    // extension other than exactly ".svg" is read as PNG.
    _file = file;
    if (file.extension() == ".svg")
        LoadSvg();
    else
        LoadPng();
}

void Texture::LoadPng() {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_file(&image, _file.c_str())) throw Unreadable(_file, image.message);
    const Vec2Int size(image.width, image.height);
    // Checked on the header's numbers, before memory is taken for the texels. Leaving here skips
    // the finishing call that would release libpng's state, so it is freed by hand.
    if (!IsUsable(size)) {
        png_image_free(&image);
        throw Unreadable(_file, "it is too large");
    }
    Resize(size);
    // Makes libpng convert whatever the file holds to four bytes a texel, the layout of Texel.
    image.format = PNG_FORMAT_RGBA;
    if (!png_image_finish_read(&image, nullptr, _texels.data(), BottomUpStride(size.x), nullptr))
        throw Unreadable(_file, image.message);
}

Vec2Int Texture::PngSize(const std::filesystem::path& file) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_file(&image, file.c_str())) return {};
    // Releases libpng's inner state; the width and height in the struct itself remain readable.
    png_image_free(&image);
    return Vec2Int(image.width, image.height);
}

void Texture::LoadSvg() {
    std::ifstream stream(_file);
    if (!stream) throw Unreadable(_file, "it cannot be opened");
    std::string text = (std::ostringstream() << stream.rdbuf()).str();
    const std::size_t start = text.find("<svg");
    if (start == text.npos || text.find("</svg>", start) == text.npos)
        throw Unreadable(_file, "it is no complete SVG");

    const auto tag = std::string_view(text).substr(start, text.find('>', start) - start);
    const auto width = NumbersOf(tag, "width");
    const auto height = NumbersOf(tag, "height");
    const auto box = NumbersOf(tag, "viewBox");
    // A width and height in numbers come first; if either is missing or a percentage, the third
    // and fourth number of the viewBox serve. Fractions round up: 23.5 becomes 24.
    Vec2Int size;
    if (!width.empty() && !height.empty())
        size = {Truncate(std::ceil(width[0])), Truncate(std::ceil(height[0]))};
    else if (box.size() >= 4)
        size = {Truncate(std::ceil(box[2])), Truncate(std::ceil(box[3]))};
    if (!IsUsable(size)) throw Unreadable(_file, "it states no usable size");

    // Has to come before the drawing is stored, since SetSize clears it.
    SetSize(size);
    _drawing = std::move(text);
}

void Texture::SavePng(const std::filesystem::path& file) const {
    RequireTexels();
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(width()),
                    .height = static_cast<png_uint_32>(height()),
                    .format = PNG_FORMAT_RGBA};
    if (!png_image_write_to_file(&image, file.c_str(), 0, _texels.data(), BottomUpStride(width()), nullptr))
        throw std::runtime_error(fmt::format("cannot write the image {}: {}", file.string(), image.message));
}

Color Texture::GetPixel(int x, int y) const {
    return _texels[IndexOf(x, y)].color();
}

std::vector<Color> Texture::GetPixels() const {
    RequireTexels();
    std::vector<Color> colors;
    colors.reserve(_texels.size());
    for (const Texel texel : _texels) colors.push_back(texel.color());
    return colors;
}

// Does not raise the revision; Apply does that once after a series of writes.
void Texture::SetPixel(int x, int y, Color color) {
    _texels[IndexOf(x, y)] = Texel::From(color);
}

std::size_t Texture::IndexOf(int x, int y) const {
    RequireTexels();
    if (x < 0 || y < 0 || x >= width() || y >= height())
        throw std::out_of_range(
            fmt::format("({}, {}) is outside a {} x {} texture", x, y, width(), height()));
    // Rows lie one after another from the bottom: in a texture 4 wide, (1, 2) is texel 2 * 4 + 1 =
    // 9.
    return static_cast<std::size_t>(y * width() + x);
}

void Texture::RequireTexels() const {
    if (_texels.empty()) throw std::logic_error(label() + " has no texels to read or write");
}

}  // namespace engine
