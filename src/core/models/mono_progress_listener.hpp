#pragma once

#include "core/models/time_progress.hpp"
#include "core/prelude.hpp"

namespace core {

/// Follows something's progress while it is enabled.
class MonoProgressListener : public Component {
protected:
    /// Asked again at each enable; null means that there is nothing to follow.
    virtual Ref<ITimeProgressChanger> progressChanger() const = 0;
    virtual void OnTimeProgress(TimeProgressData data) = 0;

    void Enabled() override;
};

}  // namespace core
