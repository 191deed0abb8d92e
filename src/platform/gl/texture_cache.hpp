#pragma once

#include <optional>

#include "engine/render/texture.hpp"
#include "platform/gl/gl_objects.hpp"
#include "platform/gl/object_cache.hpp"

namespace platform {

/// The engine's textures on the graphics device. There their alpha is premultiplied: blend them with
/// (GL_ONE, GL_ONE_MINUS_SRC_ALPHA). Those from files have mipmaps.
class TextureCache {
public:
    /// Binds to the active unit, uploading first if the texture is new or has changed. None binds white.
    /// Throws an error that names an SVG that cannot be drawn.
    GLuint Bind(const engine::Texture* texture);

    void Sweep() { _copies.Sweep(); }

private:
    struct Copy {
        GlTexture name;
        std::optional<std::uint32_t> revision;
    };

    ObjectCache<Copy> _copies;
    std::optional<engine::Texture> _white;
};

}  // namespace platform
