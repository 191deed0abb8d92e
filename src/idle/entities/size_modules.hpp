/*
 * Scales collider dimensions by modifiers, with the starting values kept apart from the current
 * ones. The base class decides when to measure and when to update, and subclasses say which
 * dimensions those are.
 */
#pragma once

#include "core/modifiers/modified_value.hpp"
#include "engine/physics/collider.hpp"
#include "idle/prelude.hpp"

namespace idle {

/// Keeps some dimensions at what the modifiers of `size` make of those it started with.
class SizeModule : public Component {
public:
    ModifiedValue<float> size;

protected:
    // A subclass that overrides this has to call it, or the starting dimensions stay 0 and the
    // collider is sized from them.
    void Created() override { InitStartSize(); }
    void Enabled() override;
    void Destroying() override { size.Dispose(); }

    virtual void InitStartSize() = 0;
    virtual void UpdateSize() = 0;
};

class ColliderSizeModule : public SizeModule {
public:
    virtual Collider& col() const = 0;
};

class CapsuleColliderSizeModule : public ColliderSizeModule {
public:
    virtual CapsuleCollider& targetCollider() const = 0;
    Collider& col() const override { return targetCollider(); }

protected:
    void InitStartSize() override;
    void UpdateSize() override;

    float startRadius = 0;
    float startHeight = 0;
};

class SphereColliderSizeModule : public ColliderSizeModule {
public:
    virtual SphereCollider& targetCollider() const = 0;
    Collider& col() const override { return targetCollider(); }

protected:
    void InitStartSize() override { startRadius = targetCollider().radius(); }
    // Works from the start radius and not the current one: if `size` doubles, 0.5 becomes 1, and a
    // second update gives 1 again, not 2.
    void UpdateSize() override { targetCollider().SetRadius(size.Calculate(startRadius)); }

    float startRadius = 0;
};

}  // namespace idle
