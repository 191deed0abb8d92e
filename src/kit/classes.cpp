/*
 * Enters the kit's classes in the engine's class registry, through a single function that is
 * handed the registry. The core classes go in first, followed by the kit's own in groups by area,
 * such as currencies, sounds, popups and tweens. The classes are passed as template arguments,
 * which is why the headers of all these areas are included here.
 */
#include "kit/classes.hpp"

#include "core/classes.hpp"
#include "kit/analytics/analytics_modules.hpp"
#include "kit/animations/animation_applier.hpp"
#include "kit/animations/animator_linker.hpp"
#include "kit/animations/bone_linkers.hpp"
#include "kit/animations/bouncer.hpp"
#include "kit/animations/pulser.hpp"
#include "kit/animations/punchers.hpp"
#include "kit/animations/show_animations.hpp"
#include "kit/animations/transform_puncher.hpp"
#include "kit/animations/tween_configs.hpp"
#include "kit/buttons/button_click_zoom.hpp"
#include "kit/buttons/text_button.hpp"
#include "kit/buttons/ui_button.hpp"
#include "kit/buttons/world_button.hpp"
#include "kit/currencies/currencies_settings.hpp"
#include "kit/currencies/currency_display.hpp"
#include "kit/effects/animation_effect.hpp"
#include "kit/effects/blinks.hpp"
#include "kit/effects/effect_player.hpp"
#include "kit/effects/effect_pools.hpp"
#include "kit/effects/move_fx.hpp"
#include "kit/effects/particle_effect.hpp"
#include "kit/effects/select_object_effect.hpp"
#include "kit/effects/sound_effect.hpp"
#include "kit/haptics/haptic_module.hpp"
#include "kit/haptics/haptic_settings_button.hpp"
#include "kit/hud/hud.hpp"
#include "kit/hud/icon_label_data_panel.hpp"
#include "kit/hud/label_panel.hpp"
#include "kit/hud/message_presenter.hpp"
#include "kit/hud/outlined_image.hpp"
#include "kit/hud/sliders.hpp"
#include "kit/hud/text_counter.hpp"
#include "kit/popups/base_popup.hpp"
#include "kit/popups/popup_buttons.hpp"
#include "kit/scenes/game_scene_installer.hpp"
#include "kit/scenes/loading_screen.hpp"
#include "kit/scenes/scene_change_button.hpp"
#include "kit/scenes/scene_config.hpp"
#include "kit/scenes/scene_load_manager.hpp"
#include "kit/sounds/on_enable_play_audio.hpp"
#include "kit/sounds/sound_manager.hpp"
#include "kit/sounds/volume_sliders.hpp"
#include "kit/tutorial_mask/hand_pointer.hpp"
#include "kit/tutorial_mask/tutorial_mask.hpp"
#include "kit/utilities/active_switches.hpp"
#include "kit/utilities/arrangers.hpp"
#include "kit/utilities/canvas_world_position_linker.hpp"
#include "kit/utilities/device_adapters.hpp"
#include "kit/utilities/rotators.hpp"
#include "kit/utilities/scene_refs.hpp"
#include "kit/utilities/stats_display.hpp"
#include "kit/utilities/tween_animation_linker.hpp"
#include "kit/views/alpha_view.hpp"
#include "kit/views/switch_views.hpp"
#include "kit/views/transform_views.hpp"
#include "kit/views/video_loop.hpp"
#include "kit/views/view_presenter.hpp"

namespace kit {

// Nothing here finds classes by itself: a new one has to be added to a group by hand, and its
// header included above.
void RegisterClasses(engine::ClassRegistry& classes) {
    // Runs first, so the core classes are already registered when the kit's are added.
    core::RegisterClasses(classes);
    // CurrencyDisplay is not listed because it is abstract: its currencyPresenter() is pure
    // virtual, so only the soft and hard displays can be created. The currency models and
    // presenters are not in the list either; they derive from Object, not from Component.
    classes.Add<SoftCurrencyDisplay, HardCurrencyDisplay, CurrenciesSettings>();
    classes.Add<PelkoInstaller, DebugAnalyticsInstaller, HapticInstaller, HapticSettingsButton>();
    classes.Add<SoundManager, MusicVolumeSlider, SoundsVolumeSlider, OnEnablePlayAudio>();
    classes.Add<SceneLoadManager, LoadingScreen, SceneChangeButton, SceneLoadManagerTest, SceneConfig,
                GameSceneInstaller>();
    classes.Add<DefaultPopup, ClosePopupButton, OpenPopupButton>();
    // ButtonListener, the base of ButtonClickZoom, is abstract and therefore absent. UiButton and
    // TextButton declare no Describe of their own, which shows that a class can be listed without
    // one.
    classes.Add<UiButton, UiButtonLinker, WorldButton, ButtonClickZoom, TextButton>();
    classes.Add<Hud, HudItem, SingleLabelPanel, IconLabelDataPanel, MessagePresenter, UiMessagePresenter,
                ImageSlider, ShapeImageSlider, TextCounter, OutlinedImage>();
    classes.Add<TutorialMask, UiMask, HandPointer, HandPointerSlider>();
    classes.Add<ViewPresenter, SequenceViewPresenter, ViewDelay, AlphaView, ZoomView, RotateView,
                ColliderView, ParticleView, EventCameraView, VideoLoop>();
    // EmissionBlinker is listed, but not the EmissionModel objects it drives: their constructor
    // needs a material and a colour, and the blinker makes them itself.
    classes
        .Add<EffectPlayer, CompleteEffectPlayer, ParticleEffect, ColoredParticleEffect, OnEnablePlayParticle,
             SoundEffect, AnimationEffect, SelectObjectEffect, EmissionBlinker, MoveFx>();
    classes.Add<ParticlePool, SoundPool, CoinSound, CompleteSound, PopSound, PuffSound, ThrowSound,
                BonusSound, CoinBastParticle, SmokeParticle>();
    classes.Add<AnimatorLinker, AnimationApplier, RandomBoolAnimationApplier, BoneLinker,
                BoneLinkerWithoutRotation>();
    // TweenConfig and MoveConfig stand beside the classes derived from them, as each declares no
    // pure virtual method and can be an asset in its own right. ScaleOffsetConfig is absent: it is
    // an empty struct and no Asset.
    classes.Add<TweenConfig, MoveConfig, ForceConfig, ScaleConfig, PunchConfig, JumpConfig,
                SmoothOffsetConfig, AnimationParameterConfig>();
    classes.Add<Pulser, ChangeablePulser, Puncher, RotatePuncher, PositionBouncer, RotationPuncher, Bouncer,
                TransformPuncher>();
    classes.Add<AlphaAnimation, LocalMoveAnimation, ZoomAnimation, ZoomPunchAnimation,
                RectTransformMoveAnimation, RotateAnimation>();
    classes.Add<ScreenSafeAreaCanvasAdapter, AppVersionDisplay, TargetFrameRateSetter, StatsDisplayCanvas>();
    classes.Add<CanvasRef, CameraRef, UICameraRef, CanvasCameraBinder, CanvasWorldPositionLinker>();
    classes.Add<ActiveStatusLink, DelayedActiveChanger, TweenAnimationLinker, Billboard, AlignToAxis,
                SimpleRotator>();
    classes.Add<TransformRandomizer, TransformEditorRandomizer, MoveHelper, RowCreatorHelper>();
}

}  // namespace kit
