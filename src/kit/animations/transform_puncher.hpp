#pragma once

#include <map>
#include <memory>
#include <vector>

#include "kit/prelude.hpp"

namespace kit {

class PunchConfig;

/// One punch of a scale that is only a number: the `TransformPuncher` applies it.
class PunchModel : public Object {
public:
    PunchModel(const Ref<Transform>& punched, const PunchConfig& config);

    Vec3 delta() const { return _scale - Vec3(1); }
    bool completed() const { return _completed; }

    const Ref<Transform> target;
    TheSignal<Ref<PunchModel>> onComplete;

private:
    void Complete();

    Vec3 _scale{1};
    bool _completed = false;
};

/// Blends the punches that overlap on one transform, the later ones weighing more.
class TransformPuncher : public Component, public ISceneModule {
public:
    static void Describe(Class<TransformPuncher>& type);

    std::shared_ptr<PunchModel> Punch(const Ref<Transform>& target, const PunchConfig& config);
    /// Does nothing for a punch that it does not hold.
    void Remove(const Ref<PunchModel>& model);

private:
    using Punches = std::vector<std::shared_ptr<PunchModel>>;

    void Tick() override;
    void ApplyBlend(Transform& target, const Punches& punches) const;

    /// The weight of a target's first punch.
    float _decayFactor = 0.5f;
    /// From each weight to the next.
    float _stepMultiplier = 1.25f;

    std::map<const Transform*, Punches> _modelsByTarget;
};

}  // namespace kit
