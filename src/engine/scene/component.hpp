#pragma once

#include <concepts>
#include <functional>
#include <vector>

#include "engine/scene/scene_object.hpp"

namespace engine {

template <class T>
class Class;

/// The callbacks that recur. Only classes that override one are visited for it.
enum class Phase { PhysicsTick, Tick, LateTick };

/// A piece of behaviour on a scene object.
///
/// Its constructor runs for templates too, before it has an object or fields: real work starts in `Created`.
class Component : public Object {
public:
    SceneObject& sceneObject() const { return *_object; }
    Transform& transform() const { return _object->transform(); }
    const ClassInfo& classInfo() const { return *_class; }
    /// "Level/Stand (ProducersUpgradePoint)"
    std::string label() const override;

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// True from `Enabled` until `Disabled`.
    bool isWorking() const { return _running; }

    template <class T>
    Ref<T> FindOwn() const {
        return _object->FindOwn<T>();
    }
    template <class T>
    std::vector<Ref<T>> FindAllOwn() const {
        return _object->FindAllOwn<T>();
    }
    template <class T>
    Ref<T> FindBelow(Inactive inactive = Inactive::Skip) const {
        return _object->FindBelow<T>(inactive);
    }
    template <class T>
    std::vector<Ref<T>> FindAllBelow(Inactive inactive = Inactive::Skip) const {
        return _object->FindAllBelow<T>(inactive);
    }
    template <class T>
    Ref<T> FindAbove(Inactive inactive = Inactive::Skip) const {
        return _object->FindAbove<T>(inactive);
    }
    template <class T>
    std::vector<Ref<T>> FindAllAbove(Inactive inactive = Inactive::Skip) const {
        return _object->FindAllAbove<T>(inactive);
    }

    /// Which phases `T` overrides, one bit each.
    template <class T>
    static constexpr unsigned PhasesOf() {
        using Inherited = void (Component::*)();
        return Bit(Phase::PhysicsTick) * !requires {
            requires std::same_as<decltype(&T::PhysicsTick), Inherited>;
        }
        +Bit(Phase::Tick) * !requires {
            requires std::same_as<decltype(&T::Tick), Inherited>;
        }
        +Bit(Phase::LateTick) * !requires {
            requires std::same_as<decltype(&T::LateTick), Inherited>;
        };
    }

protected:
    /// The `T` that this object must also carry, looked up once and kept in `cache`.
    template <class T>
    T& Own(Ref<T>& cache) const {
        if (!cache) cache = FindOwn<T>();
        if (!cache) ThrowMissing(typeid(T));
        return *cache;
    }

    /// Ends `subscription` with its `Off()` as this component is disabled, before `Disabled` runs:
    /// `WhileEnabled(model->onChange.On(this, &Badge::Refresh));` in `Enabled`, and nothing to undo.
    /// Outside that span, as in `Created` or in a handler that runs while disabled, it ends at once.
    template <class Subscription>
    requires requires(const Subscription& subscription) { subscription.Off(); }
    Subscription WhileEnabled(Subscription subscription) {
        if (_running)
            _whileEnabled.emplace_back([subscription] { subscription.Off(); });
        else
            subscription.Off();
        return subscription;
    }

    /// Once, when the object first becomes active; also for a component that is not enabled.
    virtual void Created() {}
    virtual void Enabled() {}
    /// Once, before its first frame.
    virtual void Starting() {}
    virtual void PhysicsTick() {}
    virtual void Tick() {}
    virtual void LateTick() {}
    virtual void Disabled() {}
    /// Only after `Created`. All that dies with it is disabled by now, and still there.
    virtual void Destroying() {}
    virtual void Paused([[maybe_unused]] bool paused) {}
    virtual void Quitting() {}

private:
    friend class Scene;
    friend class SceneObject;

    static constexpr unsigned Bit(Phase phase) { return 1u << static_cast<unsigned>(phase); }

    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    /// Runs whichever of `Created`, `Enabled` and `Disabled` is due.
    void Synchronize();

    SceneObject* _object = nullptr;
    const ClassInfo* _class = nullptr;
    std::vector<std::function<void()>> _whileEnabled;
    bool _enabled = true;
    bool _created = false;
    bool _running = false;
    bool _started = false;
    bool _dying = false;
    /// The phases whose lists hold this component.
    unsigned char _listed = 0;
};

}  // namespace engine
