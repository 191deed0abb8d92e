#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/layer_player.hpp"
#include "engine/scene/component.hpp"

namespace engine {

/// Poses the objects below it, its bones, as its graph and the graph's parameters say.
/// Their pose when it wakes is the rest pose; disabling it returns to that, and to the graph's start.
class Animator : public Component {
public:
    static void Describe(Class<Animator>& type);

    // A name that the graph does not declare is an error.
    void SetFloat(std::string_view parameter, float value);
    void SetInteger(std::string_view parameter, int value) { SetFloat(parameter, static_cast<float>(value)); }
    void SetBool(std::string_view parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }
    /// Stays set until a transition uses it.
    void SetTrigger(std::string_view parameter) { SetBool(parameter, true); }
    float GetFloat(std::string_view parameter) const;
    bool GetBool(std::string_view parameter) const { return GetFloat(parameter) != 0; }

    /// The first object of that name below this one. Throws when there is none.
    Transform& GetBone(std::string_view name) const;
    /// The state that a layer is in, or is fading into. Only once the animator has woken.
    const std::string& stateName(std::size_t layer = 0) const { return _layers.at(layer).stateName(); }

    /// Whether the clips' travel moves this object.
    bool usesRootMotion = false;
    float speed = 1;

protected:
    void Created() override;
    void Tick() override;
    void Disabled() override;

private:
    struct Bone {
        Ref<Transform> transform;
        Pose rest;
    };

    Transform* FindBone(std::string_view name) const;
    std::vector<float>& values() const;
    void ApplyPoses();

    Ref<AnimationGraph> _graph;

    /// Filled on first use: parameters may be set before the animator wakes.
    mutable std::vector<float> _values;
    std::vector<LayerPlayer> _layers;
    // One for each bone of the graph.
    std::vector<Bone> _bones;
    std::vector<Pose> _poses;
};

}  // namespace engine
