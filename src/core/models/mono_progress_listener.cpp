/*
 * Subscribes to the changer's progress at each enable, and stays idle when there is no changer.
 */
#include "core/models/mono_progress_listener.hpp"

namespace core {

void MonoProgressListener::Enabled() {
    if (const auto changer = progressChanger())
        WhileEnabled(changer->onTimeProgress.On(this, &MonoProgressListener::OnTimeProgress));
}

}  // namespace core
