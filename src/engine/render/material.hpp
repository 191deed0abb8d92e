#pragma once

#include <optional>

#include "engine/assets/asset.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/ref.hpp"

namespace engine {

/// A material's property, looked up from its name: the colours "_AlbedoColor" and "_EmissionColor" and the
/// texture "_BaseMap". Any other name throws, and so does using a colour as a texture or the other way round.
class PropertyId {
public:
    enum class Kind { Albedo, Emission, BaseMap };

    PropertyId(const char* name);

    Kind kind() const { return _kind; }

private:
    Kind _kind;
};

/// Values for one renderer that stand in for those of its materials. Using one splits no batch.
class PropertyBlock {
public:
    /// Transparent black where none was set.
    Color GetColor(PropertyId property) const;
    void SetColor(PropertyId property, Color color);
    void SetTexture(PropertyId property, Ref<Texture> texture);

    void ApplyTo(Surface& surface) const {
        if (_albedo) surface.albedo = *_albedo;
        if (_emission) surface.emission = *_emission;
        if (_baseMap) surface.texture = _baseMap.get();
    }

private:
    std::optional<Color> _albedo;
    std::optional<Color> _emission;
    Ref<Texture> _baseMap;
};

/// The look of a mesh, on top of the mesh's own colours. An albedo with alpha below 1 is see-through.
class Material : public Asset {
public:
    static void Describe(Class<Material>& type);

    /// An unlit material has no emission of its own to speak of.
    bool HasProperty(PropertyId property) const;
    Color GetColor(PropertyId property) const;
    void SetColor(PropertyId property, Color color);
    Ref<Texture> GetTexture(PropertyId property) const;
    void SetTexture(PropertyId property, Ref<Texture> texture);

    void CopyPropertiesFrom(const Material& other);
    Surface surface() const { return {_albedo, _emission, _baseMap.get(), _gloss, _lit}; }

protected:
    /// Its fields, or only a colour.
    void Read(const Data& data) override;

private:
    Color _albedo = Colors::white;
    Color _emission = Colors::black;
    Ref<Texture> _baseMap;
    float _gloss = 1;
    bool _lit = true;
};

}  // namespace engine
