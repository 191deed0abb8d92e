/*
 * Copies the position of a named bone, and for one class its rotation, to the component's object
 * at each late tick.
 */
#include "kit/animations/bone_linkers.hpp"

#include "engine/animation/animator.hpp"
#include "kit/animations/animator_linker.hpp"

namespace kit {

void BoneLinkerWithoutRotation::Describe(Class<BoneLinkerWithoutRotation>& type) {
    type.Field("_animatorLinker", &BoneLinkerWithoutRotation::_animatorLinker).Required();
    type.Field("_boneToLink", &BoneLinkerWithoutRotation::_boneToLink).Required();
}

Transform& BoneLinkerWithoutRotation::targetBone() const {
    // Looked up at the first use and then kept; without an animator, the linker throws here.
    if (!_targetBone) _targetBone = _animatorLinker->animator().GetBone(_boneToLink);
    return *_targetBone;
}

void BoneLinker::LateTick() {
    BoneLinkerWithoutRotation::LateTick();
    transform().SetRotation(targetBone().rotation());
}

}  // namespace kit
