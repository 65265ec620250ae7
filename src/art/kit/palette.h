/*
 * Holds the colours as compile-time constants, grouped by what they are meant for. They are
 * `inline`, so all sources that include them share one definition. Most are written out in hex,
 * while the colours of the sides are only further names for cloth colours.
 */
#pragma once

#include "engine/base/color.h"

// Every colour of the game. Recipes shade and mix these, and name no others.
namespace valley::art::palette {

// Land
inline constexpr Color kGrass = Color::Hex(0x7fa648);
inline constexpr Color kGrassDry = Color::Hex(0xb0b457);
inline constexpr Color kGrassDeep = Color::Hex(0x56863f);
inline constexpr Color kDirt = Color::Hex(0xb4905e);
inline constexpr Color kMud = Color::Hex(0x7a5c3c);
inline constexpr Color kRock = Color::Hex(0x8c8680);
inline constexpr Color kCliff = Color::Hex(0x828889);
inline constexpr Color kSnow = Color::Hex(0xf4f6fa);
inline constexpr Color kWater = Color::Hex(0x4f93b0);

// Plants
inline constexpr Color kLeaf = Color::Hex(0x649a3e);
inline constexpr Color kLeafGold = Color::Hex(0xd9a63a);
inline constexpr Color kNeedle = Color::Hex(0x35684a);
inline constexpr Color kBark = Color::Hex(0x6b4a32);
inline constexpr Color kTrunk = Color::Hex(0x7c6146);
inline constexpr Color kMoss = Color::Hex(0x6d8446);

// Building
inline constexpr Color kWood = Color::Hex(0x9a6b3f);
inline constexpr Color kWoodDark = Color::Hex(0x553824);
inline constexpr Color kWoodPale = Color::Hex(0xcfa66c);
inline constexpr Color kPlaster = Color::Hex(0xefe0bf);
inline constexpr Color kThatch = Color::Hex(0xcda651);
inline constexpr Color kTile = Color::Hex(0xb5533a);
inline constexpr Color kSlate = Color::Hex(0x5a6678);
inline constexpr Color kStone = Color::Hex(0xa8a196);
inline constexpr Color kStoneDark = Color::Hex(0x66625f);
inline constexpr Color kMarble = Color::Hex(0xe2dccb);

// Metal and hide
inline constexpr Color kSteel = Color::Hex(0xc5ced6);
inline constexpr Color kIron = Color::Hex(0x767d86);
inline constexpr Color kIronDark = Color::Hex(0x3b3d44);
inline constexpr Color kRust = Color::Hex(0x96583a);
inline constexpr Color kGold = Color::Hex(0xe8b840);
inline constexpr Color kBronze = Color::Hex(0xb57f3e);
inline constexpr Color kLeather = Color::Hex(0x82522f);
inline constexpr Color kFur = Color::Hex(0x9b8468);
inline constexpr Color kBone = Color::Hex(0xe4dbc0);
inline constexpr Color kRope = Color::Hex(0xc2a877);

// Cloth
inline constexpr Color kLinen = Color::Hex(0xe6dcc3);
// Red, blue, green and charcoal below are also worn by the sides, so a change to one of these four
// recolours a side as well.
inline constexpr Color kRed = Color::Hex(0xb8352f);
inline constexpr Color kBlue = Color::Hex(0x3562ad);
inline constexpr Color kGreen = Color::Hex(0x3f7d45);
inline constexpr Color kOchre = Color::Hex(0xd39a36);
inline constexpr Color kPlum = Color::Hex(0x6e4585);
inline constexpr Color kTeal = Color::Hex(0x3a8585);
inline constexpr Color kCharcoal = Color::Hex(0x34302f);

// The sides
inline constexpr Color kVillage = kGreen;
inline constexpr Color kRoyalist = kRed;
inline constexpr Color kRepublican = kBlue;
inline constexpr Color kBandit = kCharcoal;

// People
inline constexpr Color kSkin = Color::Hex(0xe8b48c);
inline constexpr Color kSkinDark = Color::Hex(0xa8704a);

// Light and magic
inline constexpr Color kFlame = Color::Hex(0xffc54d);
inline constexpr Color kEmber = Color::Hex(0xf0641e);
inline constexpr Color kSpirit = Color::Hex(0x7fdcff);
inline constexpr Color kGraveLight = Color::Hex(0x8cf06a);
inline constexpr Color kArcane = Color::Hex(0xa862f0);

// Potions
inline constexpr Color kGlass = Color::Hex(0xcfe6ea);
// The three fills differ in their strongest channel: red dc for health, green bf for stamina, blue
// ee for mana. Keep them that far apart if one is changed, or they become hard to tell from each
// other.
inline constexpr Color kHealth = Color::Hex(0xdc2f38);
inline constexpr Color kStamina = Color::Hex(0x4fbf3c);
inline constexpr Color kMana = Color::Hex(0x3579ee);

// Interface
inline constexpr Color kParchment = Color::Hex(0xecdcb4);
// Ink has no channel above 2e and parchment none below b4, which gives dark on light a strong
// contrast.
inline constexpr Color kInk = Color::Hex(0x2e2016);
inline constexpr Color kAccent = Color::Hex(0xe3ac3f);

}  // namespace valley::art::palette
