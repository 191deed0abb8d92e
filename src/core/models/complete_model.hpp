#pragma once

#include "core/models/completable.hpp"

namespace core {

/// Completes once, when told to.
class CompleteModel : public engine::Object, public ICompletable {
public:
    /// `callback` runs just before `onComplete`.
    explicit CompleteModel(engine::Action callback = {}) : _onComplete(std::move(callback)) {}

    void Complete();
    bool completed() const override { return _completed; }

private:
    bool _completed = false;
    engine::Action _onComplete;
};

}  // namespace core
