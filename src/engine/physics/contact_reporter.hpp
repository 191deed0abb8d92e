#pragma once

#include <vector>

#include "engine/physics/collider.hpp"
#include "engine/physics/simulation.hpp"

namespace engine {

/// Turns the contacts of each step into the colliders' events. Listeners may switch off or destroy any
/// collider.
class ContactReporter {
public:
    void Report(Simulation& simulation);

private:
    /// What one collider hears of another.
    struct Touch {
        Ref<Collider> own;
        Ref<Collider> other;
        bool isTrigger = false;
        /// Its range of `_points`.
        std::size_t first = 0;
        std::size_t count = 0;

        bool IsIn(const std::vector<Touch>& touches) const;
    };

    void Collect(const Hull& own, const Hull& other);
    void Announce(const Touch& touch, bool isNew) const;

    std::vector<Simulation::Contact> _contacts;
    std::vector<ContactPoint> _points;
    std::vector<Touch> _touches;
    std::vector<Touch> _earlier;
};

}  // namespace engine
