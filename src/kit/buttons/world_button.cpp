/*
 * Polls the input at each tick and turns it into clicks on an object in the world. A click must
 * pass several tests in turn: the button is interactable, there is a click point, no UI is under
 * the pointer, and a ray from the main camera hits this object. Enabling can hold the button back
 * for a delay.
 */
#include "kit/buttons/world_button.hpp"

#include <optional>

#include "engine/input/input.hpp"
#include "engine/input/keys.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/pointer_events.hpp"

namespace kit {
namespace {

// A delay no longer than this counts as none, and enabling then leaves the interactable state as
// it was.
constexpr float shortestDelay = 0.05f;
constexpr float reach = 100;

/// Where the first finger has let go in this frame or, with no finger down, where the mouse was pressed.
std::optional<Vec2> ClickPoint() {
    if (const auto touches = Input::touches(); !touches.empty()) {
        if (touches.front().phase == TouchPhase::Ended) return touches.front().position;
    } else if (Input::WasKeyPressed(Key::MouseLeft)) {
        return Input::mousePosition();
    }
    return std::nullopt;
}

}  // namespace

void WorldButton::Describe(Class<WorldButton>& type) {
    type.Field("_activateDelay", &WorldButton::_activateDelay).Range(0);
    type.Field("events", &WorldButton::events);
}

Camera& WorldButton::cam() const {
    return *Camera::main();
}

void WorldButton::Enabled() {
    if (_activateDelay <= shortestDelay) return;
    _interactable = false;
    // Ends the delay left from an earlier enabling, which would otherwise unlock the button too
    // soon.
    tween::Kill(this);
    tween::Delay(_activateDelay, [this] { _interactable = true; }).SetId(this).SetLink(this);
}

void WorldButton::Tick() {
    if (!_interactable) return;
    const auto point = ClickPoint();
    if (!point || Ui::IsPointerOver() || !IsUnder(*point)) return;
    onClick.Dispatch();
    events.Invoke();
}

bool WorldButton::IsUnder(Vec2 screenPoint) const {
    const auto hit = Physics::Raycast(cam().RayThroughScreen(screenPoint), reach);
    // The objects must be the same one, so a hit on a child's collider does not count.
    return hit && &hit->collider->sceneObject() == &sceneObject();
}

}  // namespace kit
