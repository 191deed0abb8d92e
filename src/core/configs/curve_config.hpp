#pragma once

#include "core/prelude.hpp"
#include "engine/math/curve.hpp"

namespace core {

/// A curve that several animations share.
class CurveConfig : public Asset {
public:
    static void Describe(Class<CurveConfig>& type) { type.Field("curve", &CurveConfig::curve).Required(); }

    float Evaluate(float t) const { return curve.Evaluate(t); }

    Curve curve;
};

}  // namespace core
