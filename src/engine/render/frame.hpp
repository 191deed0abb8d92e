#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/color.hpp"
#include "engine/math/math.hpp"
#include "engine/render/geometry.hpp"
#include "engine/render/texture.hpp"

// What the engine hands to the display. Nothing here knows a device, and every pointer holds until the
// next frame is built.
namespace engine {

/// One of many copies of a geometry.
struct Instance {
    Mat4 matrix{1};
    Texel albedo;  ///< multiplies that of the vertices
};

/// One draw call.
struct Batch {
    const Geometry* geometry = nullptr;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    const Texture* texture = nullptr;
    const Texture* mask = nullptr;  ///< its alpha multiplies the texture's
    bool lit = true;                ///< otherwise only emission shows, and from both sides
    bool receivesShadows = true;
    std::span<const Instance> instances;  ///< none: the geometry is in world space already
};

struct Lighting {
    Vec3 toSun{-0.36f, 0.8f, -0.48f};
    Color sun{0.25f, 0.22f, 0.13f};
    Color sky{0.76f, 0.78f, 0.87f};     ///< reaches what faces up, in shadow too
    Color ground{0.72f, 0.64f, 0.68f};  ///< reaches what faces down
    float rim = 0.16f;
    bool shadows = true;
    Color background{0.62f, 0.84f, 0.96f};
};

/// The scene as the sun sees it.
struct Shadows {
    static constexpr int resolution = 1024;  ///< texels a side

    Mat4 viewProjection{1};
    float width = 0;  ///< of the area covered, in world units; 0 means no shadows
    /// Changes whenever `still` or `viewProjection` does, so that the display can keep what it drew of them.
    std::uint32_t stillRevision = 0;
    std::vector<Batch> still;
    std::vector<Batch> moving;
};

/// What one camera sees.
struct View {
    Mat4 viewProjection{1};  ///< world to clip space, depth from -1 to 1
    Vec3 forward{0, 0, 1};
    const Texture* target = nullptr;  ///< none: the screen
    Lighting lighting;
    Shadows shadows;
    std::vector<Batch> opaque;
    std::vector<Batch> blended;  ///< in drawing order
};

struct Frame {
    Vec2Int size;           ///< of the screen, in pixels
    float renderScale = 1;  ///< the share of that size at which the 3D scene is drawn
    /// Those with a target come first; the last is the main camera's, if there is one.
    std::vector<View> views;
};

}  // namespace engine
