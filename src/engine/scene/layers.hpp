#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Data;

/// The names of up to 32 layers: three that always exist, then the list in Settings/Layers.yaml.
class Layers {
public:
    static constexpr int standard = 0;       ///< "Default"
    static constexpr int ignoreRaycast = 1;  ///< "Ignore Raycast"
    static constexpr int ui = 2;             ///< "UI"
    static constexpr int limit = 32;

    Layers();

    std::optional<int> Find(std::string_view name) const;
    /// The layer that scene data names.
    int Read(const Data& data) const;

private:
    std::vector<std::string> _names{"Default", "Ignore Raycast", "UI"};
};

/// A set of layers; in scene data, a list of their names.
struct LayerMask {
    std::uint32_t bits = ~0u;

    bool Has(int layer) const { return bits >> layer & 1; }
    LayerMask With(int layer) const { return {bits | 1u << layer}; }
    LayerMask Without(int layer) const { return {bits & ~(1u << layer)}; }
    bool operator==(const LayerMask&) const = default;

    void Read(const Data& data);
};

}  // namespace engine
