#pragma once

#include <optional>

#include "core/pool/pool.hpp"
#include "game/prelude.hpp"
#include "game/producers/production_ui_component.hpp"
#include "kit/effects/effect.hpp"

namespace engine {
class Text;
}  // namespace engine

namespace kit {
class ViewPresenter;
}  // namespace kit

namespace game {

/// One announcement over a station's popup.
class UpgradeMessageView : public Component {
public:
    static void Describe(Class<UpgradeMessageView>& type);

    /// Shows it, too.
    void SetUpgradeText(const std::string& text);
    void Hide(Action onComplete = {});

private:
    Ref<Text> _label;
    Ref<ViewPresenter> _view;
};

/// Announces what a milestone brought. A message stays until a level-up that has none of its own.
class UpgradeMessagePresenter : public ProductionUiComponent, public IGroupModule {
public:
    static void Describe(Class<UpgradeMessagePresenter>& type);

    void ShowMessage(const std::string& message);

private:
    void Enabled() override;
    void Disabled() override;
    void OnChange();
    Pool<UpgradeMessageView>& pool();

    Ref<UpgradeMessageView> _view;
    std::optional<Pool<UpgradeMessageView>> _pool;
    std::vector<Ref<UpgradeMessageView>> _viewsInUse;
    bool _showed = false;
};

/// As an effect, has the station announce a text.
class MilestoneMessage : public Component, public IPlayEffect {
public:
    static void Describe(Class<MilestoneMessage>& type);

    void Play() override { messagePresenter->ShowMessage(_message); }

    Ref<UpgradeMessagePresenter> messagePresenter;

private:
    std::string _message;
};

}  // namespace game
