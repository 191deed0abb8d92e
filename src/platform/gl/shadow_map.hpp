#pragma once

#include <optional>

#include "platform/gl/geometry_cache.hpp"

namespace platform {

/// How far the sun's light gets. The scenery is drawn once and copied; only what moves is drawn each frame.
class ShadowMap {
public:
    ShadowMap();

    /// Returns a depth texture to compare against. Changes the framebuffer and the viewport.
    GLuint Draw(const engine::Shadows& shadows, GeometryCache& geometry);

private:
    struct Layer {
        Layer();

        GlTexture depth;
        GlFramebuffer framebuffer;
    };

    void DrawCasters(const std::vector<engine::Batch>& casters, const engine::Mat4& viewProjection,
                     GeometryCache& geometry);

    GlProgram _program;
    GlProgram _instancedProgram;
    Layer _still;
    Layer _all;
    std::optional<std::uint32_t> _stillRevision;
};

}  // namespace platform
