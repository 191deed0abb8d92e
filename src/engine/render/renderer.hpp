#pragma once

#include <memory>
#include <vector>

#include "engine/render/drawable.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"

namespace engine {

/// A drawable with materials. Where scene data gives none, it has one plain white material.
class Renderer : public Drawable {
public:
    static void Describe(Class<Renderer>& type);

    /// The assets, which other renderers may use too.
    const std::vector<Ref<Material>>& sharedMaterials() const { return _shared; }
    /// Copies that `materials` gave out stay valid, and take the new values.
    void SetSharedMaterials(std::vector<Ref<Material>> materials);
    void SetMaterials(std::vector<Ref<Material>> materials) { SetSharedMaterials(std::move(materials)); }

    /// Copies for this renderer alone, made on first use and shown from then on.
    std::vector<Ref<Material>> materials();
    Ref<Material> material() { return materials().at(0); }

    /// Takes a copy: later changes to `block` show only when it is set again.
    void SetPropertyBlock(const PropertyBlock& block) { _block = block; }

    bool castShadows = true;
    bool receiveShadows = true;

protected:
    Renderer();

    /// That of material `index`, or of the last one where there are fewer, under the property block.
    Surface SurfaceOf(std::size_t index) const;

private:
    void ReadMaterial(const Data& data);
    void RefreshCopies();

    std::vector<Ref<Material>> _shared;
    std::vector<std::unique_ptr<Material>> _copies;
    PropertyBlock _block;
};

class MeshRenderer : public Renderer {
public:
    static void Describe(Class<MeshRenderer>& type);

    void Draw(DrawList& list) const override;

    Ref<Mesh> mesh;
};

}  // namespace engine
