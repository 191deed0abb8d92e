#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/gl/shadow_map.hpp"
#include "platform/gl/texture_cache.hpp"

namespace platform {

/// Draws what cameras see: lit, shadowed and with smooth edges.
class ScenePass {
public:
    explicit ScenePass(TextureCache& textures);

    /// Fills the views' target textures, and all of `screen`, which it leaves bound. Returns its draw calls.
    int Draw(const engine::Frame& frame, GLuint screen);

private:
    struct Target {
        GlSurface samples{GlSurface::Kind::Multisampled};
        GlFramebuffer resolved;
    };

    void DrawToTexture(const engine::View& view);
    void DrawToScreen(const engine::View& view, const engine::Frame& frame, GLuint screen);
    void DrawView(const engine::View& view, GlSurface& surface, engine::Vec2Int size);
    void DrawBatches(const engine::View& view, const std::vector<engine::Batch>& batches);
    const GlProgram& ProgramFor(const engine::View& view, const engine::Batch& batch);

    TextureCache& _textures;
    GeometryCache _geometry;
    std::optional<ShadowMap> _shadowMap;
    std::map<std::string, GlProgram> _programs;  ///< by their defines, compiled when first needed
    /// Without a graphics card multisampling doubles the work of a frame, so a filter smooths the edges.
    bool _inSoftware;
    std::optional<GlProgram> _edgeFilter;
    GlSurface _scene;
    GlSurface _resolved;
    ObjectCache<Target> _targets;
};

}  // namespace platform
