/*
 * Lets several scale punches run on one transform without overwriting each other. Each punch
 * tweens only a number of its own; at every tick, the puncher sums the numbers for each target and
 * writes the scale once. A punch leaves the blend when its tween completes or its target is gone.
 */
#include "kit/animations/transform_puncher.hpp"

#include "kit/animations/tween_configs.hpp"

namespace kit {

PunchModel::PunchModel(const Ref<Transform>& punched, const PunchConfig& config) : target(punched) {
    const auto apply = [this](Vec3 scale) { _scale = scale; };
    tween::Punch(_scale, config.punch, config.duration, config.vibrato, config.elasticity, apply)
        .SetLink(this)
        .SetLink(target)
        .OnComplete({this, &PunchModel::Complete});
}

void PunchModel::Complete() {
    // Set before the dispatch, so that listeners already see the punch as completed.
    _completed = true;
    onComplete.Dispatch(this);
}

void TransformPuncher::Describe(Class<TransformPuncher>& type) {
    type.Field("_decayFactor", &TransformPuncher::_decayFactor);
    type.Field("_stepMultiplier", &TransformPuncher::_stepMultiplier);
}

std::shared_ptr<PunchModel> TransformPuncher::Punch(const Ref<Transform>& target, const PunchConfig& config) {
    auto model = std::make_shared<PunchModel>(target, config);
    model->onComplete.Once(this, &TransformPuncher::Remove);
    // Added at the end, because the order in the list sets the weight.
    _modelsByTarget[&*target].push_back(model);
    return model;
}

void TransformPuncher::Remove(const Ref<PunchModel>& model) {
    // A missing model or a target that is gone looks up null, which is not a key here, so the call
    // ends below.
    const auto found = _modelsByTarget.find(model ? model->target.get() : nullptr);
    if (found == _modelsByTarget.end()) return;

    // Applied once more, or the target would keep what is left of the punch's last frame.
    Transform& target = *model->target;
    Punches& punches = found->second;
    // This may destroy the model, which is why `target` is taken from it beforehand.
    std::erase_if(punches, [removed = model.get()](const auto& punch) { return punch.get() == removed; });
    ApplyBlend(target, punches);
    if (punches.empty()) _modelsByTarget.erase(found);
}

void TransformPuncher::Tick() {
    for (auto& [address, punches] : _modelsByTarget) {
        std::erase_if(punches, [](const auto& punch) { return !punch->target; });
        if (!punches.empty()) ApplyBlend(*punches.front()->target, punches);
    }
    // Done after the loop, since erasing an entry while the loop stands on it would break the
    // iteration.
    std::erase_if(_modelsByTarget, [](const auto& entry) { return entry.second.empty(); });
}

void TransformPuncher::ApplyBlend(Transform& target, const Punches& punches) const {
    Vec3 scale(1);
    // By default the weights run 0.5, 0.625, 0.78125 and so on. Two punches with a delta of 0.2
    // each give 1 + 0.1 + 0.125 = 1.225; with no punches, the scale is 1.
    float weight = _decayFactor;
    for (const auto& punch : punches) {
        scale += weight * punch->delta();
        weight *= _stepMultiplier;
    }
    target.SetLocalScale(scale);
}

}  // namespace kit
