/*
 * Cuts small solid signs from flat outlines. Draw gives an emblem's plates and marks on a grid
 * with y up, in many cases by mirroring a right half. CutEmblem extrudes them, scales the group to
 * the size asked and returns it so that the caller can place it. EmblemOf chooses the emblem that
 * stands for a spell.
 */
#include "art/items/emblems.h"

#include "art/kit/palette.h"

namespace valley::art {
namespace {

// On a grid from -10 to 10.
using Outline = std::vector<Vec2>;

// An outline is a single loop and cannot hold a hole, so eye sockets and the ring of a key are
// dark marks laid on top. The defaults let an emblem give its plates alone.
struct Drawing {
  std::vector<Outline> plates;
  std::vector<Outline> marks{};  // laid over the plates
  Color markColor = palette::kInk;
};

Outline Mirrored(Outline outline) {
  for (Vec2& point : outline) point.x = -point.x;
  return outline;
}

// The whole of a figure, from its right half.
Outline Symmetric(Outline half) {
  // A separate copy, since appending to `half` may move its contents while they are read.
  const Outline left = Mirrored(half);
  // Reading the left half backwards carries the outline on from where the right half ends. Points
  // on the axis are skipped because both halves share them: the shield's 4 points gain (-7, -3)
  // and (-8, 7.5) and make 6. Mirroring turns 0 into -0, which still equals 0.
  std::copy_if(left.rbegin(), left.rend(), std::back_inserter(half), [](Vec2 point) { return point.x != 0; });
  return half;
}

Outline StarOutline() {
  Outline outline;
  // Ten corners, 36 degrees apart, at 10 and 4.4 from the middle by turns.
  for (int i = 0; i < 10; ++i) outline.push_back(Flat(Yaw(36.f * i) * kForward) * (i % 2 ? 4.4f : 10.f));
  return outline;
}

Drawing Draw(Emblem emblem) {
  switch (emblem) {
    case Emblem::Flame:
      return {{{{0, -10},
                {5, -8},
                {7.5, -3},
                {6, 4},
                {4, 1},
                {3, 6},
                {-1, 11},
                {-1.5, 5},
                {-4, 1},
                {-5.5, 4},
                {-7.5, -3},
                {-5, -8}}},
              {{{0, -8.5}, {3.5, -5.5}, {0.5, 2}, {-3.5, -5.5}}},
              Mix(palette::kFlame, kWhite, 0.6f)};
    case Emblem::Heart: return {{Symmetric({{0, -9}, {8, -0.5}, {9.3, 4}, {7, 8}, {3, 8}, {0, 4.5}})}};
    case Emblem::Leaf:
      return {{{{-8, -10}, {-4, -6}, {2, -6}, {7, -1}, {8, 10}, {-2, 8}, {-7, 2}, {-6, -4.5}, {-9.5, -8.5}}},
              {{{-5.6, -4.7}, {-4.3, -5.8}, {5, 6.5}}},
              palette::kNeedle};
    case Emblem::Sword:
      return {{Symmetric({{0, 11},
                          {2.2, 8},
                          {2.2, -3},
                          {6, -3},
                          {6, -5.4},
                          {1.2, -5.4},
                          {1.2, -8.5},
                          {2.4, -9.5},
                          {0, -11.5}})}};
    case Emblem::Bow:
      return {{{{-5, 11}, {1, 7.5}, {4, 0}, {1, -7.5}, {-5, -11}, {-1, -6}, {1, 0}, {-1, 6}},
               {{-5, 11}, {-5, -11}, {-4.1, -10}, {-4.1, 10}},
               Outline{{10.5, 0},
                       {5.5, 3},
                       {5.5, 0.8},
                       {-6.5, 0.8},
                       {-9.5, 2.5},
                       {-9.5, -2.5},
                       {-6.5, -0.8},
                       {5.5, -0.8},
                       {5.5, -3}}}};
    case Emblem::Bolt: return {{{{-1, 11}, {6, 11}, {2, 3}, {7.5, 3}, {-4.5, -12}, {-1, -2}, {-6.5, -2}}}};
    case Emblem::Crown: return {{Symmetric({{0, 9}, {3.5, 0}, {10, 6}, {7.5, -7}})}};
    case Emblem::Star: return {{StarOutline()}};
    case Emblem::Skull: {
      const Outline socket = {{1.3, 2.5}, {5.5, 3}, {5, -1.2}, {1.8, -1}};
      // This half starts and ends off the axis, so the skull closes with flat lines at the crown
      // and the jaw.
      return {{Symmetric({{4, 9}, {8, 5}, {7.5, -2.5}, {4.3, -4.5}, {4, -9}})},
              {socket, Mirrored(socket), {{0, -2}, {1.4, -5}, {-1.4, -5}}}};
    }
    case Emblem::Eye:
      return {{Symmetric({{3.5, 5.5}, {10, 0}, {3.5, -5.5}})}, {Symmetric({{0, 4.8}, {2.2, 0}, {0, -4.8}})}};
    case Emblem::Key:
      return {{{{-1.2, 1.5},
                {-5, 4},
                {-5, 8},
                {0, 11},
                {5, 8},
                {5, 4},
                {1.2, 1.5},
                {1.2, -3},
                {5, -3},
                {5, -5.2},
                {1.2, -5.2},
                {1.2, -7},
                {5.5, -7},
                {5.5, -10},
                {-1.2, -10}}},
              {Symmetric({{0, 8.5}, {2.4, 6}, {0, 3.7}})}};
    case Emblem::Shield: return {{Symmetric({{0, 10}, {8, 7.5}, {7, -3}, {0, -10}})}};
    case Emblem::Wing:
      return {{{{-10, -7},
                {-2, -8},
                {2, -5},
                {-1, -3.6},
                {5, -2.5},
                {7, 1},
                {3, 1.2},
                {9, 4.5},
                {10, 10},
                {-5, 3},
                {-10, -2}}}};
    case Emblem::Dragon: {
      // Its root at x = 1 lies inside the body, so the wing and its mirror image join the body
      // without a gap.
      const Outline wing = {{1, 1}, {5, 8}, {11, 4}, {10.5, -3}, {8, 0}, {6, -3.5}, {4, -1}, {1, -3}};
      return {{wing,
               Mirrored(wing),
               {{-1.2, 3},
                {0, 6},
                {-4.5, 5},
                {-2.7, 6.8},
                {-5, 8},
                {-0.5, 9.4},
                {3, 11.5},
                {1.8, 8.5},
                {2.3, 6},
                {1.3, 2.5},
                {2.2, -2},
                {0.8, -6},
                {2, -8.5},
                {5, -8},
                {7, -6},
                {6, -9.5},
                {1, -10.5},
                {-1.6, -6.5},
                {-2.3, -2}}}};
    }
  }
  // An emblem with no case has no plates, and CutEmblem then extrudes nothing.
  return {};
}

}  // namespace

Emblem EmblemOf(Spell spell) {
  switch (spell) {
    case Spell::Fireball: return Emblem::Flame;
    case Spell::HealthRecover: return Emblem::Heart;
    case Spell::StaminaRecover: return Emblem::Leaf;
    case Spell::SummonMelee: return Emblem::Sword;
    case Spell::SummonArcher: return Emblem::Bow;
    case Spell::Storm: return Emblem::Bolt;
  }
  return Emblem::Star;
}

Shape CutEmblem(MeshBuilder& b, Emblem emblem, float size, Color color) {
  // Dividing by kGrid makes `size` the width of the whole grid, and the thickness scales along:
  // size 0.15 gives 0.015. Outlines that reach past 10 come out larger than `size`; the bolt is 23
  // units high, so 0.17 at that size.
  constexpr float kGrid = 20, kThickness = 2;
  const Drawing drawing = Draw(emblem);
  return b
      .Group([&] {
        for (const Outline& plate : drawing.plates) b.Extrude(plate, kThickness, color);
        // A fifth thicker than the plates, so that the faces of the two do not lie level, where
        // they would flicker.
        for (const Outline& mark : drawing.marks) b.Extrude(mark, kThickness * 1.2f, drawing.markColor);
      })
      .Scale(Vec3(size / kGrid));
}

}  // namespace valley::art
