#pragma once

#include "core/modules/module_container.hpp"

namespace core {

/// Starts its scene: binds every object in it, active or not, then runs the scene's initializers.
class SceneModulesContainer : public MonoModulesContainer<ISceneModule> {
public:
    static void Describe(Class<SceneModulesContainer>& type);
    /// The current scene's, from just before it binds.
    static Ref<SceneModulesContainer> instance();

    template <class X>
    static Ref<X> GetModuleStatic() {
        return instance()->GetModule<X>();
    }

    const ModuleTable& modules() const { return _modules; }

protected:
    std::vector<Ref<SceneObject>> parents() const override { return scene().roots(); }
    void CheckSceneObject(SceneObject& object) override;
    void OnInitializeStart() override;
    void OnInitializeComplete() override;
    void OnInitialize(SceneObject& root) override;

private:
    std::vector<Ref<ISceneInitializer>> _initializers;
};

}  // namespace core
