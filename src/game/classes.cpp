/*
 * Hands the class registry the types that scene data may use, grouped by feature. Control enters
 * through one function, which lets the `idle` layer register itself first and then passes each
 * group of this layer in a single variadic call. Nothing is kept here: the result lives entirely
 * in the registry that the caller owns. Every type is named as a template argument, so a class
 * added to a group needs its header included here too.
 */
#include "game/classes.hpp"

#include "game/boosters/speed_booster.hpp"
#include "game/buy_objects/box_idle_animation.hpp"
#include "game/buy_objects/box_thrower.hpp"
#include "game/buy_objects/buy_zone.hpp"
#include "game/buy_objects/buy_zone_popup.hpp"
#include "game/buy_objects/first_show_box.hpp"
#include "game/buy_objects/price_buttons.hpp"
#include "game/characters/character.hpp"
#include "game/characters/character_colorizer.hpp"
#include "game/characters/character_movement.hpp"
#include "game/characters/customer.hpp"
#include "game/characters/customers_manager.hpp"
#include "game/characters/worker.hpp"
#include "game/characters/workers_fabric.hpp"
#include "game/characters/workers_take_interaction.hpp"
#include "game/cheat_panel/cheat_buttons.hpp"
#include "game/cheat_panel/open_cheat_panel_pattern.hpp"
#include "game/containers/scene_instances_installer.hpp"
#include "game/fx/fall_animation.hpp"
#include "game/fx/throwers.hpp"
#include "game/income/income_manager.hpp"
#include "game/interactions/interaction_effects.hpp"
#include "game/interactions/interaction_places.hpp"
#include "game/interactions/interaction_progress_view.hpp"
#include "game/items/character_container.hpp"
#include "game/items/idle_animation.hpp"
#include "game/items/item_config.hpp"
#include "game/items/item_view.hpp"
#include "game/items/items_pool.hpp"
#include "game/level/camera_swipe_controller.hpp"
#include "game/level/first_launch.hpp"
#include "game/level/game_level.hpp"
#include "game/level/level_config.hpp"
#include "game/level/level_controls.hpp"
#include "game/level/level_finisher.hpp"
#include "game/level/level_image_view.hpp"
#include "game/level/level_spawner.hpp"
#include "game/level/level_starter.hpp"
#include "game/loading/loading_image.hpp"
#include "game/loading/loading_scene.hpp"
#include "game/notifications/notifications.hpp"
#include "game/orders/order_paint_place.hpp"
#include "game/orders/order_point.hpp"
#include "game/orders/order_view.hpp"
#include "game/orders/orders_manager.hpp"
#include "game/painting/image_builder.hpp"
#include "game/painting/level_image_config.hpp"
#include "game/painting/paint_ball.hpp"
#include "game/painting/pixel.hpp"
#include "game/painting/target_image.hpp"
#include "game/producers/milestone_effects.hpp"
#include "game/producers/milestone_widgets.hpp"
#include "game/producers/milestones.hpp"
#include "game/producers/producer.hpp"
#include "game/producers/producers_upgrade_point.hpp"
#include "game/producers/production_labels.hpp"
#include "game/producers/upgrade_button.hpp"
#include "game/producers/upgrade_messages.hpp"
#include "game/producers/upgrade_point_popup.hpp"
#include "game/renovate/renovate_managers.hpp"
#include "game/renovate/renovate_models.hpp"
#include "game/renovate/scene_renovate_ui.hpp"
#include "game/renovate/scene_renovation.hpp"
#include "game/tutorial/level_tutorial.hpp"
#include "game/tutorial/tutorial_steps.hpp"
#include "game/upgrades/executors.hpp"
#include "game/upgrades/level_upgrade.hpp"
#include "game/upgrades/level_upgrade_popup.hpp"
#include "game/upgrades/level_upgrade_view.hpp"
#include "game/upgrades/level_upgrades_controller.hpp"
#include "idle/classes.hpp"

