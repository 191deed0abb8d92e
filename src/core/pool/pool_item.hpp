#pragma once

#include "core/prelude.hpp"

namespace core {

/// Lends out components of class `T`, each with its scene object.
template <class T>
class IPool {
public:
    /// Switched on, and still where it lay idle.
    virtual Ref<T> Get() = 0;
    /// Switches it off and puts it back. A destroyed item is ignored, and one returned twice counts once.
    virtual void Return(const Ref<T>& item) = 0;

protected:
    virtual ~IPool() = default;
};

/// An item that knows where to go back to.
template <class T>
class IPoolItem {
public:
    Ref<IPool<T>> pool;

protected:
    virtual ~IPoolItem() = default;
};

class IOnPoolGet {
public:
    /// It is switched on by now.
    virtual void OnGet() = 0;

protected:
    virtual ~IOnPoolGet() = default;
};

class IOnPoolReturn {
public:
    /// It is switched off by now.
    virtual void OnReturn() = 0;

protected:
    virtual ~IOnPoolReturn() = default;
};

}  // namespace core
