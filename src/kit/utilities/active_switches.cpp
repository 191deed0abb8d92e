/*
 * Switches other objects on and off in step with a component's own enabling, either at once or
 * after a delay.
 */
#include "kit/utilities/active_switches.hpp"

namespace kit {

void ActiveStatusLink::Describe(Class<ActiveStatusLink>& type) {
    type.Field("_linkedObject", &ActiveStatusLink::_linkedObject).Required();
}

void ActiveStatusLink::Pass(bool active) {
    if (_linkedObject) _linkedObject->SetActive(active);
}

void DelayedActiveChanger::Describe(Class<DelayedActiveChanger>& type) {
    type.Field("_switchObject", &DelayedActiveChanger::_switchObject).Required();
    type.Field("_enable", &DelayedActiveChanger::_enable);
    type.Field("_disable", &DelayedActiveChanger::_disable);
    type.Field("_delay", &DelayedActiveChanger::_delay).Range(0);
}

void DelayedActiveChanger::Enabled() {
    // With neither flag set the object is left as it is.
    if (!_enable && !_disable) return;
    // If both flags are set, _enable wins: off now, on after the delay.
    _switchObject->SetActive(!_enable);
    SwitchLater(_enable);
}

void DelayedActiveChanger::Disabled() {
    // Drops the pending switch, so that a quick disable and enable does not leave two of them
    // running.
    tween::Kill(this);
    // An object that switches itself on has just disabled this component, and must still come back.
    if (_enable) SwitchLater(true);
}

void DelayedActiveChanger::SwitchLater(bool active) {
    if (!_switchObject) return;
    tween::Delay(_delay, [this, active] { _switchObject->SetActive(active); })
        .SetId(this)
        .SetLink(this)
        .SetLink(_switchObject);
}

}  // namespace kit
