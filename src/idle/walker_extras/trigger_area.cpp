/*
 * Turns the enter and exit signals of single colliders into enter and leave calls for whole
 * bodies. `_inside` holds the colliders, and the set of bodies is worked out from it on demand.
 */
#include "idle/walker_extras/trigger_area.hpp"

namespace idle {

std::vector<Ref<RigidBody>> TriggerArea::bodies() const {
    std::vector<Ref<RigidBody>> found;
    for (const auto& collider : _inside) {
        // A reference in the list may be empty by now, and a collider may have no body; both are
        // passed over.
        const auto body = collider ? collider->attachedBody() : nullptr;
        if (body && std::ranges::count(found, body) == 0) found.push_back(body);
    }
    return found;
}

void TriggerArea::Created() {
    Own(_trigger).triggerEntered.Add(this, &TriggerArea::Add);
    _trigger->triggerExited.Add(this, &TriggerArea::Remove);
}

void TriggerArea::Add(Ref<Collider> collider) {
    const auto body = collider->attachedBody();
    // Has to be asked before the collider is listed, or `Holds` would already find the body.
    // `OnEnter` runs after that, so `bodies` includes the newcomer by then.
    const bool isNew = body && !Holds(body);
    _inside.push_back(collider);
    if (isNew) OnEnter(*body);
}

void TriggerArea::Remove(Ref<Collider> collider) {
    std::erase(_inside, collider);
    const auto body = collider ? collider->attachedBody() : nullptr;
    // With the collider erased, `Holds` tells whether another one of the same body is still
    // inside. A body with two colliders leaves only when the second is out.
    if (body && !Holds(body)) OnLeave(*body);
}

bool TriggerArea::Holds(Ref<RigidBody> body) const {
    return std::ranges::count(bodies(), body) > 0;
}

}  // namespace idle
