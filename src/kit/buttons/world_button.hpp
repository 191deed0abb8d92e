#pragma once

#include "core/models/button.hpp"
#include "kit/prelude.hpp"

namespace engine {
class Camera;
}

namespace kit {

/// Makes the collider on its object clickable: by a finger's release or the mouse's press, unless UI is in
/// the way.
class WorldButton : public IButton {
public:
    static void Describe(Class<WorldButton>& type);

    bool interactable() const override { return _interactable; }
    void SetInteractable(bool interactable) override { _interactable = interactable; }

    Camera& cam() const;

    /// Invoked after `onClick`.
    Event<> events;

private:
    void Enabled() override;
    void Tick() override;
    bool IsUnder(Vec2 screenPoint) const;

    float _activateDelay = 0;
    bool _interactable = true;
};

}  // namespace kit
