/*
 * Declares the component that ends a level, with public references to the level's parts and a
 * private flag that starts out false. The engine and game classes are only named ahead of it, so a
 * source file that uses their members has to include their headers.
 */
#pragma once

#include "game/prelude.hpp"
#include "kit/popups/base_popup.hpp"

namespace kit {
class EffectPlayer;
class Hud;
class IAnalytics;
class PopupStorage;
}  // namespace kit

namespace game {

class CameraSwipeController;
class CustomersManager;
class GameLevel;
class TargetImage;
class World;

/// Ends the level when its picture is complete: the reveal, then the level-complete popup.
class LevelFinisher : public Component {
public:
    static void Describe(Class<LevelFinisher>& type);

    void Finish();

    Ref<IAnalytics> analytics;
    Ref<World> world;
    Ref<CustomersManager> customersManager;
    Ref<GameLevel> level;
    Ref<TargetImage> targetImage;
    Ref<PopupStorage> popupStorage;
    Ref<CameraSwipeController> swipeController;
    Ref<Hud> hud;

private:
    void Created() override;
    void Enabled() override;
    void ShowPopup();
    void HideCharacters();

    Ref<EffectPlayer> _player;
    Ref<SceneObject> _camera;
    bool _finished = false;
};

// Adds nothing to its base, so only the type tells it from other popups.
class LevelCompletePopup : public TypePopup {};

}  // namespace game
