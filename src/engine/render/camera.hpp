#pragma once

#include <memory>
#include <optional>

#include "engine/render/texture.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/layers.hpp"

namespace engine {

class ViewBuilder;

/// Looks along its object's forward axis.
///
/// Screen points are pixels (of its target, if it has one) and viewport points run from 0 to 1, both from the
/// bottom left. Their z is the distance ahead of the camera: negative for what is behind it.
class Camera : public Component {
public:
    static void Describe(Class<Camera>& type);
    Camera();
    ~Camera() override;

    /// The one that draws to the screen: of the enabled cameras without a target, that of the highest
    /// priority, and among equals the one enabled last. Null when there is none.
    static Ref<Camera> main();

    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const { return ViewportToScreen(WorldToViewport(point)); }
    Vec3 ScreenToWorld(Vec3 point) const { return ViewportToWorld(ScreenToViewport(point)); }
    Vec3 ScreenToViewport(Vec3 point) const { return point / Vec3(pixelSize(), 1); }
    Vec3 ViewportToScreen(Vec3 point) const { return point * Vec3(pixelSize(), 1); }
    /// Starts on the near plane.
    Ray RayThroughViewport(Vec2 point) const;
    Ray RayThroughScreen(Vec2 point) const { return RayThroughViewport(point / pixelSize()); }

    Vec2 pixelSize() const;
    /// World to clip space.
    Mat4 viewProjection() const;

    bool orthographic = false;
    float fieldOfView = 40;            ///< from the bottom to the top
    float orthographicHalfHeight = 5;  ///< half the height
    /// In place of those two: a width and height that just stay in view `distance` ahead, in any window.
    std::optional<Vec2> frame;
    float distance = 10;
    float nearClip = 1;
    float farClip = 200;

    int priority = 0;
    /// Seconds in which it glides from the view of the main camera that it takes over from.
    float blendTime = 0;
    LayerMask layers;
    /// Without one, that of the light for the screen, and transparent for a target.
    std::optional<Color> background;
    Ref<RenderTexture> drawsInto;

protected:
    void Enabled() override;
    void Disabled() override;

private:
    friend class Graphics;

    /// Where it stands and how much it takes in.
    struct Shot {
        Vec3 position;
        Quat rotation;
        float halfHeight;  ///< one unit ahead, unless orthographic
    };

    Shot shot() const;
    Vec2 HalfSizeAt(const Shot& shot, float depth) const;

    std::optional<Shot> _takenOver;
    double _takenOverAt = 0;
    std::unique_ptr<ViewBuilder> _builder;
};

}  // namespace engine