namespace game {

// A class that scene data should be able to create has to appear in one of these groups; having a
// `Describe` is not enough. Some types are left out on purpose of their role. `InteractionEffect`
// is abstract, and `ThrowAnimation` brings in the fields of `BaseThrower` through `type.Base` in
// its own `Describe`, so neither base is listed. Types that code builds itself are absent as well:
// `World` comes from `SceneInstancesInstaller`, and an `Interaction` is made by the interaction
// models at each start. When a listed class is renamed or removed, its entry here must change with
// it, or this function no longer compiles.
void RegisterClasses(ClassRegistry& classes) {
    // Registers the layer underneath before anything of this one, so its classes are already in
    // the registry when the game's own are added. This call is also what lets a caller get both
    // layers from one function: without it, the `idle` classes would be missing unless someone
    // registered them separately. The same registry object is passed on by reference, so both
    // layers end up in one place.
    idle::RegisterClasses(classes);

    // level
    classes.Add<LevelConfig, GameLevel, LevelSpawner, LevelStarter, LevelFinisher, LevelCompletePopup,
                LevelImageView, FirstLaunchPopup, FirstLaunchPlayer, LevelLabel, ReloadLevelButton,
                PopupCloser, CameraSwipeController, PopupSwipeBlocker>();

    // containers
    classes.Add<SceneInstancesInstaller>();

    // interactions
    classes.Add<ManualCompletePlace, TimeInteractionPlace, InteractionEffectPlayer, InteractPlayStopEffect,
                InteractionProgressView>();

    // producers
    classes.Add<ProducerUpgradeConfig, ProducersUpgradePoint, ProducerInteractionPlace,
                WorkersProduceInteraction, ProductionNameLabel, UpgradeLevelLabel, UpgradeIncomeLabel,
                UpgradePriceLabel, UpgradeProduceTimeLabel, UpgradePointPopup, OpenProducerPopup,
                UpgradeButton, UpgradesMilestonesSlider, UpgradesMilestonesStar, UpgradeMessageView,
                UpgradeMessagePresenter, MilestoneMessage, ProducerMilestone, MilestoneCollection,
                ReachMilestoneEffectPlayer, ActivateMilestone, ProfitMilestone, RenovateMilestoneEffect>();

    // items
    classes.Add<ItemConfig, ItemsCollection, ItemView, ItemsPool, CharacterContainer, IdleAnimation>();

    // characters
    classes.Add<Character, CharacterMovement, CharacterMovementEffect, CharacterColorizer, Customer,
                CustomersManager, Worker, WorkersFabric, WorkersTakeInteraction>();

    // orders
    classes.Add<OrderPoint, OrderPlace, OrdersManager, OrderPaintPlace, OrderView>();

    // income
    classes.Add<IncomeManager>();

    // painting
    classes.Add<LevelImageConfig, Pixel, ImageBuilder, LevelImageBuilder, TargetImage, PaintBall>();

    // loading
    classes.Add<LoadingScene, WaveAnimation, LoadingImage>();

    // fx
    classes.Add<FallAnimation, Thrower, ThrowAnimation>();

    // buy objects
    classes.Add<BuyBox, BoxThrower, FirstShowBox, BoxIdleAnimation, BuyZoneConfig, BuyZone, BuyZonePopup,
                BuyZonePriceLabel, BuyZonePriceButton, LevelUpgradeButton>();

    // upgrades
    classes.Add<LevelUpgrade, LevelUpgradesCollection, CustomersCountExecutor, ItemIncomeExecutor,
                ProducerSpeedExecutor, WorkersCountUpgrade, WorkersSpeedExecutor, LevelUpgradeView,
                LevelUpgradePopup, UpgradesButton, LevelUpgradesController>();

    // notifications
    classes.Add<BuyZoneNotification, LevelUpgradesNotification, ProducersUpgradeNotification>();

    // boosters
    classes.Add<SpeedBooster, SpeedBoosterView>();

    // renovate
    classes
        .Add<RenovateManager, SceneRenovateManager, GroupRenovateManager, RenovateManagerBinder, RenovateView,
             ActiveRenovateModel, MaterialRenovateModel, SceneRenovation, SceneRenovateButton,
             SceneRenovateNotification, SceneRenovatePopup, SceneRenovatePriceButton>();

    // tutorial
    classes.Add<LevelTutorial, BuyZoneStep, UpgradePointStep, LevelUpgradeStep>();

    // cheat panel
    classes.Add<OpenCheatPanelPattern, CompleteLevelButton, SoftCurrencyCheatButton, TimeScaleButton>();
}

}  // namespace game
