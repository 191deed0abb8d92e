#pragma once

#include <vector>

#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "idle/prelude.hpp"

namespace idle {

/// Knows which rigid bodies are inside the trigger on its object.
class TriggerArea : public Component {
public:
    /// In the order in which they came, each once.
    std::vector<Ref<RigidBody>> bodies() const;

protected:
    virtual void OnEnter([[maybe_unused]] RigidBody& body) {}
    virtual void OnLeave([[maybe_unused]] RigidBody& body) {}

private:
    void Created() override;
    void Add(Ref<Collider> collider);
    void Remove(Ref<Collider> collider);
    bool Holds(Ref<RigidBody> body) const;

    Ref<Collider> _trigger;
    std::vector<Ref<Collider>> _inside;
};

}  // namespace idle
