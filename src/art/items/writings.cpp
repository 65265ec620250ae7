/*
 * Models books, letters and scrolls lying flat, with their undersides near y = 0 and the top of
 * the page towards +z. The books start from a common body of boards, pages and spine, sized by a
 * binding, and then get fittings and a cover design. Flat decorations are drawn upright and laid
 * down, each at a slightly greater height than what it covers so that the surfaces do not
 * coincide. The meshes are finished without a name.
 */
#include "art/items/writings.h"

#include "art/items/emblems.h"
#include "art/items/skin.h"
#include "art/kit/palette.h"
#include "art/props/parts.h"

namespace valley::art {
namespace {

using namespace palette;

// Takes what is drawn in the x-y plane onto the page.
const Vec3 kOntoPage{90, 0, 0};

struct Binding {
  // Width in x, thickness in y and height of the page in z, for the closed book.
  Vec3 size;
  Color cover, trim;
};

// A flat patch on a page at `center`, seen from above.
Shape Patch(MeshBuilder& b, Vec2 size, Color color, Vec3 center) {
  return Panel(b, size, color).Turn(-kOntoPage).Move(center);
}

// Closed, with a ribbed spine on the left.
void Book(MeshBuilder& b, const Binding& binding) {
  constexpr float kBoard = 0.009f, kOverhang = 0.008f;
  const Vec3 size = binding.size;
  b.Box(size - 2.f * Vec3(kOverhang, kBoard, kOverhang), kParchment, kUp * size.y / 2.f);
  for (const float y : {kBoard / 2, size.y - kBoard / 2})
    b.Box({size.x, kBoard, size.z}, binding.cover, kUp * y);
  // A rod squeezed in x before it is moved, so that it flattens about its own axis. A swell above
  // 0.5 stands proud of the boards, and the ribs at 0.64 stand proud of the spine at 0.57.
  const auto spine = [&](float from, float to, float swell, Color color) {
    b.Rod(kForward * from, kForward * to, Vec2(size.y * swell), 6, color)
        .Scale({0.55f, 1, 1})
        .Move({-size.x / 2, size.y / 2, 0});
  };
  spine(-size.z / 2, size.z / 2, 0.57f, binding.cover.Shaded(0.8f));
  for (const float along : {-0.3f, 0.3f})
    spine(along * size.z - 0.008f, along * size.z + 0.008f, 0.64f, binding.trim);
}

// One triangle, 0.002 beyond the corner, is repeated in z by the loop and in x by the mirror, for
// four plates on the upper board.
void CornerPlates(MeshBuilder& b, const Binding& binding) {
  constexpr float kLeg = 0.05f;
  const Vec2 corner = Flat(binding.size) / 2.f + 0.002f;
  for (const float end : {-1, 1}) {
    b.Extrude({corner, corner - Vec2(kLeg, 0), corner - Vec2(0, kLeg)}, 0.014f, binding.trim)
        .Turn(kOntoPage)
        .Scale({1, 1, end})
        .Move(kUp * (binding.size.y - 0.004f))
        .Mirror();
  }
}

// Whatever its length, it ends 0.004 beyond the edge opposite the spine. As long as the book is
// wide, it becomes a strap across the whole cover.
void Clasp(MeshBuilder& b, const Binding& binding, float length, Color color) {
  const Vec3 size = binding.size;
  b.Box({length, size.y + 0.006f, 0.034f}, color, {(size.x - length) / 2 + 0.004f, size.y / 2 + 0.003f, 0});
}

Shape Stamp(MeshBuilder& b, Emblem emblem, float size, Color color, Vec3 at) {
  return CutEmblem(b, emblem, size, color).Scale({1, 1, 0.5f}).Turn(kOntoPage).Move(at);
}

// Lines of handwriting, from `start` rightwards and down the page.
void Handwriting(MeshBuilder& b, Vec3 start, float width, int lines) {
  constexpr float kLeading = 0.027f, kSpace = 0.009f, kShortestWord = 0.018f;
  for (int line = 0; line < lines; ++line) {
    for (float x = 0; x + kShortestWord < width;) {
      const float word = std::min(kShortestWord * b.random.Real(1, 3), width - x);
      Patch(b, {word, 0.008f}, Mix(kInk, kParchment, 0.25f), start + Vec3(x + word / 2, 0, -kLeading * line));
      x += word + kSpace;
    }
  }
}

// Wax over two ends of ribbon.
void Seal(MeshBuilder& b, Vec3 at, Color wax, Emblem emblem) {
  b.Group([&] {
     b.Extrude({{-0.012f, 0}, {0.012f, 0}, {0.012f, -0.1f}, {0, -0.085f}, {-0.012f, -0.1f}}, 0.002f,
               wax.Shaded(0.85f))
         .Turn({0, 0, 18})
         .Turn(kOntoPage)
         .Mirror();
     b.Lathe({{0.046f, 0}, {0.04f, 0.009f}}, 9, wax);
     Stamp(b, emblem, 0.052f, kGold, kUp * 0.009f);
   }).Move(at);
}

// Paper rolled up along the x axis.
Shape Roll(MeshBuilder& b, float radius, float length) {
  const Color shadow = Mix(kParchment, kWoodDark, 0.6f);
  const float end = length / 2;
  return Skin(b, {{0, 0.01f - end, shadow},
                  {radius * 0.6f, -end, kParchment},
                  {radius, -end, kParchment},
                  {radius, end, kParchment},
                  {radius * 0.6f, end, shadow},
                  {0, end - 0.01f, shadow}})
      .Turn({0, 0, 90});
}

}  // namespace

// Small and soft, tied shut, with a quill under the thong.
MeshRef DiaryMesh() {
  const Binding binding{{0.17f, 0.04f, 0.23f}, Mix(kLeather, kOchre, 0.3f), kWoodDark};
  MeshBuilder b;
  Book(b, binding);
  // Its top is at 0.046, just above the quill at 0.044, which therefore passes under it.
  Clasp(b, binding, binding.size.x, kWoodDark);
  Patch(b, {0.1f, 0.05f}, kParchment, {0, 0.042f, 0.065f});
  Handwriting(b, {-0.038f, 0.044f, 0.065f}, 0.076f, 1);
  b.Extrude({{0, -0.13f},
             {0.003f, -0.06f},
             {0.018f, 0},
             {0.014f, 0.07f},
             {-0.004f, 0.12f},
             {-0.014f, 0.03f},
             {-0.003f, -0.06f}},
            0.002f, kSnow)
      .Turn({90, 25, 0})
      .Move({0.05f, 0.044f, -0.02f});
  return b.Finish();
}

MeshRef StrangeBookMesh() {
  const Binding binding{{0.23f, 0.07f, 0.3f}, Mix(kCharcoal, kPlum, 0.35f), kIron};
  MeshBuilder b;
  Book(b, binding);
  CornerPlates(b, binding);
  Clasp(b, binding, 0.03f, kIron);
  Stamp(b, Emblem::Eye, 0.15f, kGraveLight, kUp * binding.size.y).Glow();
  return b.Finish();
}

// Cover and emblem repeat together every six volumes, so 7 looks like 1. The conversion to size_t
// keeps the index in range even for a negative volume.
MeshRef HistoryBookMesh(int volume) {
  constexpr Color kCovers[] = {kRed, kBlue, kGreen, kOchre, kPlum, kTeal};
  const Color cover = kCovers[static_cast<size_t>(volume) % std::size(kCovers)];
  const Binding binding{{0.21f, 0.055f, 0.29f}, cover.Shaded(0.85f), kGold};
  MeshBuilder b;
  Book(b, binding);
  // The cover-coloured patch above it is 0.012 smaller each way, which leaves a gilt frame 0.006
  // wide.
  Patch(b, {0.165f, 0.245f}, kGold, {0.005f, 0.056f, 0});
  Patch(b, {0.153f, 0.233f}, cover, {0.005f, 0.057f, 0});
  Patch(b, {0.11f, 0.055f}, kParchment, {0.005f, 0.058f, 0.06f});
  Handwriting(b, {-0.038f, 0.059f, 0.06f}, 0.086f, 1);
  Stamp(b, volume % 2 ? Emblem::Shield : Emblem::Crown, 0.07f, kGold, {0.005f, 0.057f, -0.04f});
  return b.Finish();
}

MeshRef SpellBookMesh(Spell spell) {
  const Color light = ColorOf(spell);
  // Multiplying the light by itself weakens its faint channels more than its strong ones, which
  // gives a darker, fuller tint for the cover.
  const Color deep = light * light * light;
  const Binding binding{
      {0.23f, 0.06f, 0.29f}, Mix(kCharcoal, deep, 0.36f), spell == Spell::Storm ? kSnow : kGold};
  MeshBuilder b;
  Book(b, binding);
  CornerPlates(b, binding);
  // The dark disc laid over this one hides all but its rim, so only a thin oval glows.
  Disc(b, kUp * 0.062f, 0.102f, 12, Mix(binding.cover, light, 0.5f)).Scale({1, 1, 1.2f}).Glow();
  Disc(b, kUp * 0.063f, 0.094f, 12, binding.cover.Shaded(0.45f)).Scale({1, 1, 1.2f});
  Stamp(b, EmblemOf(spell), 0.165f, light, kUp * 0.063f).Glow();
  // A bookmark halfway up the pages, which sticks out 0.04 beyond the boards at the foot of the
  // book.
  Patch(b, {0.026f, 0.05f}, light, {0.03f, 0.03f, -0.16f}).TwoSided();
  return b.Finish();
}

// Out of a tomb: mouldy, and shedding its pages.
MeshRef OldBookMesh() {
  const Binding binding{{0.24f, 0.085f, 0.3f}, Mix(kLeather, kFur, 0.35f), kRust};
  MeshBuilder b;
  Book(b, binding);
  Clasp(b, binding, 0.05f, kIron);
  // The yaw also sets the height: -14, 9 and 20 put the leaves at 0.026, 0.049 and 0.06, apart
  // from one another and within the pages.
  for (const float yaw : {-14, 9, 20}) {
    Patch(b, {0.2f, 0.27f}, Weathered(b, kRope), {0.035f, 0.04f + yaw / 1000, -0.015f})
        .TwoSided()
        .Turn({0, yaw, 0});
  }
  Disc(b, {-0.07f, 0.087f, -0.1f}, 0.045f, 7, kMoss);
  Disc(b, {-0.02f, 0.088f, -0.12f}, 0.025f, 5, kMoss);
  Disc(b, {0.08f, 0.087f, 0.11f}, 0.034f, 6, kMoss);
  Stamp(b, Emblem::Skull, 0.14f, kBone, {-0.005f, 0.086f, 0.01f});
  return b.Finish();
}

// One leaf with a dog's ear, signed in the village's green.
MeshRef HeadNoteMesh() {
  MeshBuilder b;
  b.Extrude({{-0.09f, -0.12f}, {0.09f, -0.12f}, {0.09f, 0.075f}, {0.045f, 0.12f}, {-0.09f, 0.12f}}, 0.006f,
            kParchment)
      .Turn(kOntoPage)
      .Move(kUp * 0.003f);
  // The cut corner folded back: its first two points lie on the fold and the third is where the
  // corner at (0.09, 0.12) lands when reflected, lifted a little off the leaf.
  b.Triangle({0.045f, 0.007f, 0.12f}, {0.09f, 0.007f, 0.075f}, {0.045f, 0.016f, 0.075f}, kRope).TwoSided();
  // The heading is short enough to stop before the fold; the longer lines begin below it.
  Handwriting(b, {-0.07f, 0.008f, 0.088f}, 0.09f, 1);
  Handwriting(b, {-0.07f, 0.008f, 0.05f}, 0.14f, 4);
  b.Lathe({{0.026f, 0}, {0.02f, 0.006f}}, 7, kVillage).Move({0.045f, 0.006f, -0.08f});
  return b.Finish();
}

// Rolled up under the crown's seal.
MeshRef RoyalistOrdersMesh() {
  constexpr float kRadius = 0.04f;
  MeshBuilder b;
  Roll(b, kRadius, 0.3f).Move(kUp * kRadius);
  b.Rod({-0.02f, kRadius, 0}, {0.02f, kRadius, 0}, Vec2(kRadius * 1.08f), 8, kRoyalist);
  // Tilted to lie on the roll's slope towards -z, at about the ribbon's radius from its axis. The
  // group is there so that the whole seal can be turned.
  b.Group([&] { Seal(b, Vec3(0), kRoyalist, Emblem::Crown); }).Turn({-35, 0, 0}).Move({0, 0.072f, -0.028f});
  return b.Finish();
}

// A folded letter under the republic's star.
MeshRef RepublicanOrdersMesh() {
  MeshBuilder b;
  b.Box({0.26f, 0.012f, 0.17f}, kParchment.Shaded(0.92f), kUp * 0.006f);
  // A dark triangle that reaches 0.01 further down than the flap above it and shows there as its
  // shadow.
  b.Triangle({-0.13f, 0.013f, 0.08f}, {0.13f, 0.013f, 0.08f}, {0, 0.013f, -0.03f},
             Mix(kParchment, kWoodDark, 0.5f));
  b.Triangle({-0.13f, 0.014f, 0.085f}, {0.13f, 0.014f, 0.085f}, {0, 0.015f, -0.02f}, kParchment);
  Seal(b, {0, 0.016f, -0.008f}, kRepublican, Emblem::Star);
  return b.Finish();
}

// Open between two gilded rollers.
MeshRef DragonScrollMesh() {
  constexpr float kRadius = 0.028f;
  MeshBuilder b;
  b.Box({0.25f, 0.006f, 0.3f}, kParchment, kUp * 0.003f);
  // The rollers lie on the two ends of the sheet, raised by their radius to rest on the ground.
  for (const float z : {-0.15f, 0.15f}) {
    b.Group([&] {
       b.Rod({-0.128f, 0, 0}, {0.128f, 0, 0}, Vec2(kRadius), 8, Mix(kParchment, kRope, 0.5f));
       // The knob's profile starts at 0.128, where the roller ends, so it joins on without a gap
       // once laid along x.
       b.Lathe({{0.032f, 0.128f}, {0.01f, 0.142f}, {0.02f, 0.162f}, {0, 0.185f}}, 5, kGold)
           .Turn({0, 0, 90})
           .Mirror();
     }).Move({0, kRadius, z});
  }
  Stamp(b, Emblem::Dragon, 0.195f, kRed, kUp * 0.005f).Glow(0.5f);
  return b.Finish();
}

}  // namespace valley::art
