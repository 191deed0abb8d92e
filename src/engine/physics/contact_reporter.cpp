/*
 * Compares the touches of this step with those of the step before and turns the difference into
 * enter, stay and exit events. Report gathers touches and points in full before it invokes a
 * listener, and from then on reads touches and points but no hulls, since a listener may destroy
 * those.
 */
#include "engine/physics/contact_reporter.hpp"

#include "engine/runtime/report.hpp"

namespace engine {

bool ContactReporter::Touch::IsIn(const std::vector<Touch>& touches) const {
    return std::ranges::any_of(touches,
                               [&](const Touch& touch) { return touch.own == own && touch.other == other; });
}

void ContactReporter::Report(Simulation& simulation) {
    _earlier.swap(_touches);
    _touches.clear();
    _points.clear();
    simulation.GetContacts(_contacts);
    for (const auto& contact : _contacts) {
        Collect(*contact.first, *contact.second);
        Collect(*contact.second, *contact.first);
    }

    // Exits are for triggers; two solid colliders that part get no event. The collider that would
    // hear of it may itself be gone since the last step.
    for (const Touch& touch : _earlier)
        if (touch.isTrigger && touch.own && !touch.IsIn(_touches))
            Guarded(touch.own, [&] { touch.own->triggerExited.Invoke(touch.other); });
    for (const Touch& touch : _touches) Guarded(touch.own, [&] { Announce(touch, !touch.IsIn(_earlier)); });
}

void ContactReporter::Collect(const Hull& own, const Hull& other) {
    Touch touch{own.collider, other.collider, own.build.isTrigger || other.build.isTrigger, _points.size()};
    // A pair has one contact for each point. The first gathers the points of them all, so the rest
    // are dropped here.
    if (touch.IsIn(_touches)) return;
    for (const auto& contact : _contacts) {
        if (contact.first == &own && contact.second == &other)
            _points.push_back({contact.point, contact.normal});
        // Bullet's normal points from the second hull to the first. Turned round for the second,
        // it points at the listener on either side.
        if (contact.first == &other && contact.second == &own)
            _points.push_back({contact.point, -contact.normal});
    }
    touch.count = _points.size() - touch.first;
    _touches.push_back(touch);
}

void ContactReporter::Announce(const Touch& touch, bool isNew) const {
    Collider& own = *touch.own;
    if (touch.isTrigger) {
        if (isNew) own.triggerEntered.Invoke(touch.other);
        return;
    }
    const Collision collision{touch.other, std::span(_points).subspan(touch.first, touch.count)};
    (isNew ? own.collisionEntered : own.collisionStayed).Invoke(collision);
}

}  // namespace engine
