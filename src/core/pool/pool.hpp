#pragma once

#include <memory>

#include "core/pool/base_pool.hpp"

namespace core {

/// Copies of one template, handed out oldest first. It grows on demand and destroys nothing.
template <class T>
class Pool : public BasePool, public IPool<T> {
public:
    /// Idle items lie under `parent`. With `inject`, each new one goes through `Modules::Initialize`.
    Pool(Ref<T> original, Ref<Transform> parent, int startAmount, bool inject)
        : BasePool(parent, inject), _template(original), _startAmount(startAmount) {}

    /// Makes the start amount of items, the first time.
    Pool& Initialize() {
        if (std::exchange(_initialized, true)) return *this;
        for (int i = 0; i < _startAmount; ++i) Return(Spawn());
        return *this;
    }

    /// Runs once for each item made from now on.
    Pool& OnSpawn(Handler<T&> callback) {
        _onSpawn = std::move(callback);
        return *this;
    }

    Ref<T> Get() override {
        Component* idle = Dequeue();
        T& item = idle ? static_cast<T&>(*idle) : Spawn();
        HandOut(item);
        return item;
    }

    void Return(const Ref<T>& item) override {
        if (item) TakeBack(*item);
    }

    /// Takes in an item that was made elsewhere.
    void AddAndReturn(const Ref<T>& item) {
        if (item) Adopt(*item);
        Return(item);
    }

    Ref<T> itemTemplate() const { return _template; }
    bool initialized() const { return _initialized; }

private:
    T& Spawn() {
        T& item = static_cast<T&>(Clone(*_template));
        _onSpawn(item);
        Adopt(item);
        return item;
    }

    void Adopt(Component& item) {
        if (auto* member = dynamic_cast<IPoolItem<T>*>(&item)) member->pool = this;
    }

    Ref<T> _template;
    int _startAmount;
    Handler<T&> _onSpawn;
    bool _initialized = false;
};

/// A pool as a field, filled at its first use: `{_template: templates/ball, _parent: Balls, _startSize: 8}`.
template <class T>
class MonoPool : public IPool<T> {
public:
    static void Describe(Class<MonoPool>& type) {
        type.Field("_template", &MonoPool::_template);
        type.Field("_parent", &MonoPool::_parent);
        type.Field("_startSize", &MonoPool::_startSize).Range(0, 1000);
        type.Field("_inject", &MonoPool::_inject);
    }

    /// Not `Required`, which would make an override of one setting repeat the template.
    void Read(const Data& data) {
        ClassOf<MonoPool>().Read(data, this);
        if (!_template) data.Fail("_template is required");
    }

    /// Makes no items, so that called first it sees every one of them.
    MonoPool& OnSpawn(Handler<T&> callback) {
        Unfilled().OnSpawn(std::move(callback));
        return *this;
    }

    Pool<T>& pool() { return Unfilled().Initialize(); }
    void InitializePool() { pool(); }
    Ref<T> Get() override { return pool().Get(); }
    void Return(const Ref<T>& item) override { pool().Return(item); }

    Ref<Transform> parent() const { return _parent; }

private:
    Pool<T>& Unfilled() {
        if (!_pool) _pool = std::make_shared<Pool<T>>(_template, _parent, _startSize, _inject);
        return *_pool;
    }

    Ref<T> _template;
    Ref<Transform> _parent;
    int _startSize = 0;
    bool _inject = false;
    std::shared_ptr<Pool<T>> _pool;
};

/// A component with a pool whose items lie under its own object.
template <class T>
class PoolComponent : public Component {
public:
    /// Whether the template, a child in the scene, is itself lent out, after the copies made in advance.
    virtual bool returnTemplate() const { return true; }

protected:
    virtual Ref<T> GetTemplate() = 0;
    virtual int GetStartSize() const = 0;

    void Created() override { pool(); }

    Ref<T> Get() { return pool().Get(); }
    void Return(const Ref<T>& item) { pool().Return(item); }

private:
    Pool<T>& pool() {
        if (_pool) return *_pool;
        _pool = std::make_unique<Pool<T>>(GetTemplate(), transform(), GetStartSize(), false);
        _pool->Initialize();
        if (returnTemplate()) _pool->AddAndReturn(_pool->itemTemplate());
        return *_pool;
    }

    std::unique_ptr<Pool<T>> _pool;
};

}  // namespace core
