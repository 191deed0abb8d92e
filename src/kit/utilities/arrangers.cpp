/*
 * Helpers for placing objects: random size and rotation, trial moves of a group, and even rows. A
 * trial move keeps a snapshot of each target; SetMove works from the snapshots, Apply drops them
 * and Revert restores them first. Everything here works in local space.
 */
#include "kit/utilities/arrangers.hpp"

#include "core/extensions/vector_extensions.hpp"

namespace kit {

void BaseRandomizer::Describe(Class<BaseRandomizer>& type) {
    type.Field("_scaleRange", &BaseRandomizer::_scaleRange).Required();
    type.Field("_rotationMin", &BaseRandomizer::_rotationMin);
    type.Field("_rotationMax", &BaseRandomizer::_rotationMax);
}

void BaseRandomizer::Scatter(Transform& target) const {
    target.SetLocalScale(VectorExtensions::Random(_scaleRange));
    Vec3 angles;
    // Each axis is drawn separately between its own two limits.
    for (int axis = 0; axis < 3; ++axis) angles[axis] = Random::Range(_rotationMin[axis], _rotationMax[axis]);
    target.SetLocalAngles(angles);
}

void TransformEditorRandomizer::Describe(Class<TransformEditorRandomizer>& type) {
    type.Base<BaseRandomizer>();
    type.Field("_target", &TransformEditorRandomizer::_target).Required();
    type.Action("Randomize", &TransformEditorRandomizer::Randomize);
}

TransformSnapshot::TransformSnapshot(Transform& target)
    : _target(target),
      _localPosition(target.localPosition()),
      _scale(target.localScale()),
      _localRotate(target.localRotation()) {}

void TransformSnapshot::Restore() const {
    _target->SetLocalPosition(_localPosition);
    _target->SetLocalRotation(_localRotate);
    _target->SetLocalScale(_scale);
}

void MoveHelper::Describe(Class<MoveHelper>& type) {
    type.Field("_targets", &MoveHelper::_targets);
}

void MoveHelper::StartMove() {
    _started = true;
    Save();
}

void MoveHelper::SetMove(Vec3 move) {
    if (!_started) return;
    // Counts from the snapshot, not from the present position, so calls replace one another: a
    // move of 1 and then 3 ends at 3, not 4.
    for (const auto& snapshot : _snapshots) snapshot.Offset(move);
}

// Called during a move, it makes the present poses the new base, and Revert then goes back no
// further than that.
void MoveHelper::Save() {
    _snapshots.clear();
    for (const auto& target : _targets) _snapshots.emplace_back(*target);
}

void MoveHelper::Apply() {
    _started = false;
    _snapshots.clear();
}

void MoveHelper::Revert() {
    for (const auto& snapshot : _snapshots) snapshot.Restore();
    // Ends the move and empties the snapshots, so a second Revert does nothing.
    Apply();
}

void RowCreatorHelper::Describe(Class<RowCreatorHelper>& type) {
    type.Field("_firts", &RowCreatorHelper::_firts).Required();
    type.Field("_target", &RowCreatorHelper::_target);
    type.Field("_offset", &RowCreatorHelper::_offset);
    type.Action("ToRow", &RowCreatorHelper::ToRow);
}

void RowCreatorHelper::AutoFill() {
    _target.clear();
    for (const SceneObject& child : sceneObject().children()) _target.emplace_back(child.transform());
}

void RowCreatorHelper::ToRow() {
    // Copied before the loop, so the row's start stays put even if _firts is itself one of the
    // targets.
    const Vec3 start = _firts->localPosition();
    // The first target lands exactly on the start; with an offset of (2, 0, 0) the third stands 4
    // further along x.
    for (std::size_t i = 0; i < _target.size(); ++i)
        _target[i]->SetLocalPosition(start + static_cast<float>(i) * _offset);
}

}  // namespace kit
