#pragma once

#include "kit/views/view.hpp"

namespace engine {
class Collider;
class ParticleSystem;
}  // namespace engine

namespace kit {

/// Switches a collider on and off, each after its delay.
class ColliderView : public IView {
public:
    static void Describe(Class<ColliderView>& type);

    Tween Show() override;
    Tween Hide() override;
    void ForceHide() override;

private:
    float _showDelay = 0;
    float _disableDelay = 0;
    Ref<Collider> _collider;
};

/// Plays a particle system while shown.
class ParticleView : public IView {
public:
    static void Describe(Class<ParticleView>& type);

    Tween Show() override;
    Tween Hide() override;
    void ForceHide() override;

private:
    ParticleSystem& particle();

    bool _getFromComponent = false;
    Ref<ParticleSystem> _particle;
    bool _useDelay = false;
    float _startDelay = 0;
    float _stopDelay = 0;

    Ref<ParticleSystem> _ownParticle;
};

/// Switches an object on for a moment at a show, a hide or both: a camera that cuts to the event, say.
class EventCameraView : public IView {
public:
    static void Describe(Class<EventCameraView>& type);

    Tween Show() override { return _triggerOnShow ? Pulse() : tween::Delay(0); }
    Tween Hide() override { return _triggerOnHide ? Pulse() : tween::Delay(0); }
    void ForceHide() override { target().SetActive(false); }

private:
    SceneObject& target() const { return _seftTarget ? sceneObject() : *_target; }
    Tween Pulse();

    bool _seftTarget = true;
    Ref<SceneObject> _target;
    float _showDelay = 0;
    float _hideDelay = 0;
    bool _triggerOnShow = false;
    bool _triggerOnHide = false;
};

}  // namespace kit
