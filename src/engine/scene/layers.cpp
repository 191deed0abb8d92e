/*
 * Turns layer names into indexes and lists of names into bit masks. A layer's index is its place
 * in the list, so reordering the settings changes what the numbers mean.
 */
#include "engine/scene/layers.hpp"

#include <algorithm>

#include "engine/assets/assets.hpp"

namespace engine {

Layers::Layers() {
    constexpr auto path = "Settings/Layers";
    if (!assets().Exists(path)) return;
    for (const Data& name : Data(assets().Document(path)).items()) {
        // Indexes must stay within 0 to 31, the bits of a LayerMask. The three built-in names
        // count too, which leaves 29.
        if (std::ssize(_names) == limit) name.Fail("there is room for only 32 layers");
        _names.push_back(name.text());
    }
}

std::optional<int> Layers::Find(std::string_view name) const {
    const auto found = std::ranges::find(_names, name);
    if (found == _names.end()) return std::nullopt;
    return static_cast<int>(found - _names.begin());
}

int Layers::Read(const Data& data) const {
    const auto layer = Find(data.text());
    if (!layer) data.Fail("Settings/Layers.yaml has no layer \"" + data.text() + "\"");
    return *layer;
}

void LayerMask::Read(const Data& data) {
    // A fresh mask holds every layer, so it is emptied before the named ones are added.
    bits = 0;
    for (const Data& name : data.items()) *this = With(Service<Layers>().Read(name));
}

}  // namespace engine
