/*
 * Listens to the collisions of its object's colliders and measures how far each contact normal is
 * from pointing straight down. The contacts are reduced to one angle by the chosen method, and an
 * angle under the limit raises a flag that stays up until `ResetFlags`.
 */
#include "idle/walker_extras/ceiling_detector.hpp"

namespace idle {

using enum CeilingDetectionMethod;

EnumNames<CeilingDetectionMethod> NamesOf(CeilingDetectionMethod) {
    return {{"OnlyCheckFirstContact", OnlyCheckFirstContact},
            {"CheckAllContacts", CheckAllContacts},
            {"CheckAverageOfAllContacts", CheckAverageOfAllContacts}};
}

void CeilingDetector::Describe(Class<CeilingDetector>& type) {
    type.Field("ceilingAngleLimit", &CeilingDetector::ceilingAngleLimit).Range(0, 180);
    type.Field("ceilingDetectionMethod", &CeilingDetector::ceilingDetectionMethod);
}

void CeilingDetector::Created() {
    for (const auto& collider : FindAllOwn<Collider>()) {
        collider->collisionEntered.Add(this, &CeilingDetector::OnContact);
        // Lasting contacts count as well, so after a reset the flag rises again while the ceiling
        // is still touched.
        collider->collisionStayed.Add(this, &CeilingDetector::OnContact);
    }
}

void CeilingDetector::OnContact(const Collision& collision) {
    const auto contacts =
        ceilingDetectionMethod == OnlyCheckFirstContact ? collision.contacts.first(1) : collision.contacts;
    float least = 180;
    float sum = 0;
    for (const ContactPoint& contact : contacts) {
        // 0 under a level ceiling, 90 against an upright wall, 180 on a level floor.
        const float angle = Angle(contact.normal, -transform().up());
        least = std::min(least, angle);
        sum += angle;
    }
    // With a single contact the average is its own angle, so `OnlyCheckFirstContact` shares that
    // branch. For angles of 5 and 25 and a limit of 10, the least counts as a ceiling but the
    // average of 15 does not.
    const float angle =
        ceilingDetectionMethod == CheckAllContacts ? least : sum / static_cast<float>(contacts.size());
    if (angle < ceilingAngleLimit) ceilingWasHit = true;
}

}  // namespace idle
