/*
 * Gathers the names of speakers as shared compile-time constants, so that code can refer to a
 * speaker without repeating the text.
 */
#pragma once

#include <string_view>

// The `personName` of everyone who has a conversation of their own.
namespace valley::speaker {

inline constexpr std::string_view kPlayer = "Player";
inline constexpr std::string_view kEpilogue = "Epilogue";
inline constexpr std::string_view kStranger = "Stranger";
inline constexpr std::string_view kMerchant = "Merchant";
// Not the kHunter used in line_slots.cpp, which does not draw on this namespace.
inline constexpr std::string_view kHunter = "Hunter";
// Letter case varies between names, as in "Head of hunters" and "Head of Guard", and string_view
// equality is case-sensitive, so keep the spelling exact.
inline constexpr std::string_view kHeadOfHunters = "Head of hunters";
inline constexpr std::string_view kHeadOfGuard = "Head of Guard";
inline constexpr std::string_view kHeadOfVillage = "Head of Village";
inline constexpr std::string_view kFaye = "Faye";
inline constexpr std::string_view kBob = "Bob";
inline constexpr std::string_view kSolovey = "Solovey";
inline constexpr std::string_view kPrisonGuard = "Prison guard";
inline constexpr std::string_view kHeadOfRepublicans = "Head of Republicans";
inline constexpr std::string_view kHeadOfRoyalists = "Head of Royalists";
inline constexpr std::string_view kStrangeRoyalist = "Strange royalist";
inline constexpr std::string_view kLibrarian = "Librarian";
inline constexpr std::string_view kPriest = "Priest";
inline constexpr std::string_view kArtelitStone = "Artelit stone";

// Writings rather than people, listed here because they too have a conversation.
inline constexpr std::string_view kBensDiary = "Ben's diary";
inline constexpr std::string_view kStrangeBook = "Strange book";

}  // namespace valley::speaker
