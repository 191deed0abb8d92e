#pragma once

#include <string>

#include "kit/prelude.hpp"

namespace kit {

class AnimatorLinker;

/// Keeps its object at a named bone of a character.
class BoneLinkerWithoutRotation : public Component {
public:
    static void Describe(Class<BoneLinkerWithoutRotation>& type);

    Transform& targetBone() const;

protected:
    void LateTick() override { transform().SetPosition(targetBone().position()); }

private:
    Ref<AnimatorLinker> _animatorLinker;
    std::string _boneToLink;

    mutable Ref<Transform> _targetBone;
};

/// Turns it with the bone as well.
class BoneLinker : public BoneLinkerWithoutRotation {
    void LateTick() override;
};

}  // namespace kit
