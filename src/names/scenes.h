/*
 * Keeps the scene names together; the main scene's text is "MainScene", not "Main".
 */
#pragma once

#include <string_view>

namespace valley::scene_name {

inline constexpr std::string_view kLogo = "Logo";
inline constexpr std::string_view kMenu = "Menu";
inline constexpr std::string_view kMain = "MainScene";

}  // namespace valley::scene_name
