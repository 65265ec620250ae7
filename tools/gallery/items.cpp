/*
 * Paints three exhibits: item icons, items lying on grass, and spell effects; the constants at the
 * end register them. Icons are ready bitmaps that go straight to the contact sheet, while the
 * other two put objects on a Lawn, run frames and then shoot. Each missile and each still effect
 * gets a Lawn of its own, so no particles carry over from one to the next. ContactSheet then joins
 * the pictures, which have to share one size.
 */
#include <fmt/core.h>

#include <algorithm>

#include "art/effects/fire.h"
#include "art/items/item_art.h"
#include "art/items/writings.h"
#include "art/kit/palette.h"
#include "art/props/parts.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/offscreen.h"
#include "gallery.h"
#include "scenes/valley/effects.h"

namespace valley {
namespace {

// A lawn in the sun, and a camera.
class Lawn {
 public:
  explicit Lawn(PixelSize pictureSize) {
    engine_.GetDisplay() = {pictureSize, Quality::High};
    Create({0, 0, 0}, FromEuler({50, -140, 0})).Add<SunLight>();
    Create({0, 0, 0}).Add<Atmosphere>();
    art::MeshBuilder b;
    // A four-sided disc of radius √2 is a square of side 2, the same as the step between centres,
    // so 40 by 40 of them make a lawn about 80 wide.
    for (int x = -20; x < 20; ++x) {
      for (int z = -20; z < 20; ++z) art::Disc(b, {2 * x, 0, 2 * z}, std::sqrt(2.f), 4, art::palette::kGrass);
    }
    Create({0, 0, 0}).Add<MeshRenderer>(b.Finish());
    camera_->Add<Camera>();
  }

  SceneObject& Create(Vec3 position, Quat rotation = kNoRotation) {
    SceneObject& object = engine_.GetScene().Create("Exhibit");
    object.Place(position, rotation);
    return object;
  }
  void RunFrame() { engine_.RunFrame(); }
  // Calls no RunFrame, so a caller who wants particles in the picture advances the lawn first. The
  // eye and the target must differ, or there is no direction to look in.
  Bitmap Shoot(Vec3 eye, Vec3 target) {
    camera_->Place(eye, LookRotation(target - eye));
    return offscreen_.Shoot(engine_);
  }

