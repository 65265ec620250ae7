#pragma once

// Where a frightened villager flees to, once it has told a guard: a point drawn from its own country.
namespace valley {

// Whole metres, bounds included.
struct FlightArea {
  int west, east, south, north;
};

inline constexpr FlightArea kVillageFlight{20, 100, 0, 90};
// For the traitor, who is the bandits' man at heart.
inline constexpr FlightArea kBanditCountryFlight{50, 99, -99, -50};

}  // namespace valley
