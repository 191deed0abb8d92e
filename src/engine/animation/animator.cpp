/*
 * Plays a graph on the bones below its object. `Created` finds the bones and records their rest
 * poses; each tick then clears the offsets, lets the layers advance and mix into them in order,
 * and writes rest and offset together to the transforms. `_bones`, `_poses` and the graph's bone
 * list share one index, so their order and length must stay equal.
 */
#include "engine/animation/animator.hpp"

#include <fmt/format.h>

#include "engine/assets/class.hpp"
#include "engine/runtime/report.hpp"
#include "engine/time/time.hpp"

namespace engine {

void Animator::Describe(Class<Animator>& type) {
    type.Field("graph", &Animator::_graph).Required();
    type.Field("usesRootMotion", &Animator::usesRootMotion);
    type.Field("speed", &Animator::speed).Range(0);
}

void Animator::SetFloat(std::string_view parameter, float value) {
    // An infinite or NaN value would spoil every comparison and blend that uses it, so it becomes
    // 0.
    values()[_graph->FindParameter(parameter)] = std::isfinite(value) ? value : 0;
}

float Animator::GetFloat(std::string_view parameter) const {
    return values()[_graph->FindParameter(parameter)];
}

Transform& Animator::GetBone(std::string_view name) const {
    Transform* bone = FindBone(name);
    if (!bone) throw std::invalid_argument(fmt::format("{} has no bone \"{}\"", label(), name));
    return *bone;
}

void Animator::Created() {
    for (const AnimationGraph::Bone& wanted : _graph->bones()) {
        Transform* bone = FindBone(wanted.name);
        if (!bone && !wanted.optional)
            Report(this, fmt::format("has no bone \"{}\", which its clips key", wanted.name));
        // A missing bone still takes its slot, which keeps later indices in step; `ApplyPoses`
        // skips it.
        _bones.push_back(
            {bone, bone ? Pose{bone->localPosition(), bone->localRotation(), bone->localScale()} : Pose{}});
    }
    _poses.resize(_bones.size());
    for (const AnimationGraph::Layer& layer : _graph->layers()) _layers.emplace_back(*_graph, layer);
}

void Animator::Tick() {
    // Poses are offsets, so they start from nothing each tick instead of building up.
    std::ranges::fill(_poses, Pose{});
    Vec3 travel;
    for (LayerPlayer& layer : _layers) {
        travel += layer.Advance(values(), Time::deltaTime() * speed);
        layer.MixInto(_poses, values());
    }
    ApplyPoses();
    // The summed travel is along the object's own axes and becomes a world position here.
    if (usesRootMotion) transform().SetPosition(transform().PointToWorld(travel));
}

void Animator::Disabled() {
    // Emptied, not zeroed: the next use fills in the graph's initial values again.
    _values.clear();
    for (LayerPlayer& layer : _layers) layer.Reset();
    std::ranges::fill(_poses, Pose{});
    // With empty offsets this puts the keyed parts of the bones back to rest.
    ApplyPoses();
}

Transform* Animator::FindBone(std::string_view name) const {
    Transform* found = nullptr;
    for (SceneObject& child : sceneObject().children()) {
        child.ForEach(Inactive::Include, [&](SceneObject& object) {
            // The first match wins, so of two bones with the same name the later one is never
            // used.
            if (!found && object.name() == name) found = &object.transform();
        });
    }
    return found;
}

std::vector<float>& Animator::values() const {
    // Filled on first use, so a parameter can be set before the first tick without being
    // overwritten by its initial value.
    if (_values.empty())
        for (const AnimationGraph::Parameter& parameter : _graph->parameters())
            _values.push_back(parameter.initial);
    return _values;
}

void Animator::ApplyPoses() {
    for (std::size_t index = 0; index < _bones.size(); ++index) {
        Transform* bone = _bones[index].transform.get();
        if (!bone) continue;
        const AnimationGraph::Bone& keyed = _graph->bones()[index];
        const Pose& rest = _bones[index].rest;
        const Pose& pose = _poses[index];
        // Parts that no clip keys are not written at all, so whatever else moves them keeps its
        // result.
        if (keyed.moves) bone->SetLocalPosition(rest.position + pose.position);
        if (keyed.turns) bone->SetLocalRotation(rest.rotation * pose.rotation);
        if (keyed.scales) bone->SetLocalScale(rest.scale * pose.scale);
    }
}

}  // namespace engine
