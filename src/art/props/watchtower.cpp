#include <cmath>

#include "art/props/outpost_parts.h"
#include "art/props/outposts.h"

namespace valley::art {
namespace {

using namespace palette;

constexpr float kHalfWidth = 2.6f;
constexpr float kDeck = 9;
constexpr float kParapet = 1;
constexpr float kEaves = kDeck + 3;
constexpr float kStairWidth = 1.6f;
constexpr float kRailHeight = 1;
constexpr float kStairLine = kHalfWidth + kStairWidth / 2;

// A straight piece of the stair, with the wall on its right hand.
struct Flight {
  Vec3 from, to;
  float railOverhang = 0;  // a landing's rail goes on round its corner
};

// The stair winds up three sides and ends at a gap in the parapet.
std::vector<Flight> Flights() {
  const float w = kHalfWidth, s = kStairLine, edge = w + kStairWidth;
  return {{{s, 0, 3.6f}, {s, 3.6f, -w}},    {{s, 3.6f, -w}, {s, 3.6f, -edge}, kStairWidth},
          {{w, 3.6f, -s}, {-w, 6.8f, -s}},  {{-w, 6.8f, -s}, {-edge, 6.8f, -s}, kStairWidth},
          {{-s, 6.8f, -w}, {-s, kDeck, 1}}, {{-s, kDeck, 1}, {-s, kDeck, w}, kStairWidth}};
}

// The corners of a flight's handrail, at the level of its treads.
std::vector<Vec3> RailOf(const Flight& flight) {
  const Vec3 outward = Normalized(glm::cross(flight.to - flight.from, kUp));
  std::vector<Vec3> corners{flight.from + outward * kStairWidth * 0.5f,
                            flight.to + outward * kStairWidth * 0.5f};
  if (flight.railOverhang > 0) corners.push_back(corners.back() - outward * flight.railOverhang);
  return corners;
}

// A box from one point to another, with `section` as its width and height, and its middle `lift` above them.
Prop::Solid Span(Vec3 from, Vec3 to, Vec2 section, float lift) {
  return {.size = {section, Distance(from, to)},
          .center = (from + to) * 0.5f + kUp * lift,
          .euler = ToEuler(LookRotation(to - from))};
}

void DrawFlight(MeshBuilder& b, const Flight& flight, bool near) {
  const Vec3 run = (flight.to - flight.from) * Vec3(1, 0, 1);
  const int treads = static_cast<int>(std::round(glm::length(run) / 0.4f));
  b.Beam(flight.from - kUp * 0.22f, flight.to - kUp * 0.22f, {kStairWidth, 0.14f}, kWoodDark);
  for (int i = 0; near && i < treads; ++i) {
    b.Box({kStairWidth, 0.22f, glm::length(run) / treads}, Weathered(b, kWood), -kUp * 0.08f)
        .Place({glm::mix(flight.from, flight.to, (i + 0.5f) / treads), LookRotation(run)});
  }
  const auto rail = RailOf(flight);
  for (size_t i = 1; i < rail.size(); ++i) {
    Strut(b, rail[i - 1] + kUp * kRailHeight, rail[i] + kUp * kRailHeight, 0.1f, kWood);
    for (const float along : {0.f, 0.5f, 1.f}) {
      const Vec3 foot = glm::mix(rail[i - 1], rail[i], along);
      if (near) Strut(b, foot - kUp * 0.2f, foot + kUp * kRailHeight, 0.08f, kWoodDark);
    }
  }
  if (flight.railOverhang > 0) Strut(b, rail[1] * Vec3(1, 0, 1), rail[1], 0.22f, kWoodDark);
}

// The shaft and its parapet, which are both drawn and solid.
std::vector<Prop::Solid> Walls() {
  constexpr float kThick = 0.4f, kLine = kHalfWidth - kThick / 2, kSide = 2 * kHalfWidth;
  return {Block({kSide, kDeck, kSide}), Block({kSide, kParapet, kThick}, {0, kDeck, kLine}),
          Block({kSide, kParapet, kThick}, {0, kDeck, -kLine}),
          Block({kThick, kParapet, kSide - 2 * kThick}, {kLine, kDeck, 0}),
          Block({kThick, kParapet, 2.8f}, {-kLine, kDeck, -0.8f})};
}

void DrawRoof(MeshBuilder& b) {
  for (const Vec3 foot : Ring(kUp * (kDeck + kParapet), Vec2(3.38f), 4))
    Strut(b, foot, {foot.x, kEaves + 0.3f, foot.z}, 0.24f, kWoodDark);
  b.Box({5.1f, 0.22f, 5.1f}, kWoodDark, kUp * (kEaves + 0.1f));
  for (int i = 0; i < 5; ++i) {
    const auto radius = [](float course) { return 4.9f * std::pow(1 - course / 5, 1.25f); };
    const float y = kEaves + 0.7f * i;
    b.Lathe({{radius(i) + 0.12f, y}, {radius(i + 1), y + 0.75f}}, 4, Weathered(b, kTile, 0.08f));
  }
  Strut(b, kUp * (kEaves + 3.3f), kUp * (kEaves + 5.6f), 0.08f, kWoodDark);
  Pennant(b, 2.4f, kVillage).Move(kUp * (kEaves + 5.1f));
}

void DrawOpenings(MeshBuilder& b) {
  const Vec3 front = kForward * kHalfWidth;
  b.Extrude({{-0.7f, 0}, {0.7f, 0}, {0.7f, 2.4f}, {-0.7f, 2.4f}}, 0.12f, kWoodDark).Move(front);
  for (const float y : {0.5f, 1.5f}) b.Box({1.4f, 0.1f, 0.16f}, kIronDark, front + kUp * y);
  Voussoirs(b, {0.68f, 1.05f}, 0.3f, 7, kMarble).Move(front + kUp * 1.8f);
  b.Box({0.37f, 1.8f, 0.3f}, kMarble.Shaded(0.9f), front + Vec3(0.865f, 0.9f, 0)).Mirror();
  for (const float yaw : {0, 90, 180, 270}) {
    for (const float y : {4.4f, 7.f})
      Panel(b, {0.24f, 1}, kCharcoal, front * 1.02f + kUp * y).Turn({0, yaw, 0});
  }
}

// A stone tower with a roofed top, which one can climb for the view.
Prop Watchtower(int variant) {
  const auto walls = Walls();
  const auto flights = Flights();
  const auto draw = [&](MeshBuilder& b, bool near) {
    for (const Prop::Solid& wall : walls)
      Masonry(b, wall.size, near ? Vec2(0.9f, 0.5f) : Vec2(2.6f, 1.5f), kStone)
          .Move(wall.center - kUp * wall.size.y * 0.5f);
    Mossy(b.All());
    b.Box({2 * kHalfWidth + 0.3f, 0.3f, 2 * kHalfWidth + 0.3f}, kStoneDark, kUp * (kDeck - 0.25f));
    DrawRoof(b);
    DrawOpenings(b);
    for (const Flight& flight : flights) DrawFlight(b, flight, near);
  };
  Prop prop{.model = NearAndFar(variant, kInfinity, draw), .isStone = true, .solids = walls};
  for (const Flight& flight : flights) {
    prop.solids.push_back(Span(flight.from, flight.to, {kStairWidth, 0.2f}, -0.1f));
    const auto rail = RailOf(flight);
    for (size_t i = 1; i < rail.size(); ++i)
      prop.solids.push_back(Span(rail[i - 1], rail[i], {0.1f, kRailHeight}, kRailHeight / 2));
    if (flight.railOverhang > 0) prop.solids.push_back(Pillar(0.14f, rail[1].y, rail[1] * Vec3(1, 0, 1)));
  }
  return prop;
}

}  // namespace

std::vector<PropKind> WatchtowerKinds() { return {{"watchtower", Watchtower}}; }

}  // namespace valley::art
