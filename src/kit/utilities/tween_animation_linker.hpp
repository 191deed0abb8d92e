#pragma once

#include "engine/tween/tween_starter.hpp"
#include "kit/prelude.hpp"

namespace kit {

/// Ends the tweens of the `TweenStarter` on its object with that object, whatever they animate.
class TweenAnimationLinker : public Component {
    void Created() override { Own(_animation).onStart.Add(this, &TweenAnimationLinker::OnStart); }
    void OnStart(Tween started) { started.SetLink(sceneObject()); }

    Ref<TweenStarter> _animation;
};

}  // namespace kit
