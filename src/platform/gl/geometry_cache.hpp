#pragma once

#include <optional>

#include "engine/render/frame.hpp"
#include "platform/gl/gl_objects.hpp"
#include "platform/gl/object_cache.hpp"

namespace platform {

/// The engine's geometry on the graphics device.
class GeometryCache {
public:
    /// Draws with the program in use, uploading first if the geometry is new or has changed.
    void Draw(const engine::Batch& batch);

    void Sweep() { _copies.Sweep(); }

    /// The draw calls made since this was last asked.
    int TakeDrawCalls() { return std::exchange(_drawCalls, 0); }

private:
    struct Copy {
        GlVertexArray layout;
        GlBuffer vertices;
        GlBuffer indices;
        std::optional<std::uint32_t> revision;
    };

    ObjectCache<Copy> _copies;
    GlBuffer _instances;
    int _drawCalls = 0;
};

}  // namespace platform
