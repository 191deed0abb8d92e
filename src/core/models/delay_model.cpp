/*
 * Drives the model with a linear tween from 0 to `delay` over `delay` seconds, so the tweened
 * value is the elapsed time itself. Both tween callbacks capture the shared pointer, which keeps
 * the model alive for as long as the tween holds them.
 */
#include "core/models/delay_model.hpp"

namespace core {

using namespace engine;

std::shared_ptr<DelayModel> DelayModel::Start(float delay, Action callback) {
    const std::shared_ptr<DelayModel> model(new DelayModel(std::move(callback)));
    const auto report = [model, delay](float time) { model->onTimeProgress.Dispatch({time, delay}); };
    model->_delayTween = tween::Value(0.0f, delay, delay, report).SetEase(Ease::Linear).OnComplete([model] {
        model->Complete();
    });
    return model;
}

std::shared_ptr<DelayModel> DelayModel::SetLink(const Ref<const Object>& owner) {
    _delayTween.SetLink(owner);
    return shared_from_this();
}

}  // namespace core
