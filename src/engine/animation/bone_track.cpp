/*
 * Turns the keys written for a bone into a row of evenly spaced poses, then plays them by blending
 * two neighbours. Reading fills the channels, Sample builds one spline per axis and evaluates them
 * over the clip, and AddTo looks at nothing but the samples. So Sample has to run after the fields
 * are read and before the first AddTo; it appends, so once per track is enough.
 */
#include "engine/animation/bone_track.hpp"

#include <array>

#include "engine/assets/keys.hpp"
#include "engine/math/curve.hpp"

namespace engine {
namespace {

constexpr float samplesPerSecond = 60;
/// Enough for a short cycle to stay smooth when it is slowed down.
constexpr int fewestSteps = 40;

/// Adds the keys of the cycles before and after, so that the spline runs smoothly through the seam.
void Wrap(BoneTrack::Channel& channel) {
    auto& keys = channel.keys;
    Vec3 gain;  // from one cycle to the next, as when a wheel turns
    // Evenly spaced keys leave out the return to the first one, so they are squeezed to make room
    // for it: with 4 keys, a time of 1 becomes 3/4, and the next cycle's first key lands on 1.
    if (channel.evenlySpaced) {
        const auto count = static_cast<float>(keys.size());
        for (auto& key : keys) key.first *= (count - 1) / count;
    } else if (keys.back().first - keys.front().first == 1) {
        // Keys that span the whole cycle give the seam twice. The last is dropped because the next
        // cycle's first key, shifted by 1 and raised by the gain, has the same time and value.
        gain = keys.back().second - keys.front().second;
        keys.pop_back();
    }
    const auto cycle = std::exchange(keys, {});
    for (const float shift : {-2.0f, -1.0f, 0.0f, 1.0f, 2.0f})
        for (const auto& [time, value] : cycle) keys.emplace_back(time + shift, value + gain * shift);
}

class VectorCurve {
public:
    VectorCurve(BoneTrack::Channel channel, bool loop, Vec3 unkeyed) {
        if (channel.keys.empty()) channel.keys = {{0, unkeyed}};
        if (loop) Wrap(channel);
        for (int axis = 0; Curve & curve : _axes) {
            std::vector<Curve::Key> keys;
            for (const auto& [time, value] : channel.keys) keys.push_back({time, value[axis]});
            curve = Curve(std::move(keys));
            ++axis;
        }
    }

    Vec3 operator()(float time) const {
        return {_axes[0].Evaluate(time), _axes[1].Evaluate(time), _axes[2].Evaluate(time)};
    }

private:
    std::array<Curve, 3> _axes;
};

}  // namespace

void BoneTrack::Channel::Read(const Data& data) {
    // A list that holds a list is a row of keys; a flat list is one vector, held as a single key
    // at 0.
    evenlySpaced = data.isList() && std::ranges::any_of(data.items(), &Data::isList);
    if (evenlySpaced)
        keys = ReadEvenKeys<Vec3>(data);
    else if (data.isMap())
        keys = ReadKeys<Vec3>(data);
    else
        keys = {{0, data.As<Vec3>()}};
    if (keys.front().first < 0 || keys.back().first > 1) data.Fail("keys must lie from 0 to 1");
}

void BoneTrack::Describe(Class<BoneTrack>& type) {
    type.Field("position", &BoneTrack::position);
    type.Field("rotation", &BoneTrack::rotation);
    type.Field("scale", &BoneTrack::scale);
    type.Field("cycles", &BoneTrack::cycles).Range(1, 100);
    type.Field("lag", &BoneTrack::lag).Range(0, 1);
    type.Field("optional", &BoneTrack::optional);
}

void BoneTrack::Sample(float duration, bool loop) {
    const VectorCurve positionAt(position, loop, Vec3(0));
    const VectorCurve anglesAt(rotation, loop, Vec3(0));
    const VectorCurve scaleAt(scale, loop, Vec3(1));
    // A half-second clip would get 30 steps at this rate; the minimum makes it 40 for each cycle.
    const int steps = std::max(Truncate(duration * samplesPerSecond), fewestSteps * cycles);
    for (int step = 0; step <= steps; ++step) {
        // Folded below, 1.25 becomes 0.25, 2 becomes 1 and, in a loop, -0.25 becomes 0.75.
        float time = static_cast<float>(step * cycles) / static_cast<float>(steps) - lag;
        // Whole cycles are taken off, but so that the last one ends on its end, not on its start.
        if (time > 1 || (loop && time < 0)) time -= std::ceil(time) - 1;
        _samples.push_back({positionAt(time), Euler(anglesAt(time)), scaleAt(time)});
    }
}

void BoneTrack::AddTo(Pose& sum, float progress, float weight) const {
    const float place = progress * static_cast<float>(_samples.size() - 1);
    // Progress 1 lands on the last sample, which has no successor, so the index stops one short:
    // with 41 samples, place 40 gives index 39 and share 1.
    const auto index = std::min(static_cast<std::size_t>(place), _samples.size() - 2);
    const float share = place - static_cast<float>(index);
    sum.Add(_samples[index], weight * (1 - share));
    sum.Add(_samples[index + 1], weight * share);
}

}  // namespace engine
