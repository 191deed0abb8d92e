/*
 * Resolves property names to a kind once, then lets materials and property blocks pick the value
 * behind that kind. Both go through the same two pickers, which throw when a colour is asked for
 * as a texture or the reverse. A material holds a full set of values, while a block holds only
 * what was set, which it later lays over a material's surface.
 */
#include "engine/render/material.hpp"

#include <fmt/format.h>

#include "engine/assets/class.hpp"

namespace engine {
namespace {

using Kind = PropertyId::Kind;

Kind KindOf(std::string_view name) {
    if (name == "_AlbedoColor") return Kind::Albedo;
    if (name == "_EmissionColor") return Kind::Emission;
    if (name == "_BaseMap") return Kind::BaseMap;
    throw std::invalid_argument(fmt::format("materials have no property \"{}\"", name));
}

// A template so that one function serves a material's plain colours and a block's optional ones,
// const or not. It returns a reference, which the setters assign through.
template <class Value>
Value& PickColor(PropertyId property, Value& albedo, Value& emission) {
    if (property.kind() == Kind::BaseMap) throw std::invalid_argument("\"_BaseMap\" is no colour");
    // With the texture ruled out above, whatever is not albedo counts as emission, so a further
    // colour kind needs its own case here.
    return property.kind() == Kind::Albedo ? albedo : emission;
}

template <class Value>
Value& PickTexture(PropertyId property, Value& baseMap) {
    if (property.kind() != Kind::BaseMap) throw std::invalid_argument("only \"_BaseMap\" is a texture");
    return baseMap;
}

}  // namespace

PropertyId::PropertyId(const char* name) : _kind(KindOf(name)) {}

Color PropertyBlock::GetColor(PropertyId property) const {
    return PickColor(property, _albedo, _emission).value_or(Colors::clear);
}

void PropertyBlock::SetColor(PropertyId property, Color color) {
    PickColor(property, _albedo, _emission) = color;
}

void PropertyBlock::SetTexture(PropertyId property, Ref<Texture> texture) {
    // A null texture acts as none set: ApplyTo then leaves the material's own texture in place.
    PickTexture(property, _baseMap) = texture;
}

void Material::Describe(Class<Material>& type) {
    type.Field("color", &Material::_albedo);
    type.Field("emission", &Material::_emission);
    type.Field("texture", &Material::_baseMap);
    type.Field("gloss", &Material::_gloss).Range(0, 4);
    type.Field("lit", &Material::_lit);
}

void Material::Read(const Data& data) {
    data.isMap() ? Asset::Read(data) : ReadValue(data, _albedo);
}

bool Material::HasProperty(PropertyId property) const {
    return _lit || property.kind() != Kind::Emission;
}

Color Material::GetColor(PropertyId property) const {
    return PickColor(property, _albedo, _emission);
}

void Material::SetColor(PropertyId property, Color color) {
    PickColor(property, _albedo, _emission) = color;
}

Ref<Texture> Material::GetTexture(PropertyId property) const {
    return PickTexture(property, _baseMap);
}

void Material::SetTexture(PropertyId property, Ref<Texture> texture) {
    PickTexture(property, _baseMap) = texture;
}

void Material::CopyPropertiesFrom(const Material& other) {
    // Copies value by value, which leaves the Asset part of this material alone. A new field has
    // to be added here as well, or a renderer's copies would miss it.
    _albedo = other._albedo;
    _emission = other._emission;
    _baseMap = other._baseMap;
    _gloss = other._gloss;
    _lit = other._lit;
}

}  // namespace engine
