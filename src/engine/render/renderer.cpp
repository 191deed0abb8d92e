/*
 * Decides which surface each piece of a mesh is drawn with. Shared materials are used directly
 * until someone asks for this renderer's own, and from then on its private copies are drawn. The
 * property block is laid over either, and the renderer's shadow flags are set last.
 */
#include "engine/render/renderer.hpp"

#include "engine/assets/class.hpp"
#include "engine/runtime/service.hpp"

namespace engine {
namespace {

// A type of its own, so that the default material is a separate service object.
struct PlainMaterial : Material {};

}  // namespace

Renderer::Renderer() : _shared{Service<PlainMaterial>()} {}

void Renderer::Describe(Class<Renderer>& type) {
    type.Field("materials", &Renderer::_shared);
    type.Reader("material", &Renderer::ReadMaterial);
    type.Field("castShadows", &Renderer::castShadows);
    type.Field("receiveShadows", &Renderer::receiveShadows);
}

void Renderer::ReadMaterial(const Data& data) {
    _shared = {data.As<Ref<Material>>()};
}

void Renderer::SetSharedMaterials(std::vector<Ref<Material>> materials) {
    _shared = std::move(materials);
    if (!_copies.empty()) RefreshCopies();
}

std::vector<Ref<Material>> Renderer::materials() {
    if (_copies.empty()) RefreshCopies();
    std::vector<Ref<Material>> copies;
    for (std::size_t i = 0; i < _shared.size(); ++i) copies.emplace_back(*_copies[i]);
    return copies;
}

// The list of copies only grows, and existing ones are overwritten in place, so references given
// out earlier still point at live objects. Changes made to a copy are lost. A null entry takes the
// plain material's values.
void Renderer::RefreshCopies() {
    while (_copies.size() < _shared.size()) _copies.push_back(std::make_unique<Material>());
    for (std::size_t i = 0; i < _shared.size(); ++i)
        _copies[i]->CopyPropertiesFrom(_shared[i] ? *_shared[i] : Service<PlainMaterial>());
}

Surface Renderer::SurfaceOf(std::size_t index) const {
    const Material* material = nullptr;
    if (!_shared.empty()) {
        // With 2 materials, piece 2 uses index 1. This also keeps the index within the copies, of
        // which there are at least as many once there are any.
        index = std::min(index, _shared.size() - 1);
        material = _copies.empty() ? _shared[index].get() : _copies[index].get();
    }
    Surface surface = material ? material->surface() : Surface{};
    _block.ApplyTo(surface);
    surface.castsShadows = castShadows;
    surface.receivesShadows = receiveShadows;
    return surface;
}

void MeshRenderer::Describe(Class<MeshRenderer>& type) {
    type.Base<Renderer>();
    type.Field("mesh", &MeshRenderer::mesh).Required();
}

void MeshRenderer::Draw(DrawList& list) const {
    if (!mesh) return;
    std::size_t index = 0;
    // The index advances for empty pieces too, which keeps piece and material in step.
    for (const Geometry& piece : mesh->pieces())
        list.AddGeometry(piece, transform().localToWorld(), SurfaceOf(index++));
}

}  // namespace engine
