/*
 * Runs the callback and then the signal on the first call only, and skips the signal if the
 * callback destroyed the model.
 */
#include "core/models/complete_model.hpp"

#include <utility>

namespace core {

void CompleteModel::Complete() {
    if (std::exchange(_completed, true)) return;
    const engine::Ref<CompleteModel> self = this;
    std::exchange(_onComplete, nullptr)();
    if (self) onComplete.Dispatch();
}

}  // namespace core
