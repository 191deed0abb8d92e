/*
 * A loadable asset whose whole content is one required string id.
 */
#pragma once

#include <string>

#include "core/prelude.hpp"

namespace core {

class IdConfig : public Asset {
public:
    static void Describe(Class<IdConfig>& type) { type.Field("id", &IdConfig::id).Required(); }

    std::string id;
};

}  // namespace core
