#pragma once

#include "engine/physics/collider.hpp"
#include "idle/prelude.hpp"

namespace idle {

enum class CeilingDetectionMethod { OnlyCheckFirstContact, CheckAllContacts, CheckAverageOfAllContacts };
EnumNames<CeilingDetectionMethod> NamesOf(CeilingDetectionMethod);

/// Remembers that its object's collider has bumped into something overhead.
class CeilingDetector : public Component {
public:
    static void Describe(Class<CeilingDetector>& type);

    bool HitCeiling() const { return ceilingWasHit; }
    void ResetFlags() { ceilingWasHit = false; }

private:
    void Created() override;
    void OnContact(const Collision& collision);

    /// How many degrees from the level a ceiling may be.
    float ceilingAngleLimit = 10;
    CeilingDetectionMethod ceilingDetectionMethod = CeilingDetectionMethod::OnlyCheckFirstContact;

    bool ceilingWasHit = false;
};

}  // namespace idle
