#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/asset.hpp"
#include "engine/math/color.hpp"
#include "engine/math/math.hpp"

namespace engine {

/// A colour at 8 bits a channel; alpha is not premultiplied.
struct Texel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static Texel From(Color color) {
        const auto byte = [](float channel) {
            return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f);
        };
        return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    }
    Color color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const Texel&) const = default;
};

/// An image, clamped at its edges; also what a sprite is. Rows count from the bottom.
///
/// It is made in code or read from a PNG or an SVG file. An SVG has a size but no texels: it stays a drawing
/// until the display first shows it, so that it costs nothing at start-up or without a window.
class Texture : public Asset {
public:
    Texture() = default;
    /// All texels start transparent.
    Texture(int width, int height);

    /// Throws an error that names the file when it is missing or damaged.
    void Load(const std::filesystem::path& file);
    /// The size that a PNG file's header states, read without decoding the rest: a look that costs nothing
    /// before a load that may cost much. Zero for what is no readable PNG, which `Load` then explains.
    static Vec2Int PngSize(const std::filesystem::path& file);
    void SavePng(const std::filesystem::path& file) const;

    int width() const { return _size.x; }
    int height() const { return _size.y; }
    Vec2Int size() const { return _size; }
    /// Makes every texel transparent.
    void Resize(Vec2Int size);

    Color GetPixel(int x, int y) const;
    /// Row by row from the bottom, left to right.
    std::vector<Color> GetPixels() const;
    void SetPixel(int x, int y, Color color);
    std::span<Texel> texels() { return _texels; }
    std::span<const Texel> texels() const { return _texels; }

    /// Shows what was written since the last call.
    void Apply() { ++_revision; }
    std::uint32_t revision() const { return _revision; }

    /// The text of an SVG; empty for any other texture.
    const std::string& drawing() const { return _drawing; }
    /// Empty for a texture made in code.
    const std::filesystem::path& file() const { return _file; }

protected:
    void Read(const Data& data) override;
    void LoadFile(const std::filesystem::path& file) override { Load(file); }
    void SetSize(Vec2Int size);

private:
    std::size_t IndexOf(int x, int y) const;
    void RequireTexels() const;
    void LoadPng();
    void LoadSvg();

    Vec2Int _size;
    std::vector<Texel> _texels;
    std::string _drawing;
    std::filesystem::path _file;
    std::uint32_t _revision = 0;
};

/// What a camera draws into, to be shown as any other texture. Its texels exist only on the display.
class RenderTexture : public Texture {
public:
    RenderTexture() = default;
    RenderTexture(int width, int height) { SetSize({width, height}); }

protected:
    /// `{class: RenderTexture, size: [512, 512]}`
    void Read(const Data& data) override;
};

}  // namespace engine