 private:
  Engine engine_;
  Offscreen offscreen_;
  // Has to stay below engine_: its initializer creates an object in that engine's scene, and
  // members are constructed in the order of declaration.
  ObjectHandle camera_ = &Create({0, 0, 0});
};

// Averages blocks of 2 by 2 pixels, each colour weighted by its alpha, so that clear pixels do not
// darken an edge. One opaque red pixel among three clear ones gives pure red at alpha 0.25. An odd
// last row or column is dropped.
Bitmap Halved(const Bitmap& picture) {
  Bitmap half(picture.size / 2);
  for (int y = 0; y < half.size.y; ++y) {
    for (int x = 0; x < half.size.x; ++x) {
      Vec4 sum(0);
      for (int i = 0; i < 4; ++i) {
        const Color pixel = picture.At(2 * x + i % 2, 2 * y + i / 2).ToColor();
        sum += Vec4(pixel.r, pixel.g, pixel.b, 1) * pixel.a;
      }
      // A wholly clear block is left as the new bitmap has it, since dividing by its alpha sum
      // would divide by zero.
      if (sum.a > 0) half.At(x, y) = Rgba8::From({sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / 4});
    }
  }
  return half;
}

Bitmap PaintIcons(Exhibit::Arguments arguments) {
  std::vector<Bitmap> icons;
  for (const auto& [key, item] : art::MakeItemArt()) {
    // The argument's text is not looked at: whatever it is, its presence halves the icons.
    icons.push_back(arguments.empty() ? *item.icon : Halved(*item.icon));
    fmt::print("{}: {} triangles\n", key, item.mesh->TriangleCount());
  }
  return ContactSheet(icons, 11);
}

// In rows, the smallest nearest.
Bitmap PaintLyingItems(Exhibit::Arguments) {
  constexpr float kRowWidth = 4.4f, kGap = 0.12f;
  std::vector<art::ItemArt> items = {{art::DiaryMesh(), Yaw(180)}, {art::StrangeBookMesh(), Yaw(180)}};
  for (int volume = 0; volume < 3; ++volume) items.push_back({art::HistoryBookMesh(volume), Yaw(180)});
  for (const auto& [key, item] : art::MakeItemArt()) items.push_back(item);
  // The box of an item as it lies, turned but not yet moved, so its corners are offsets from the
  // item's position.
  const auto extent = [](const art::ItemArt& item) {
    return item.mesh->ComputeBounds().Transformed(Transform{.rotation = item.lying}.Matrix());
  };
  // Rows are filled in order of depth, so the last item of a row is also its deepest.
  std::ranges::stable_sort(items, {}, [&](const art::ItemArt& item) { return extent(item).Size().z; });

  Lawn lawn({1800, 1100});
  Vec2 corner(0);
  for (const art::ItemArt& item : items) {
    const Bounds bounds = extent(item);
    // Sets the left and near edges of the box on the corner, whose y stands for world z. With a
    // box from x -0.2 to 0.3 and the corner at 1, the item goes to 1.2 and covers 1.0 to 1.5.
    const Vec3 at{corner.x - bounds.min.x, item.RestingHeight(), corner.y - bounds.max.z};
    lawn.Create(at, item.lying).Add<MeshRenderer>(item.mesh);
    corner.x += bounds.Size().x + kGap;
    // The row breaks after the item that crosses the width, so a row may end a little beyond it.
    // The depth of that item is enough to clear the whole row, thanks to the sort.
    if (corner.x > kRowWidth) corner = {0, corner.y - bounds.Size().z - 2 * kGap};
  }
  lawn.RunFrame();
  return lawn.Shoot({kRowWidth / 2, 2.3f, 1.3f}, {kRowWidth / 2, 0, -1});
}

const PixelSize kEffectPicture{450, 300};

// Twice as its caster sees it, from the side, and as its victim does.
void ShootMissile(const art::Effect& effect, std::vector<Bitmap>& pictures) {
  const Vec3 eye{-15, 1.7f, 0}, step{0.4f, 0, 0};
  Lawn lawn(kEffectPicture);
  SceneObject& missile = lawn.Create(eye - kUp * 0.2f);
  AddEffect(missile, "Effect", effect);
  // Moves and runs a frame by turns, so that the effect is simulated along the path and not at its
  // end alone.
  const auto fly = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      missile.SetPosition(missile.Position() + step);
      lawn.RunFrame();
    }
    return missile.Position();
  };
  // The counts add up: the caster's two pictures come after 6 and 20 frames, with the missile 2.4
  // and 8 from the eye, and the other two after 30.
  for (const int frames : {6, 14}) {
    fly(frames);
    pictures.push_back(lawn.Shoot(eye, eye + step));
  }
  const Vec3 at = fly(10);
  pictures.push_back(lawn.Shoot(at + Vec3(-1.5f, 0.2f, -4), at - kRight * 1.5f));
  pictures.push_back(lawn.Shoot(at + Vec3(3, 0.2f, -1), at));
}

// Both the camera's offset and its aim grow with the distance, so the angle is the same for a
// small flame and a large one. The 20 frames give the emitter time to fill.
Bitmap ShootStill(float distance, const std::function<void(SceneObject&)>& dress) {
  Lawn lawn(kEffectPicture);
  SceneObject& object = lawn.Create(kUp * 0.3f);
  dress(object);
  for (int i = 0; i < 20; ++i) lawn.RunFrame();
  return lawn.Shoot(object.Position() + Vec3(0, 0.3f, -1) * distance,
                    object.Position() + kUp * 0.1f * distance);
}

Bitmap PaintEffects(Exhibit::Arguments) {
  using enum art::Spell;
  // Two missiles with four pictures each, six spells and two flames make 16, which fill four rows
  // of four.
  std::vector<Bitmap> pictures;
  ShootMissile(art::FireballEffect(), pictures);
  ShootMissile(art::StormEffect(), pictures);
  for (const art::Spell spell : {Fireball, HealthRecover, StaminaRecover, SummonMelee, SummonArcher, Storm}) {
    pictures.push_back(ShootStill(0.45f, [&](SceneObject& hand) {
      AddEffect(hand, "Effect", art::HeldSpellEffect(spell), {.inHand = true});
    }));
  }
  for (const float size : {1.f, 0.06f}) {
    pictures.push_back(ShootStill(
        0.4f + 2 * size, [&](SceneObject& fire) { fire.Add<ParticleEmitter>(art::FlameStyle(size)); }));
  }
  return ContactSheet(pictures, 4);
}

const Exhibit kIcons("icons", "[small] the icon of every item, and its triangles", PaintIcons);
const Exhibit kItems("items", "every item and book, lying on the ground", PaintLyingItems);
const Exhibit kEffects("effects", "missiles in flight, spells in the hand and flames", PaintEffects);

}  // namespace
}  // namespace valley
