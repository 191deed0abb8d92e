#pragma once

#include "core/prelude.hpp"

namespace core {

/// Anything clickable, on a canvas or in the world. Its `sceneObject` and `transform` are the component's.
class IButton : public Component {
public:
    virtual bool interactable() const = 0;
    virtual void SetInteractable(bool interactable) = 0;

    TheSignal<> onClick;
};

}  // namespace core
