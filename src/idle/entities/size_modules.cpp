/*
 * Applies the modifiers when enabled and at each change, and computes the capsule's radius and
 * height from their starting values.
 */
#include "idle/entities/size_modules.hpp"

namespace idle {

void SizeModule::Enabled() {
    UpdateSize();
    WhileEnabled(size.onChange.On(this, &SizeModule::UpdateSize));
}

void CapsuleColliderSizeModule::InitStartSize() {
    startRadius = targetCollider().radius();
    startHeight = targetCollider().height();
}

void CapsuleColliderSizeModule::UpdateSize() {
    targetCollider().SetRadius(size.Calculate(startRadius));
    targetCollider().SetHeight(size.Calculate(startHeight));
}

}  // namespace idle
