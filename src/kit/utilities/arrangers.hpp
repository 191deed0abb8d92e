#pragma once

#include <vector>

#include "kit/prelude.hpp"

namespace kit {

/// Gives a transform a random size and rotation. Both ends of each range are included.
class BaseRandomizer : public Component {
public:
    static void Describe(Class<BaseRandomizer>& type);

protected:
    void Scatter(Transform& target) const;

private:
    Vec2 _scaleRange;
    Vec3 _rotationMin;
    Vec3 _rotationMax;
};

/// Randomizes its own object before the first frame.
class TransformRandomizer : public BaseRandomizer {
    void Starting() override { Scatter(transform()); }
};

/// Randomizes its target on request.
class TransformEditorRandomizer : public BaseRandomizer {
public:
    static void Describe(Class<TransformEditorRandomizer>& type);

    void Randomize() { Scatter(*_target); }

private:
    Ref<Transform> _target;
};

/// A transform's local pose, to go back to.
class TransformSnapshot {
public:
    explicit TransformSnapshot(Transform& target);

    void Offset(Vec3 move) const { _target->SetLocalPosition(_localPosition + move); }
    void Restore() const;

private:
    Ref<Transform> _target;
    Vec3 _localPosition;
    Vec3 _scale;
    Quat _localRotate;
};

/// Moves several objects together, on trial until `Apply` or `Revert`.
class MoveHelper : public Component {
public:
    static void Describe(Class<MoveHelper>& type);

    void StartMove();
    /// From where they stood at `StartMove` or `Save`. Does nothing outside a move.
    void SetMove(Vec3 move);
    void Save();
    void Apply();
    void Revert();

private:
    std::vector<Ref<Transform>> _targets;

    bool _started = false;
    std::vector<TransformSnapshot> _snapshots;
};

/// Lines objects up, starting where `_firts` stands.
class RowCreatorHelper : public Component {
public:
    static void Describe(Class<RowCreatorHelper>& type);

    /// Takes its own children as the row.
    void AutoFill();
    void ToRow();

private:
    Ref<Transform> _firts;
    std::vector<Ref<Transform>> _target;
    Vec3 _offset;
};

}  // namespace kit
