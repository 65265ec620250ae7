#include "art/props/house.h"

#include "art/props/parts.h"

namespace valley::art {
namespace {

using namespace palette;

constexpr float kFooting = 0.4f, kJetty = 0.35f, kPorchDepth = 2.1f;

Vec2 FloorSize(const House& house, size_t storey) { return house.size + 2 * kJetty * storey; }

float EavesHeight(const House& house) {
  float height = kFooting;
  for (const House::Storey& storey : house.storeys) height += storey.height;
  return height;
}

// Takes the roof, whose ridge runs along x, to the top of the walls.
Transform RoofPlace(const House& house) {
  return {kUp * EavesHeight(house), Yaw(house.gableToStreet ? 90 : 0)};
}

Vec3 ChimneyTop(const House& house, float along) { return {along, house.rise + 1.3f, -0.7f}; }

Vec3 PorchPost(const House& house, float side) {
  return {side * (house.porchWidth / 2 - 0.3f), 0, house.size.y / 2 + kPorchDepth - 0.3f};
}

void Footing(MeshBuilder& b, Detail detail, const House& house) {
  const Vec3 size{house.size.x + 0.24f, kFooting, house.size.y + 0.24f};
  if (detail == Detail::Near) Walls(b, detail, size, {Walling::Stone, kRock.Shaded(1.1f)});
  b.Box(size + Vec3(-0.02f, 0.4f, -0.02f), kRock, kUp * (kFooting / 2 - 0.2f));
  if (detail == Detail::Far) return;
  const std::string_view front = house.storeys.front().bays.front;
  const size_t door = front.find_first_of("DGB");
  if (door == std::string_view::npos) return;
  const float x = ((door + 0.5f) / front.size() - 0.5f) * house.size.x;
  b.Box({front[door] == 'D' ? 1.5f : 2.6f, 0.22f, 0.5f}, kStone, {x, 0.1f, size.z / 2 + 0.2f});
}

// The floor of a storey that juts out, and the joists that carry it.
void Jetty(MeshBuilder& b, Detail detail, Vec2 size, float y) {
  b.Box({size.x + 0.1f, 0.12f, size.y + 0.1f}, kWoodDark, kUp * (y - 0.05f));
  if (detail != Detail::Near) return;
  const int joists = static_cast<int>(size.x / 1.2f);
  for (int i = 0; i <= joists; ++i) {
    const float x = (size.x - 2 * kJetty - 0.2f) * (1.f * i / joists - 0.5f);
    b.Box({0.17f, 0.2f, size.y + 0.14f}, kWood.Shaded(0.8f), {x, y - 0.2f, 0});
  }
}

void Dormer(MeshBuilder& b, Detail detail, const House& house, Vec3 foot) {
  const WallStyle& style = house.storeys.back().style;
  const Vec3 size{1.7f, 1.45f, 2.4f};
  b.Group([&] {
     b.Box(size, style.color.Shaded(0.9f), {0, size.y / 2, -size.z / 2});
     Opening(b, detail, 'w', style.paint).Move({0, -0.6f, 0});
     Gable(b, Detail::Far, {size.x, 0.8f}, style).Move(kUp * size.y);
     PitchedRoof(b, std::max(detail, Detail::Middle), {size.z, 0.8f, size.x}, house.roofing, 0.25f)
         .Turn({0, 90, 0})
         .Move({0, size.y, -size.z / 2});
   }).Move(foot);
}

void Roof(MeshBuilder& b, Detail detail, const House& house) {
  const Vec2 floor = FloorSize(house, house.storeys.size() - 1);
  const Vec2 size = house.gableToStreet ? Vec2(floor.y, floor.x) : floor;
  PitchedRoof(b, detail, {size.x, house.rise, size.y}, house.roofing);
  for (const float yaw : {90, 270}) {
    Gable(b, detail, {size.y, house.rise}, house.storeys.back().style)
        .Move(kForward * size.x * 0.5f)
        .Turn({0, yaw, 0});
  }
  for (const float along : house.chimneys) Chimney(b, detail, ChimneyTop(house, along), 2.2f);
  if (detail == Detail::Far) return;
  for (const float along : house.dormers) Dormer(b, detail, house, {along, 0.45f, size.y / 2 - 0.2f});
}

void Porch(MeshBuilder& b, Detail detail, const House& house) {
  constexpr float kEaves = 2.45f;
  const Roofing roofing = house.roofing.kind == Roofing::Kind::Thatch ? kShingled : house.roofing;
  RoofSlope(b, detail, {house.porchWidth, 0.75f, kPorchDepth}, roofing).Move({0, kEaves, house.size.y / 2});
  const Vec3 foot = PorchPost(house, 1), top = foot + kUp * (kEaves + 0.05f);
  Strut(b, foot, top, 0.18f, kWoodDark).Mirror();
  if (detail != Detail::Near) return;
  b.Box({house.porchWidth - 0.2f, 0.16f, 0.2f}, kWoodDark, {0, top.y - 0.05f, top.z});
  Strut(b, top - kUp * 0.6f, top - Vec3(0.55f, 0.08f, 0), 0.11f, kWoodDark).Mirror();
}

void Raise(MeshBuilder& b, Detail detail, const House& house) {
  Footing(b, detail, house);
  float y = kFooting;
  for (size_t i = 0; i < house.storeys.size(); ++i) {
    const House::Storey& storey = house.storeys[i];
    const Vec2 size = FloorSize(house, i);
    if (i > 0) Jetty(b, detail, size, y);
    Walls(b, detail, {size.x, storey.height, size.y}, storey.style, storey.bays).Move(kUp * y);
    y += storey.height;
  }
  b.Group([&] { Roof(b, detail, house); }).Place(RoofPlace(house));
  if (house.porchWidth > 0) Porch(b, detail, house);
  if (house.trimmings) house.trimmings(b, detail);
}

}  // namespace

Prop Build(const House& house, int seed) {
  Prop prop{
      .model = AtEachDistance([&](MeshBuilder& b, Detail detail) { Raise(b, detail, house); }, seed),
      .isStone = house.storeys.front().style.walling == Walling::Stone,
      .solids = {Block({house.size.x + 0.4f, EavesHeight(house) + house.rise / 3, house.size.y + 0.4f})}};
  if (house.porchWidth > 0) {
    for (const float side : {-1, 1}) prop.solids.push_back(Pillar(0.12f, 2.5f, PorchPost(house, side)));
  }
  if (house.smokes && !house.chimneys.empty())
    prop.smokes = {RoofPlace(house).Apply(ChimneyTop(house, house.chimneys.front()))};
  return prop;
}

}  // namespace valley::art
