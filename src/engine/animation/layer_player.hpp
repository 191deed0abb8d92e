#pragma once

#include <span>
#include <vector>

#include "engine/animation/animation_graph.hpp"

namespace engine {

/// Plays one layer of a graph for one animator.
class LayerPlayer {
public:
    LayerPlayer(const AnimationGraph& graph, const AnimationGraph::Layer& layer);

    /// Back to the start of its first state.
    void Reset();
    /// Takes the first transition that is due, using up its triggers, then moves on in time.
    /// Returns how far its clips travelled.
    Vec3 Advance(std::span<float> values, float deltaTime);
    /// Lays its pose over `poses`, one for each bone of the graph, where its clips key that bone.
    void MixInto(std::span<Pose> poses, std::span<const float> values);

    const std::string& stateName() const { return _layer->states[_current].name; }

private:
    struct Playback {
        float weight = 0;
        float progress = 0;  ///< 0 to 1, shared by the clips of a blend so that they keep in step
        bool playedOnce = false;
    };

    struct Sum {
        Pose pose = Pose::Zero();
        float weight = 0;
    };

    bool IsDue(const AnimationGraph::Transition& transition, std::span<const float> values) const;
    void Take(const AnimationGraph::Transition& transition, std::span<float> values);
    void Fade(float deltaTime);
    Vec3 Play(std::size_t index, std::span<const float> values, float deltaTime);

    const AnimationGraph* _graph;
    const AnimationGraph::Layer* _layer;
    std::vector<Playback> _playbacks;  ///< one for each state; their weights add up to 1
    std::vector<Sum> _sums;            ///< one for each bone
    std::size_t _current = 0;
    float _fade = 0;
};

}  // namespace engine
