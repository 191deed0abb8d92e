#pragma once

#include <string>

#include "core/signals/signal.hpp"
#include "engine/math/color.hpp"
#include "engine/math/math.hpp"

// Classes of their own rather than aliases, because a hub holds one signal per class.
namespace core {

class TheSignalInt : public TheSignal<int> {};
class TheSignalUint : public TheSignal<unsigned> {};
class TheSignalDouble : public TheSignal<double> {};
class TheSignalFloat : public TheSignal<float> {};
class TheSignalBool : public TheSignal<bool> {};
class TheSignalString : public TheSignal<std::string> {};
class TheSignalColor : public TheSignal<engine::Color> {};
class TheSignalVector2 : public TheSignal<engine::Vec2> {};
class TheSignalVector3 : public TheSignal<engine::Vec3> {};
class TheSignalVector4 : public TheSignal<engine::Vec4> {};

}  // namespace core
