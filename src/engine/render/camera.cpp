/*
 * Reduces a camera to a shot, which is a position, a rotation and a half height, and derives the
 * matrix, the point conversions and the rays from it, so they agree even in the middle of a glide.
 * Enabled cameras stand in a list held by Graphics, and its order settles ties of priority.
 * Enabling a camera may freeze the shot of the one it replaces, from which later shots are
 * blended.
 */
#include "engine/render/camera.hpp"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/assets/class.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/view_builder.hpp"
#include "engine/runtime/application.hpp"
#include "engine/time/time.hpp"

namespace engine {

Camera::Camera() = default;
Camera::~Camera() = default;

void Camera::Describe(Class<Camera>& type) {
    type.Field("orthographic", &Camera::orthographic);
    type.Field("fieldOfView", &Camera::fieldOfView).Range(1, 170);
    type.Field("orthographicHalfHeight", &Camera::orthographicHalfHeight).Range(0.01, 1e4);
    type.Field("frame", &Camera::frame);
    type.Field("distance", &Camera::distance).Range(0.01, 1e4);
    type.Field("nearClip", &Camera::nearClip).Range(0.01, 1e4);
    type.Field("farClip", &Camera::farClip).Range(0.1, 1e5);
    type.Field("priority", &Camera::priority);
    type.Field("blendTime", &Camera::blendTime).Range(0, 60);
    type.Field("layers", &Camera::layers);
    type.Field("background", &Camera::background);
    type.Field("drawsInto", &Camera::drawsInto);
}

Ref<Camera> Camera::main() {
    Camera* best = nullptr;
    for (Camera* camera : graphics()._cameras)
        if (!camera->drawsInto && (!best || camera->priority >= best->priority)) best = camera;
    return best;
}

// The previous main camera has to be looked up before this one joins the list, or it could find
// itself. Both must share a projection, since the half height means something else in each. What
// is kept is a copy, possibly taken in mid-glide, so the old camera may move or vanish afterwards.
void Camera::Enabled() {
    const Ref<Camera> previous = main();
    graphics()._cameras.push_back(this);
    _takenOver.reset();
    if (blendTime > 0 && previous && previous->orthographic == orthographic && main().get() == this) {
        _takenOver = previous->shot();
        _takenOverAt = Time::time();
    }
}

void Camera::Disabled() {
    std::erase(graphics()._cameras, this);
    _builder.reset();
}

// At least one pixel a side, because the aspect ratio divides by these.
Vec2 Camera::pixelSize() const {
    return glm::max(drawsInto ? Vec2(drawsInto->size()) : screen().size, 1.0f);
}

Camera::Shot Camera::shot() const {
    Shot own{transform().position(), transform().rotation(),
             orthographic ? orthographicHalfHeight : std::tan(glm::radians(fieldOfView) / 2)};
    if (frame) {
        const Vec2 pixels = pixelSize();
        // The larger of the two heights wins, so both sides of the frame fit. A frame of 16 by 9
        // in a square window needs a height of 16, thus a half height of 8, or 0.8 per unit at a
        // distance of 10.
        own.halfHeight =
            std::max(frame->y, frame->x * pixels.y / pixels.x) / 2 / (orthographic ? 1 : distance);
    }
    const auto elapsed = static_cast<float>(Time::time() - _takenOverAt);
    // This also covers a `blendTime` set to 0 during a glide, which smoothstep could not take.
    if (!_takenOver || elapsed >= blendTime) return own;

    const float share = glm::smoothstep(0.0f, blendTime, elapsed);
    return {Lerp(_takenOver->position, own.position, share), Lerp(_takenOver->rotation, own.rotation, share),
            Lerp(_takenOver->halfHeight, own.halfHeight, share)};
}

Vec2 Camera::HalfSizeAt(const Shot& shot, float depth) const {
    const Vec2 pixels = pixelSize();
    return pixels / pixels.y * shot.halfHeight * (orthographic ? 1 : depth);
}

Mat4 Camera::viewProjection() const {
    const Shot now = shot();
    const Vec2 half = HalfSizeAt(now, nearClip);
    const Mat4 projection = orthographic
                                ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                                : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
    // Read from the right: a point is first moved by the negated position, then turned into the
    // camera's axes, then projected.
    return glm::translate(projection * glm::mat4_cast(glm::inverse(now.rotation)), -now.position);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Shot now = shot();
    const Vec3 local = glm::inverse(now.rotation) * (point - now.position);
    constexpr float leastDepth = 1e-6f;
    // Only the division uses the substitute depth; the z returned stays 0. Behind a perspective
    // camera the half size is negative, which mirrors x and y about the centre, and
    // `ViewportToWorld` undoes that.
    const Vec2 half = HalfSizeAt(now, local.z == 0 ? leastDepth : local.z);
    return {Vec2(local) / half * 0.5f + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    const Shot now = shot();
    return now.position +
           now.rotation * Vec3((Vec2(point) * 2.0f - 1.0f) * HalfSizeAt(now, point.z), point.z);
}

Ray Camera::RayThroughViewport(Vec2 point) const {
    const Vec3 origin = ViewportToWorld({point, nearClip});
    return {origin, Normalized(ViewportToWorld({point, farClip}) - origin)};
}

}  // namespace engine
