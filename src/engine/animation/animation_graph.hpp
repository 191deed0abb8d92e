#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.hpp"

namespace engine {

/// Which clips an animator plays when: layers of states, and the parameters that lead from one to the next.
/// Names are turned into indices as it is read.
class AnimationGraph : public Asset {
public:
    /// Numbers and flags alike are kept as floats.
    struct Parameter {
        std::string name;
        float initial = 0;
        bool isTrigger = false;
    };

    /// What no clip keys of a bone is left to others, such as tweens.
    struct Bone {
        std::string name;
        bool optional = true;
        bool moves = false;
        bool turns = false;
        bool scales = false;
    };

    /// A clip in a state, at the value of the blend parameter where it plays alone.
    struct Entry {
        float threshold;
        Ref<const AnimationClip> clip;
        std::vector<std::size_t> bones;  ///< one for each of the clip's tracks
    };

    /// Without entries it lets the layers below show.
    struct State {
        std::string name;
        std::vector<Entry> entries;
        std::optional<std::size_t> blend;
        float speed = 1;
        std::optional<std::size_t> speedBy;
    };

    struct Condition {
        enum class Test { Above, Below, Equal, Unequal };

        bool Holds(std::span<const float> values) const;

        std::size_t parameter;
        Test test;
        float value = 0;
    };

    struct Transition {
        std::optional<std::size_t> from;  ///< none: any other state
        std::size_t to;
        std::vector<Condition> conditions;  ///< none: when the state has played once
        float fade;
    };

    /// It begins in its first state.
    struct Layer {
        std::vector<State> states;
        std::vector<Transition> transitions;
        bool additive = false;
    };

    static void Describe(Class<AnimationGraph>& type);

    const std::vector<Parameter>& parameters() const { return _parameters; }
    const std::vector<Layer>& layers() const { return _layers; }
    /// Every bone that any of its clips keys.
    const std::vector<Bone>& bones() const { return _bones; }

    /// Throws when there is none of that name.
    std::size_t FindParameter(std::string_view name) const;

private:
    void ReadParameters(const Data& data);
    void ReadLayers(const Data& data);
    State ReadState(const Data& data);
    Transition ReadTransition(const Data& data, const Layer& layer) const;
    Condition ReadCondition(const Data& data) const;
    std::size_t ReadParameter(const Data& data, std::string_view name) const;
    Entry MakeEntry(float threshold, const AnimationClip& clip);

    std::vector<Parameter> _parameters;
    std::vector<Layer> _layers;
    std::vector<Bone> _bones;
};

}  // namespace engine
