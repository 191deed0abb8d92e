/*
 * Turns raw pointers into presses, holds, releases and clicks on controls. A new pointer is
 * hit-tested front to back and opens a press on one control, or on one for each backdrop under it;
 * later frames carry that press on until it ends or a control that uses drags takes it over. Ended
 * presses lose their control first and are erased after the loop, so the list does not shift while
 * it is walked.
 */
#include "engine/ui/pointer_events.hpp"

#include "engine/input/input_state.hpp"
#include "engine/runtime/application.hpp"
#include "engine/runtime/report.hpp"
#include "engine/ui/canvas_system.hpp"
#include "engine/ui/rects.hpp"

namespace engine {
namespace {

/// How far a tap may stray, as a share of the screen's shorter side.
constexpr float tapSlack = 0.018f;

struct Hits {
    SceneObject* top = nullptr;
    /// Front to back; none when there is a `top`.
    std::vector<Ref<SceneObject>> backdrops;
};

Hits HitTest(Vec2 screenPoint) {
    Hits hits;
    const auto entries = canvasSystem().ListElements();
    for (const auto& entry : entries | std::views::reverse) {
        if (!entry.context.catchesPointers || !entry.context.clip.Contains(screenPoint)) continue;
        const auto point = Unproject(screenPoint, entry.toClipSpace(), screen().size);
        if (!point || !entry.element->Catches(*point)) continue;
        // A solid hit discards the backdrops gathered in front of it, so a result holds either a
        // top object or backdrops.
        if (!entry.context.backdrop) return {&entry.element->sceneObject()};
        hits.backdrops.emplace_back(entry.element->sceneObject());
    }
    return hits;
}

/// The nearest enabled control on or above `object` that `suits`.
template <class Predicate>
Ref<Control> FindControl(const SceneObject* object, Predicate suits) {
    if (!object) return nullptr;
    for (const auto& control : object->FindAllAbove<Control>())
        if (control->isWorking() && suits(*control)) return control;
    return nullptr;
}

/// Presses pass through a control that only shows something, but stop at a button that is greyed out.
Ref<Control> FindControl(const SceneObject* object) {
    return FindControl(object,
                       [](const Control& control) { return control.interactable || !control.usesDrags(); });
}

}  // namespace

Ref<SceneObject> Ui::Raycast(Vec2 screenPoint) {
    return HitTest(screenPoint).top;
}

Ref<Control> Ui::ControlAt(Vec2 screenPoint) {
    return FindControl(HitTest(screenPoint).top);
}

bool Ui::IsPointerOver() {
    const auto touches = Input::touches();
    // The flag still counts a hit from this frame's presses and releases, even if what was hit has
    // since gone.
    return Service<PointerEvents>().hitUiThisFrame() ||
           HitTest(touches.empty() ? Input::mousePosition() : touches.front().position).top;
}

void PointerEvents::Dispatch() {
    _hitUi = false;
    for (const Touch& pointer : Service<InputState>().now().pointers) {
        if (pointer.phase == TouchPhase::Began) {
            Begin(pointer);
            continue;
        }
        for (Press& press : _presses) {
            if (press.pointerId != pointer.id || !press.control) continue;
            // Stays false unless the call finishes, so a press whose handler is cut short is
            // dropped.
            bool goesOn = false;
            Guarded(press.control, [&] { goesOn = Continue(press, pointer); });
            if (!goesOn) press.control = nullptr;
        }
    }
    std::erase_if(_presses, [](const Press& press) { return !press.control; });

    if (const float notches = Input::wheel(); notches != 0)
        FindControl(HitTest(Input::mousePosition()).top,
                    [&](Control& control) { return control.AcceptsInput() && control.OnWheel(notches); });
}

void PointerEvents::Begin(const Touch& pointer) {
    Hits hits = HitTest(pointer.position);
    const bool onUi = hits.top != nullptr;
    bool claimed = onUi;
    _hitUi |= onUi;

    for (const auto& object : onUi ? std::vector<Ref<SceneObject>>{hits.top} : hits.backdrops) {
        const auto control = FindControl(object.get());
        // A control serves one press at a time; a second finger on it opens none.
        if (!control || IsPressed(*control)) continue;
        const PointerEvent event{pointer.position, pointer.position};
        // Recorded even when input is refused, so a greyed-out button holds on to its press
        // without hearing of it.
        _presses.push_back({pointer.id, control, event, !onUi});
        if (!control->AcceptsInput()) continue;
        // A hit on solid UI is always claimed, but a press on backdrops only if a control there
        // accepts input and uses drags.
        claimed |= control->usesDrags();
        Guarded(control, [&] { control->OnPress(event); });
    }
    if (claimed) Service<InputState>().Claim(pointer.id);
}

bool PointerEvents::Continue(Press& press, const Touch& pointer) {
    Control& control = *press.control;
    const float slack = tapSlack * std::min(screen().size.x, screen().size.y);
    press.event.position = pointer.position;
    // Once a drag, it stays one, even if the pointer returns. With a shorter side of 1080 pixels
    // the slack is about 19.
    press.event.isDrag |= glm::distance(pointer.position, press.event.pressPosition) > slack;

    if (press.event.isDrag && !control.usesDrags() && !pointer.isOver()) {
        const auto heir = FindControl(&control.sceneObject(), [this](const Control& above) {
            return above.usesDrags() && above.AcceptsInput() && !IsPressed(above);
        });
        if (heir) {
            // The old control is released before the heir is pressed, and gets no click. The heir
            // receives the original press position with the drag already marked.
            control.OnRelease();
            press.control = heir;
            heir->OnPress(press.event);
            return true;
        }
    }

    const bool accepts = control.AcceptsInput();
    if (accepts) control.OnHold(press.event);
    // A control that refuses input keeps its press while the pointer is down unless it uses drags;
    // one that stops working loses it at once.
    if (!pointer.isOver() && control.isWorking() && (accepts || !control.usesDrags())) return true;

    control.OnRelease();
    // A press that ends in another way, such as a cancelled touch, is released but never clicks.
    if (pointer.phase != TouchPhase::Ended) return false;
    const SceneObject* under = HitTest(pointer.position).top;
    _hitUi |= under != nullptr;
    // A backdrop clicks if the pointer did not stray; other controls click if it was lifted over
    // the same control, even after a drag.
    if (accepts && (press.onBackdrop ? !press.event.isDrag : FindControl(under) == press.control))
        control.OnClick();
    return false;
}

bool PointerEvents::IsPressed(const Control& control) const {
    return std::ranges::any_of(_presses, [&](const Press& press) { return press.control.get() == &control; });
}

}  // namespace engine
