/*
 * Derives a component's callbacks from its enabled flag, its object's activity and whether it is
 * dying. Synchronize compares that wanted state with the recorded one and runs what is due, so
 * calling it again without a change does nothing.
 */
#include "engine/scene/component.hpp"

#include <utility>

#include <fmt/format.h>

#include "engine/assets/class.hpp"
#include "engine/runtime/report.hpp"
#include "engine/scene/scene.hpp"

namespace engine {

std::string Component::label() const {
    return fmt::format("{} ({})", _object->label(), _class->name);
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    if (_created) Synchronize();
}

void Component::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(fmt::format("{} needs a {} on its object", label(), TypeName(type)));
}

void Component::Synchronize() {
    const auto awake = [this] { return _object->isActiveInScene() && !_dying; };
    if (!_created && awake()) {
        _created = true;
        Guarded(this, [this] { Created(); });
    }

    // Asked afresh, because Created may have switched the object off.
    const bool running = _enabled && awake();
    if (running == _running) return;
    // Set before the callbacks, so that WhileEnabled keeps subscriptions made in Enabled and a
    // nested Synchronize doesn't repeat this change.
    _running = running;
    if (running) {
        scene().Enlist(*this);
        Guarded(this, [this] { Enabled(); });
        return;
    }
    Guarded(this, [this] {
        for (const auto& end : std::exchange(_whileEnabled, {})) end();
    });
    Guarded(this, [this] { Disabled(); });
}

}  // namespace engine
