#pragma once

#include <vector>

#include "idle/walker_extras/demo_pieces.hpp"

namespace idle {

/// What was chosen in the `DemoMenu`. As a service, it outlasts scene loads.
struct PlayerData {
    std::size_t controllerIndex = 0;
    bool shadows = true;
    bool showsFrameRate = false;
};

/// A panel that a key opens, whose buttons are wired to the three actions.
class DemoMenu : public Component {
public:
    static void Describe(Class<DemoMenu>& type);

    void NextController();
    void ToggleShadows();
    void ToggleFrameRate();

private:
    void Starting() override { ApplyChoices(); }
    void Tick() override;

    void ApplyChoices();

    Key _key = Key::C;
    Ref<SceneObject> _panel;
    /// Only the chosen one is active.
    std::vector<Ref<SceneObject>> _controllers;
    Ref<DisableShadows> _shadows;
    Ref<FPSCounter> _frameRate;
};

}  // namespace idle
