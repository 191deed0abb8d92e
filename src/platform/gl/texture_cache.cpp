/*
 * Keeps one GL texture for each engine texture and refills it when the revision differs from the
 * one last uploaded. The pixels are the texture's own texels or, if it holds a drawing, an SVG
 * rendered on the CPU. Either way they are premultiplied first and then uploaded, with smaller
 * levels following for textures from files.
 */
#include "platform/gl/texture_cache.hpp"

#include <SDL_image.h>
#include <fmt/format.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/render/mipmap.hpp"

namespace platform {
namespace {

using engine::Bitmap;
using engine::Texel;
using engine::Texture;
using engine::Vec2Int;

Bitmap Rasterize(const Texture& texture) {
    // Small drawings get texels to spare, since they are often shown larger than they say.
    constexpr int leastSide = 256;
    // A drawing of 200x100 is rendered at 400x200, while one of 256x100 keeps its size.
    const int scale = std::max(texture.width(), texture.height()) < leastSide ? 2 : 1;
    const std::string& text = texture.drawing();
    SDL_RWops* source = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        IMG_LoadSizedSVG_RW(source, texture.width() * scale, texture.height() * scale), SDL_FreeSurface);
    // The loader leaves the source open. Closing it before the check frees it on failure too.
    SDL_RWclose(source);
    if (!surface)
        throw std::runtime_error(
            fmt::format("cannot draw the image {}: {}", texture.file().string(), IMG_GetError()));

    Bitmap bitmap{{surface->w, surface->h}};
    // SDL stores the top row first and the bitmap the bottom one, so rows are copied in reverse.
    // The pitch counts bytes and may include padding, hence the step of pitch / 4 texels.
    for (int y = surface->h - 1; y >= 0; --y) {
        const Texel* row = static_cast<const Texel*>(surface->pixels) + y * surface->pitch / 4;
        bitmap.texels.insert(bitmap.texels.end(), row, row + surface->w);
    }
    return bitmap;
}

// Adding 127 rounds to the nearest value: 150 at alpha 100 gives 15127 / 255 = 59, where plain
// division would give 58.
void Premultiply(std::span<Texel> texels) {
    for (Texel& texel : texels) {
        if (texel.a == 255) continue;
        for (std::uint8_t* channel : {&texel.r, &texel.g, &texel.b})
            *channel = static_cast<std::uint8_t>((*channel * texel.a + 127) / 255);
    }
}

void UploadLevel(int level, const Bitmap& bitmap) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, bitmap.size.x, bitmap.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.texels.empty() ? nullptr : bitmap.texels.data());
}

void UploadBound(const Texture& texture) {
    Bitmap bitmap = texture.drawing().empty()
                        ? Bitmap{texture.size(), {texture.texels().begin(), texture.texels().end()}}
                        : Rasterize(texture);
    Premultiply(bitmap.texels);
    UploadLevel(0, bitmap);
    const bool mipmapped = !texture.file().empty() && !bitmap.texels.empty();
    // Made here rather than by the driver: a software one compiles a shader for each kind of texture that
    // it makes mipmaps of, which took most of the time before the first frame.
    for (int level = 1; mipmapped && bitmap.size != Vec2Int(1); ++level) {
        // Each level is made from the one before. The chain must reach 1x1, or the mipmapped
        // filter would find the texture incomplete.
        bitmap = Halved(bitmap);
        UploadLevel(level, bitmap);
    }
    SetSampling(mipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR, GL_LINEAR);
}

}  // namespace

GLuint TextureCache::Bind(const Texture* texture) {
    if (!texture) {
        if (!_white) _white.emplace(1, 1).SetPixel(0, 0, engine::Colors::white);
        texture = &*_white;
    }
    Copy& copy = _copies[*texture];
    glBindTexture(GL_TEXTURE_2D, copy.name);
    // A new copy has no revision, so it is always uploaded. The upload goes to whichever texture
    // is bound, so binding comes first.
    if (std::exchange(copy.revision, texture->revision()) != texture->revision()) UploadBound(*texture);
    return copy.name;
}

}  // namespace platform
