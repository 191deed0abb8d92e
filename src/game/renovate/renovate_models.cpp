/*
 * Switches objects or materials to the variant that suits a renovation level. Initialize sets a
 * starting state, then follows the manager given by the binder and applies its saved level.
 * SetLevel clamps to GetMaxLevel before OnSetLevel uses the level as an index, so a subclass must
 * keep that maximum in step with its list.
 */
#include "game/renovate/renovate_models.hpp"

#include <fmt/format.h>

#include "core/extensions/scene_object_extensions.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "game/renovate/renovate_managers.hpp"

namespace game {

void RenovateModel::Describe(Class<RenovateModel>& type) {
    type.Action("DebugRenovate", &RenovateModel::DebugRenovate);
}

Ref<RenovateManager> RenovateModel::renovateManager() {
    return Own(_binder).Get();
}

void RenovateModel::DebugRenovate() {
    renovateManager()->LevelUp();
}

void RenovateModel::Initialize() {
    OnInitialize();
    const auto manager = renovateManager();
    // Without a manager the model stays as OnInitialize left it: an ActiveRenovateModel has its
    // views off, a MaterialRenovateModel has its first preset.
    if (!manager) return;
    manager->onLevelUp.On(this, &RenovateModel::SetLevel);
    SetLevel(manager->level());
}

const std::vector<Ref<RenovateView>>& ActiveRenovateModel::views() {
    // Inactive views must be found as well, since the variants not in use are switched off.
    if (_models.empty()) _models = FindAllBelow<RenovateView>(Inactive::Include);
    // With no views GetMaxLevel would be -1, below the lower bound of the clamp in SetLevel.
    if (_models.empty()) throw std::logic_error(label() + " needs a RenovateView below it");
    return _models;
}

void ActiveRenovateModel::OnInitialize() {
    SceneObjectExtensions::SetActive(views(), false);
}

int ActiveRenovateModel::GetMaxLevel() {
    // Three views give the levels 0 to 2, so a renovation level of 5 shows the third.
    return static_cast<int>(views().size()) - 1;
}

void ActiveRenovateModel::OnSetLevel(int level) {
    SceneObjectExtensions::SetActive(views(), false);
    views()[level]->sceneObject().SetActive(true);
}

void MaterialRenovateModel::MaterialPreset::Describe(Class<MaterialPreset>& type) {
    type.Field("changeOnlyOne", &MaterialPreset::changeOnlyOne);
    type.Field("materials", &MaterialPreset::materials);
    type.Field("material", &MaterialPreset::material);
    type.Field("index", &MaterialPreset::index).Range(0);
}

void MaterialRenovateModel::MaterialPreset::ApplyPreset(Renderer& renderer) const {
    if (!changeOnlyOne) {
        renderer.SetMaterials(materials);
        return;
    }
    auto shared = renderer.sharedMaterials();
    if (index >= std::ssize(shared))
        throw std::out_of_range(fmt::format("{} has no material {}", renderer.label(), index));
    // One entry is replaced in the full list, which is then set as a whole, so the renderer's
    // other materials stay as they are.
    shared[index] = material;
    renderer.SetSharedMaterials(std::move(shared));
}

void MaterialRenovateModel::Describe(Class<MaterialRenovateModel>& type) {
    type.Base<RenovateModel>();
    type.Field("_renderer", &MaterialRenovateModel::_renderer);
    type.Field("_presets", &MaterialRenovateModel::_presets);
}

void MaterialRenovateModel::OnSetLevel(int level) {
    // GetMaxLevel is 0 even without presets, so level 0 can arrive here with an empty list.
    if (_renderer && !_presets.empty()) _presets[level].ApplyPreset(*_renderer);
}

}  // namespace game
