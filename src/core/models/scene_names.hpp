/*
 * Scene names as compile-time constants; identifier and text differ in places, as with
 * `loadingScene` and "Loading", so the text is what counts for a lookup by name.
 */
#pragma once

#include <string_view>

namespace core::SceneNames {

inline constexpr std::string_view gameScene = "GameScene";
inline constexpr std::string_view tutorialScene = "TutorialScene";
inline constexpr std::string_view loadingScene = "Loading";
inline constexpr std::string_view comingSoonScene = "ComingSoonScene";
inline constexpr std::string_view mapScene = "Map";

}  // namespace core::SceneNames
