/*
 * Turns scene objects into screen rectangles and looks for points where a tap would reach a given
 * button, or no button at all. Both searches walk a fixed list of points, best first, and ask
 * ButtonAt what would answer there, so they return nothing when every candidate fails.
 */
#include "bot/sight.hpp"

#include <limits>

#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/runtime/application.hpp"
#include "engine/ui/control.hpp"
#include "engine/ui/joystick.hpp"
#include "engine/ui/pointer_events.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/rects.hpp"
#include "kit/buttons/world_button.hpp"

namespace bot {

using namespace engine;

namespace {

/// The object of the button that a tap there would go to, or null.
const SceneObject* ButtonAt(Vec2 point) {
    // The canvas comes first: once it is hit, the world is not asked. A popup's plain background
    // thus gives null and not the world button behind it.
    if (Ui::Raycast(point)) {
        const auto control = Ui::ControlAt(point);
        return control ? &control->sceneObject() : nullptr;
    }
    const auto hit = Physics::Raycast(Camera::main()->RayThroughScreen(point));
    return hit && hit->collider->FindOwn<kit::WorldButton>() ? &hit->collider->sceneObject() : nullptr;
}

}  // namespace

Rect ScreenRectOf(const SceneObject& object) {
    if (const auto rect = object.FindOwn<RectTransform>()) return rect->screenRect();
    // Every corner, for the camera looks down on the box at a slant.
    const Bounds bounds = object.FindOwn<Collider>()->bounds();
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit of the number picks a side on one axis: corner 5, binary 101, is (0.5, -0.5,
        // 0.5).
        const Vec3 side((corner & 1) ? 0.5f : -0.5f, (corner & 2) ? 0.5f : -0.5f,
                        (corner & 4) ? 0.5f : -0.5f);
        const Vec2 point = Camera::main()->WorldToScreen(bounds.center + bounds.size * side);
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return Between(low, high);
}

std::optional<Vec2> AimAt(const SceneObject& button) {
    if (!button.isActiveInScene()) return {};
    const Rect rect = ScreenRectOf(button);
    // The middle comes first, then the quarter points, so a button that is partly covered can
    // still be hit. Only these nine points are tried.
    for (const float y : {0.5f, 0.25f, 0.75f}) {
        for (const float x : {0.5f, 0.25f, 0.75f}) {
            const Vec2 point = rect.min() + rect.size * Vec2(x, y);
            if (screen().safeArea().Contains(point) && ButtonAt(point) == &button) return point;
        }
    }
    return {};
}

std::optional<Vec2> FindBareSpot(float height) {
    const auto stick = Find<Joystick>();
    const Rect stickArea = stick && stick->isWorking() ? ScreenRectOf(stick->sceneObject()) : Rect();
    // Nearest heights first, kept off the edges by the clamp: a height of 0.9 tries 0.9, then 0.95
    // (from 1.0), then 0.8. Each height tries its middle before its sides.
    for (const float offset : {0.0f, 0.1f, -0.1f, 0.2f, -0.2f, 0.3f, -0.3f, 0.4f, -0.4f}) {
        for (const float x : {0.5f, 0.3f, 0.7f, 0.04f, 0.96f}) {
            const Vec2 point = screen().size * Vec2(x, std::clamp(height + offset, 0.05f, 0.95f));
            if (!stickArea.Contains(point) && !Ui::Raycast(point) && !ButtonAt(point)) return point;
        }
    }
    return {};
}

}  // namespace bot
