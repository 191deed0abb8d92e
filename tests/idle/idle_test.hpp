/*
 * Common base of the idle tests: starts the engine with the idle classes registered and adds
 * shortcuts for boxes, for transforms by path and for simulated input.
 */
#pragma once

#include <fmt/format.h>

#include "idle/classes.hpp"
#include "idle/prelude.hpp"
#include "support/engine_test.hpp"
#include "support/near.hpp"
#include "support/pointer.hpp"

namespace idle {

using support::IsNear;
using testing::ElementsAre;

class IdleTest : public support::EngineTest {
protected:
    IdleTest() : EngineTest(idle::RegisterClasses) {}

    // `at` is the centre: a box at y = -0.5 and one unit high has its top at 0.
    SceneObject& Box(Vec3 at, Vec3 size) {
        SceneObject& box = Spawn("{name: Box, components: {BoxCollider: {}}}");
        box.transform().SetPosition(at);
        box.transform().SetLocalScale(size);
        return box;
    }

    Transform& TransformAt(std::string_view path) const { return At(path).transform(); }
    Vec3 PositionOf(std::string_view path) const { return TransformAt(path).position(); }

    support::Pointer hand;
};

}  // namespace idle
