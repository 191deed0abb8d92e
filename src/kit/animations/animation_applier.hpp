#pragma once

#include <string>
#include <vector>

#include "kit/animations/animator_linker.hpp"

namespace engine {
class Animator;
}

namespace kit {

/// Sets one named parameter of an animator: its own linker's, another linker's, or one that is given.
class AnimationApplier : public Component {
public:
    static void Describe(Class<AnimationApplier>& type);

    const std::string& animationName() const { return _animation; }
    AnimatorLinker& linker() const;

    /// Sets the value that scene data gives, as the first kind that is set: float, trigger, int, bool.
    void Apply() { Apply(linker()); }
    void Apply(const AnimatorLinker& through);
    /// For a bool, sets the opposite of what `Apply` does.
    void RevertBool() { RevertBool(linker()); }
    void RevertBool(const AnimatorLinker& through);

    // These ignore the kind.

    void ApplyFloat(float value) { ApplyFloat(linker(), value); }
    void ApplyFloat(const AnimatorLinker& through, float value) { ApplyFloat(through.animator(), value); }
    void ApplyFloat(Animator& animator, float value);

    void ApplyInt(int value) { ApplyInt(linker(), value); }
    void ApplyInt(const AnimatorLinker& through, int value) { ApplyInt(through.animator(), value); }
    void ApplyInt(Animator& animator, int value);

    void ApplyBool(bool value) { ApplyBool(linker(), value); }
    void ApplyBool(const AnimatorLinker& through, bool value) { ApplyBool(through.animator(), value); }
    void ApplyBool(Animator& animator, bool value);

    void ApplyAsTrigger() { ApplyAsTrigger(linker()); }
    void ApplyAsTrigger(const AnimatorLinker& through) { ApplyAsTrigger(through.animator()); }
    void ApplyAsTrigger(Animator& animator);

    /// Switches root motion off, and eases the animator's object back onto its parent.
    void ResetRootMotion();
    /// Stops that easing.
    void SetRootMotion();

    // Whether a kind is on offer: no other is chosen.
    bool showBool() const { return !_float && !_int && !_trigger; }
    bool showInt() const { return !_bool && !_float && !_trigger; }
    bool showFloat() const { return !_bool && !_int && !_trigger; }
    bool showTrigger() const { return !_float && !_int && !_bool; }

private:
    std::string _animation;
    bool _getLinkerFromParent = false;
    Ref<AnimatorLinker> _linker;
    bool _bool = false;
    bool _int = false;
    bool _float = false;
    bool _trigger = true;
    int _applyIntValue = 0;
    bool _applyBoolValue = false;
    float _applyFloatValue = 0;

    mutable Ref<AnimatorLinker> _found;
};

/// Sets one of several bool parameters at a time, and repeats none until each has had its turn.
class RandomBoolAnimationApplier : public Component {
public:
    static void Describe(Class<RandomBoolAnimationApplier>& type);

    /// Does nothing until the last one is reverted.
    void Apply();
    void Apply(const AnimatorLinker& through);
    void Revert();
    void Revert(const AnimatorLinker& through);

private:
    Ref<AnimationApplier> GetAnimation();

    std::vector<Ref<AnimationApplier>> _animations;

    std::vector<Ref<AnimationApplier>> _animationsPool;
    Ref<AnimationApplier> _animationApplier;
};

}  // namespace kit
