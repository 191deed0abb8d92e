#pragma once

#include "kit/prelude.hpp"

namespace kit {

/// Keeps another object active for as long as it is enabled itself.
class ActiveStatusLink : public Component {
public:
    static void Describe(Class<ActiveStatusLink>& type);

private:
    void Created() override { Pass(sceneObject().isSwitchedOn()); }
    void Enabled() override { Pass(true); }
    void Disabled() override { Pass(false); }
    void Pass(bool active);

    Ref<SceneObject> _linkedObject;
};

/// A while after each enabling, switches an object on (`_enable`) or off (`_disable`); until then it is the
/// opposite.
class DelayedActiveChanger : public Component {
public:
    static void Describe(Class<DelayedActiveChanger>& type);

private:
    void Enabled() override;
    void Disabled() override;
    void SwitchLater(bool active);

    Ref<SceneObject> _switchObject;
    bool _enable = false;
    bool _disable = false;
    float _delay = 0;
};

}  // namespace kit
