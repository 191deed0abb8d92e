/*
 * Runs the states of one layer: takes a transition, cross-fades, moves the clips on and mixes
 * their poses. Advance does the first three in that order and returns the travel; MixInto then
 * reads the weights and progress that it left, without changing them. Both weigh each clip by its
 * state's weight times its share in the blend, so the same values should be passed to both for
 * travel and pose to agree.
 */
#include "engine/animation/layer_player.hpp"

namespace engine {
namespace {

/// Calls `visit(entry, share)` for the one or two clips that a state plays at these values.
template <class Visit>
void ForEachClip(const AnimationGraph::State& state, std::span<const float> values, Visit visit) {
    if (state.entries.empty()) return;
    const float value = state.blend ? values[*state.blend] : 0;
    // Entries have to be in order of threshold. With thresholds 0 and 4, a value of 1 gives shares
    // of 0.75 and 0.25; a value outside them plays the nearest entry alone. Equal thresholds are
    // stepped over together, so the divisor below is not zero.
    const auto above = std::ranges::upper_bound(state.entries, value, {}, &AnimationGraph::Entry::threshold);
    if (above == state.entries.begin()) return visit(*above, 1.0f);
    const auto below = above - 1;
    if (above == state.entries.end()) return visit(*below, 1.0f);

    const float share = (value - below->threshold) / (above->threshold - below->threshold);
    visit(*below, 1 - share);
    if (share > 0) visit(*above, share);
}

}  // namespace

LayerPlayer::LayerPlayer(const AnimationGraph& graph, const AnimationGraph::Layer& layer)
    : _graph(&graph), _layer(&layer), _playbacks(layer.states.size()), _sums(graph.bones().size()) {
    Reset();
}

void LayerPlayer::Reset() {
    std::ranges::fill(_playbacks, Playback{});
    _current = 0;
    _playbacks[_current].weight = 1;
}

Vec3 LayerPlayer::Advance(std::span<float> values, float deltaTime) {
    const auto due = std::ranges::find_if(_layer->transitions,
                                          [&](const auto& transition) { return IsDue(transition, values); });
    if (due != _layer->transitions.end()) Take(*due, values);
    // Fading comes before playing, so that a state just entered can gain weight and move in this
    // same call. States of weight 0 stand still.
    Fade(deltaTime);

    Vec3 travel;
    for (std::size_t state = 0; state < _playbacks.size(); ++state)
        if (_playbacks[state].weight > 0) travel += Play(state, values, deltaTime);
    return travel;
}

void LayerPlayer::MixInto(std::span<Pose> poses, std::span<const float> values) {
    for (std::size_t state = 0; state < _playbacks.size(); ++state) {
        const Playback& playback = _playbacks[state];
        if (playback.weight == 0) continue;
        ForEachClip(_layer->states[state], values, [&](const AnimationGraph::Entry& entry, float share) {
            auto bone = entry.bones.begin();
            // The entry's bone indices follow the order of the clip's tracks, so the two are
            // walked in step.
            for (const auto& [name, track] : entry.clip->bones) {
                Sum& sum = _sums[*bone++];
                track.AddTo(sum.pose, playback.progress, playback.weight * share);
                sum.weight += playback.weight * share;
            }
        });
    }

    for (std::size_t bone = 0; bone < poses.size(); ++bone) {
        if (_sums[bone].weight == 0) continue;
        // The sum is emptied for the next call. If only a state of weight 0.7 keys this bone, the
        // other 0.3 is filled from the pose below, or from the rest pose in an additive layer.
        auto [mixed, weight] = std::exchange(_sums[bone], {});
        Pose& below = poses[bone];
        mixed.Add(_layer->additive ? Pose{} : below, 1 - weight);
        mixed.rotation = glm::normalize(mixed.rotation);
        if (_layer->additive)
            below = {below.position + mixed.position, below.rotation * mixed.rotation,
                     below.scale * mixed.scale};
        else
            below = mixed;
    }
}

bool LayerPlayer::IsDue(const AnimationGraph::Transition& transition, std::span<const float> values) const {
    // Without a source state, a transition may start anywhere but in its own target, which would
    // otherwise restart for as long as the conditions hold.
    if (transition.from ? *transition.from != _current : transition.to == _current) return false;
    if (transition.conditions.empty()) return _playbacks[_current].playedOnce;
    return std::ranges::all_of(transition.conditions,
                               [&](const auto& condition) { return condition.Holds(values); });
}

void LayerPlayer::Take(const AnimationGraph::Transition& transition, std::span<float> values) {
    for (const auto& condition : transition.conditions)
        if (_graph->parameters()[condition.parameter].isTrigger) values[condition.parameter] = 0;

    Playback& next = _playbacks[transition.to];
    // A state that is still playing as it fades out carries on, or it would jump.
    if (next.weight == 0 || next.progress == 1 || transition.to == _current) next.progress = 0;
    // Cleared so that a transition without conditions waits for a new pass before it leaves this
    // state.
    next.playedOnce = false;
    _current = transition.to;
    _fade = transition.fade;
}

void LayerPlayer::Fade(float deltaTime) {
    const float before = _playbacks[_current].weight;
    if (before == 1) return;
    const float after = _fade > 0 ? std::min(before + deltaTime / _fade, 1.0f) : 1;
    // The others shrink together to what is left: when the current state goes from 0.2 to 0.4,
    // they are scaled by 0.6 / 0.8 and their total falls from 0.8 to 0.6. The early return above
    // keeps the divisor from being zero.
    for (Playback& playback : _playbacks) playback.weight *= (1 - after) / (1 - before);
    _playbacks[_current].weight = after;
}

Vec3 LayerPlayer::Play(std::size_t index, std::span<const float> values, float deltaTime) {
    const AnimationGraph::State& state = _layer->states[index];
    Playback& playback = _playbacks[index];

    float passesPerSecond = 0;
    Vec3 travelPerPass;
    bool loops = false;
    ForEachClip(state, values, [&](const AnimationGraph::Entry& entry, float share) {
        // Rates are averaged, not durations: clips of 1 and 2 seconds at half each give 0.5 + 0.25
        // = 0.75 passes a second.
        passesPerSecond += share / entry.clip->duration;
        travelPerPass += entry.clip->travel * share;
        loops |= entry.clip->loop;
    });

    const float speed = state.speed * (state.speedBy ? values[*state.speedBy] : 1);
    const float before = playback.progress;
    float after = before + std::max(passesPerSecond * speed * deltaTime, 0.0f);
    if (!loops) after = std::min(after, 1.0f);
    // A state without clips counts as played at once, or a transition without conditions could not
    // leave it.
    playback.playedOnce |= after >= 1 || state.entries.empty();
    playback.progress = loops ? glm::fract(after) : after;
    // Uses the progress before wrapping: from 0.9 to 1.1 is 0.2 of a pass, although the stored
    // progress is back at 0.1.
    return travelPerPass * ((after - before) * playback.weight);
}

}  // namespace engine
