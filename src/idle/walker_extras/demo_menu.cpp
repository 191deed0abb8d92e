/*
 * The actions change the shared `PlayerData` and then call `ApplyChoices`, which brings the scene
 * into line with it. `Starting` makes the same call, so a newly loaded scene takes over the
 * earlier choices.
 */
#include "idle/walker_extras/demo_menu.hpp"

#include "engine/input/input.hpp"
#include "engine/input/key_names.hpp"

namespace idle {

void DemoMenu::Describe(Class<DemoMenu>& type) {
    type.Field("_key", &DemoMenu::_key);
    type.Field("_panel", &DemoMenu::_panel).Required();
    type.Field("_controllers", &DemoMenu::_controllers).Required();
    type.Field("_shadows", &DemoMenu::_shadows).Required();
    type.Field("_frameRate", &DemoMenu::_frameRate).Required();
    type.Action("NextController", &DemoMenu::NextController);
    type.Action("ToggleShadows", &DemoMenu::ToggleShadows);
    type.Action("ToggleFrameRate", &DemoMenu::ToggleFrameRate);
}

void DemoMenu::NextController() {
    ++Service<PlayerData>().controllerIndex;
    ApplyChoices();
}

void DemoMenu::ToggleShadows() {
    Service<PlayerData>().shadows ^= true;
    ApplyChoices();
}

void DemoMenu::ToggleFrameRate() {
    Service<PlayerData>().showsFrameRate ^= true;
    ApplyChoices();
}

void DemoMenu::Tick() {
    if (!Input::WasKeyPressed(_key)) return;
    _panel->SetActive(!_panel->isSwitchedOn());
    // Opening the panel frees the cursor for its buttons; closing it leaves the lock as it is.
    if (_panel->isSwitchedOn()) Input::SetCursorLocked(false);
}

void DemoMenu::ApplyChoices() {
    auto& choices = Service<PlayerData>();
    // The index is only counted up elsewhere and wraps here: with three controllers, 2 becomes 3
    // and then 0. An index kept from a scene with more controllers also comes back into range.
    choices.controllerIndex %= _controllers.size();
    for (std::size_t i = 0; i < _controllers.size(); ++i)
        _controllers[i]->SetActive(i == choices.controllerIndex);
    _shadows->SetShadows(choices.shadows);
    _frameRate->sceneObject().SetActive(choices.showsFrameRate);
}

}  // namespace idle
