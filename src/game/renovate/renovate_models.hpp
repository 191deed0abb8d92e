#pragma once

#include "game/prelude.hpp"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace game {

class RenovateManager;
class RenovateManagerBinder;

/// Shows the variant of something that suits a renovation level; past its last variant, that one.
class RenovateModel : public Component, public ISceneInitializer {
public:
    static void Describe(Class<RenovateModel>& type);

    Ref<RenovateManager> renovateManager();
    void SetLevel(int level) { OnSetLevel(std::clamp(level, 0, GetMaxLevel())); }
    void DebugRenovate();

    InitializeOrder order() const override { return InitializeOrder::CompleteInit; }
    void Initialize() override;

protected:
    virtual void OnInitialize() {}
    virtual int GetMaxLevel() = 0;
    virtual void OnSetLevel(int level) = 0;

private:
    Ref<RenovateManagerBinder> _binder;
};

/// Marks one variant below an `ActiveRenovateModel`.
class RenovateView : public Component {};

/// Keeps one of the variants below it switched on.
class ActiveRenovateModel : public RenovateModel {
public:
    const std::vector<Ref<RenovateView>>& views();

private:
    void OnInitialize() override;
    int GetMaxLevel() override;
    void OnSetLevel(int level) override;

    std::vector<Ref<RenovateView>> _models;
};

/// Swaps the materials of a renderer.
class MaterialRenovateModel : public RenovateModel {
public:
    /// All of the materials, or with `changeOnlyOne` just the one at `index`.
    struct MaterialPreset {
        static void Describe(Class<MaterialPreset>& type);

        void ApplyPreset(Renderer& renderer) const;

        bool changeOnlyOne = false;
        std::vector<Ref<Material>> materials;
        Ref<Material> material;
        int index = 0;
    };

    static void Describe(Class<MaterialRenovateModel>& type);

private:
    void OnInitialize() override { OnSetLevel(0); }
    int GetMaxLevel() override { return std::max(0, static_cast<int>(_presets.size()) - 1); }
    void OnSetLevel(int level) override;

    Ref<Renderer> _renderer;
    std::vector<MaterialPreset> _presets;
};

}  // namespace game
