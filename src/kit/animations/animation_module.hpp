#pragma once

#include "kit/prelude.hpp"

namespace kit {

/// A small motion that can be set off from outside.
class AnimationModule : public Component {
public:
    static void Describe(Class<AnimationModule>& type) { type.Action("Animate", &AnimationModule::Animate); }

    virtual void Animate() = 0;
};

}  // namespace kit
