#pragma once

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/math/math.hpp"

namespace engine::tween {

/// What a tween does with its progress.
class Motion {
public:
    virtual ~Motion() = default;

    /// Called once, ahead of the first `Apply`.
    virtual void Begin() = 0;
    /// `progress` runs from 0 to 1, and beyond under overshooting eases and incremental loops.
    virtual void Apply(float progress) = 0;
};

/// Reads a start value when it begins, then hands `apply` that value and the progress.
template <class Read, class Function>
class MotionFrom final : public Motion {
public:
    MotionFrom(Read read, Function apply) : _read(std::move(read)), _apply(std::move(apply)) {}

    void Begin() override { _start = _read(); }
    void Apply(float progress) override { _apply(_start, progress); }

private:
    Read _read;
    Function _apply;
    std::decay_t<std::invoke_result_t<Read&>> _start{};
};

/// Lands exactly on `to`. Whole numbers are rounded, and rotations take the short way.
template <class T>
T Blend(const T& from, const T& to, float progress) {
    if (progress == 1) return to;
    if constexpr (std::integral<T>)
        return Truncate<T>(std::round(LerpBeyond<double>(from, to, progress)));
    else if constexpr (std::same_as<T, Quat>)
        return glm::normalize(glm::slerp(from, to, progress));
    else
        return LerpBeyond(from, to, progress);
}

/// Swings out to 1 and dies away to 0 in `vibrato` swings. Those to the far side are scaled by `elasticity`.
float PunchSwing(float progress, int vibrato, float elasticity);

}  // namespace engine::tween
