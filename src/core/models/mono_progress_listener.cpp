#include "core/models/mono_progress_listener.hpp"

namespace core {

void MonoProgressListener::Enabled() {
    if (const auto changer = progressChanger())
        changer->onTimeProgress.On(this, &MonoProgressListener::OnTimeProgress);
}

void MonoProgressListener::Disabled() {
    if (const auto changer = progressChanger())
        changer->onTimeProgress.Off(this, &MonoProgressListener::OnTimeProgress);
}

}  // namespace core
