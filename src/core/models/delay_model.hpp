#pragma once

#include <memory>

#include "core/models/complete_model.hpp"
#include "core/models/time_progress.hpp"
#include "engine/tween/tween.hpp"

namespace core {

/// Completes after a while of scaled time, and reports its progress on the way.
class DelayModel : public CompleteModel,
                   public ITimeProgressChanger,
                   public std::enable_shared_from_this<DelayModel> {
public:
    /// The delay keeps its model alive, so nobody else has to.
    static std::shared_ptr<DelayModel> Start(float delay, engine::Action callback = {});

    /// Once `owner` is destroyed, the model never completes.
    std::shared_ptr<DelayModel> SetLink(const engine::Ref<const engine::Object>& owner);

private:
    explicit DelayModel(engine::Action callback) : CompleteModel(std::move(callback)) {}

    engine::Tween _delayTween;
};

}  // namespace core
