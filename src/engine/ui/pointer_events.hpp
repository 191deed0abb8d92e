#pragma once

#include <vector>

#include "engine/input/input.hpp"
#include "engine/ui/control.hpp"

namespace engine {

/// Questions about what lies under a screen pixel. Backdrops, such as the stick's area, do not count.
namespace Ui {

/// The object of the topmost element that catches pointers there, or null.
Ref<SceneObject> Raycast(Vec2 screenPoint);
/// The control that a press there would go to, or null.
Ref<Control> ControlAt(Vec2 screenPoint);
/// For the first touch, or else the mouse. It holds for the whole frame of a press or a release on the UI,
/// even if that made the UI go away.
bool IsPointerOver();

}  // namespace Ui

/// The service that hands each frame's presses, drags and wheel turns to the controls.
class PointerEvents {
public:
    void Dispatch();
    bool hitUiThisFrame() const { return _hitUi; }

private:
    struct Press {
        int pointerId;
        Ref<Control> control;
        PointerEvent event;
        bool onBackdrop = false;
    };

    void Begin(const Touch& pointer);
    /// False when the press is over.
    bool Continue(Press& press, const Touch& pointer);
    bool IsPressed(const Control& control) const;

    std::vector<Press> _presses;
    bool _hitUi = false;
};

}  // namespace engine
