// The cast, its clips and the wildlife, drawn by the game's own renderer.
#include "scenes/valley/figures.h"

#include <fmt/core.h>

#include <algorithm>

#include "art/figures/figure.h"
#include "art/figures/moves.h"
#include "engine/animation/animator.h"
#include "engine/base/error.h"
#include "engine/render/icon.h"
#include "gallery.h"
#include "names/clips.h"
#include "studio.h"

namespace valley {
namespace {

using art::Fighting;
using art::Look;
using art::Role;
using Row = std::vector<Look>;

// Six looks to a row, like the rest of Cast: PaintFallen picks entries up to index 5.
Row Squad(Role role) {
  return {{role, Fighting::Shield, 1, true}, {role, Fighting::OneHanded, 2}, {role, Fighting::Shield, 3},
          {role, Fighting::TwoHanded, 4},    {role, Fighting::Archer, 5},    {role, Fighting::Mage, 6}};
}

// Nine rows of six, 54 looks. Their order matters to PaintDistant, whose default start of 18 skips
// the first three rows and begins with the guards.
std::vector<Row> Cast() {
  const auto folk = [](Role role, uint64_t seed) { return Look{.role = role, .seed = seed}; };
  Row undead = Squad(Role::Undead);
  undead[0] = {Role::Undead, Fighting::OneHanded, 7};
  return {{folk(Role::Villager, 1), folk(Role::VillageWoman, 2), folk(Role::Villager, 3),
           folk(Role::VillageWoman, 4), folk(Role::Villager, 6), folk(Role::VillageWoman, 7)},
          {{Role::VillageHead},
           {Role::Faye},
           {Role::Priest},
           {Role::Librarian},
           {Role::Merchant},
           {Role::Stranger}},
          {{Role::Miner},
           {Role::Smith},
           {Role::Bob},
           {Role::Solovey},
           {Role::Hunter, Fighting::Archer, 1, true},
           {Role::Hunter, Fighting::Archer, 2}},
          Squad(Role::Guard),
          Squad(Role::Royalist),
          Squad(Role::Republican),
          Squad(Role::Bandit),
          undead,
          {{Role::Spirit, Fighting::OneHanded},
           {Role::Spirit, Fighting::Archer},
           art::kRobberHero,
           art::kPaladinHero,
           art::kMageHero,
           folk(Role::Merchant, 2)}};
}

// Switches on the renderers of what the figure holds. Either child may be absent and is then
// passed over.
void DrawWeapons(SceneObject& figure) {
  for (const char* name : {"Weapon", "Arrow"}) {
    if (const auto held = figure.FindChild(name)) held->Get<MeshRenderer>()->SetEnabled(true);
  }
}

// Centres the row on `middle`: six figures stand at -2.5 to 2.5 steps of 1.15, so from -2.875 to
// 2.875, and a single one stands at `middle` itself. When armed, those who can fight are put at
// the start of their attack clip, and the others stay as AddPerson left them.
void LineUp(Studio& studio, const Row& row, Vec3 middle, float yaw, bool armed) {
  for (size_t i = 0; i < row.size(); ++i) {
    SceneObject& figure = studio.Spot(middle + kRight * 1.15f * (i - (row.size() - 1) / 2.f), yaw);
    studio.maker.AddPerson(figure, row[i]);
    if (!armed || row[i].fighting == Fighting::None) continue;
    DrawWeapons(figure);
    figure.Get<Animator>()->PlayFrom(clip::kAttack, 0);
  }
}

// Call it after LineUp, as it reaches just the animators already in the scene and replaces the
// attack that LineUp began. The 1 is a time within the clip, not a share of its length.
void StrikeDown(Scene& scene) {
  for (const Handle<Animator>& animator : scene.FindAll<Animator>()) animator->PlayFrom(clip::kDeath, 1);
}

// The fallback serves for an argument left out, not for a bad one: std::stof throws on text that
// does not begin with a number.
float Number(Exhibit::Arguments arguments, size_t index, float fallback) {
  return index < arguments.size() ? std::stof(arguments[index]) : fallback;
}

// A new studio for each row keeps the earlier rows out of the picture. Arguments count by
// position, so ARMED can be given only after a YAW.
Bitmap PaintLineUp(Exhibit::Arguments arguments) {
  std::vector<Bitmap> rows;
  for (const Row& row : Cast()) {
    Studio studio({1000, 340});
    LineUp(studio, row, Vec3(0), Number(arguments, 0, 165), Number(arguments, 1, 0) != 0);
    studio.Watch({0, 1.65f, -7}, {0, 1.05f, 0}, 20);
    rows.push_back(studio.Shoot());
  }
  return ContactSheet(rows, 2);
}

Bitmap PaintFallen(Exhibit::Arguments) {
  std::vector<Bitmap> pictures;
  for (const Row& row : Cast()) {
    // One figure to a picture, four from each row, which makes 36 pictures in six columns.
    for (const size_t i : {0, 3, 4, 5}) {
      Studio studio({320, 240});
      LineUp(studio, {row[i]}, Vec3(0), 90, true);
      StrikeDown(studio.GetScene());
      studio.Watch({-0.3f, 2.2f, -3}, {-0.6f, 0, 0.2f}, 42);
      pictures.push_back(studio.Shoot());
    }
  }
  return ContactSheet(pictures, 6);
}

// One studio and one camera serve for every face, so a figure is destroyed after its shot to clear
// the spot for the next.
Bitmap PaintFaces(Exhibit::Arguments arguments) {
  Studio studio({220, 260});
  studio.Watch({0, 1.68f, -1.6f}, {0, 1.66f, 0}, 26);
  std::vector<Bitmap> faces;
  for (const Row& row : Cast()) {
    for (const Look& look : row) {
      SceneObject& figure = studio.Spot(Vec3(0), Number(arguments, 0, 200));
      studio.maker.AddPerson(figure, look);
      faces.push_back(studio.Shoot());
      figure.Destroy();
    }
  }
  return ContactSheet(faces, 9);
}

Bitmap PaintDistant(Exhibit::Arguments arguments) {
  const float distance = Number(arguments, 0, 20);
  Studio studio({1280, 720});
  Row everyone;
  for (const Row& row : Cast()) everyone.insert(everyone.end(), row.begin(), row.end());
  const size_t first = static_cast<size_t>(Number(arguments, 1, 18));
  LineUp(studio, {everyone.begin() + std::min(first, everyone.size() - 1), everyone.end()}, Vec3(0), 170,
         true);
  studio.Watch({0, 1.65f, -distance}, {0, 1, 0}, Number(arguments, 2, 60));
  return studio.Shoot();
}

constexpr int kFramesInStrip = 12;

// Adds kFramesInStrip pictures for each clip shown, so that a sheet with that many columns has one
// clip to a row, in the order of the printed names. The states of `rig` are played by name on the
// figure's animator, so the rig has to match the figure.
void AddStrips(Studio& studio, SceneObject& figure, const Rig& rig, std::vector<Bitmap>& frames) {
  Animator& animator = *figure.Get<Animator>();
  // Halts the clips' own progress, leaving the pose to PlayFrom.
  animator.speed = 0;
  std::vector<const Clip*> shown;
  for (const AnimationState& state : rig.states) {
    // States may share a clip, which is then shown once, under the first state's name. Clips
    // shorter than 0.3 are left out.
    if (state.clip->length < 0.3f || std::ranges::count(shown, state.clip.get())) continue;
    shown.push_back(state.clip.get());
    fmt::print("{} ", state.name.Text());
    for (int frame = 0; frame < kFramesInStrip; ++frame) {
      // A looping clip is divided by 12, so its end, which repeats the start, is not drawn: a
      // length of 2.4 is shown from 0 to 2.2. Any other is divided by 11, so the last picture is
      // its very end.
      animator.PlayFrom(state.name, state.clip->length * frame / (kFramesInStrip - !state.clip->loops));
      frames.push_back(studio.Shoot());
    }
  }
  fmt::print("\n");
}

template <class Names>
auto Named(const Names& names, std::string_view name) {
  for (const auto& [text, value] : names) {
    if (text == name) return value;
  }
  throw Error("unknown name \"{}\"", name);
}

// The two names must match the tables exactly, or Named throws. The weapons are switched on by
// hand here because LineUp is not used.
Bitmap PaintClips(Exhibit::Arguments arguments) {
  if (arguments.size() < 2) throw Error("name a role and a way of fighting");
  const Look look{Named(art::kRoleNames, arguments[0]), Named(art::kFightingNames, arguments[1])};
  Studio studio({166, 190});
  SceneObject& figure = studio.Spot(Vec3(0), Number(arguments, 2, 115));
  studio.maker.AddPerson(figure, look);
  DrawWeapons(figure);
  studio.Watch({0, 2.2f, -7}, {0, 1.1f, 0}, 24);
  std::vector<Bitmap> frames;
  AddStrips(studio, figure, *art::figures::MakeHumanRig(art::figures::BearingOf(look)), frames);
  return ContactSheet(frames, kFramesInStrip);
}

// The three subjects share one list of frames, and each strip is kFramesInStrip long, so the
// clouds fill the last row of the sheet.
Bitmap PaintWildlife(Exhibit::Arguments) {
  Studio studio({166, 166});
  std::vector<Bitmap> frames;
  SceneObject& rabbit = studio.Spot(Vec3(0), 120);
  studio.maker.AddRabbit(rabbit);
  studio.Watch({0, 1, -2.5f}, {0, 0.3f, 0}, 20);
  AddStrips(studio, rabbit, *art::MakeRabbit().rig, frames);

  SceneObject& bird = studio.Spot({0, 25, 0}, 150);
  studio.maker.AddBird(bird);
  studio.Watch({0, 1.65f, -20}, bird.Position(), 4.5f);
  AddStrips(studio, bird, *art::MakeBird().rig, frames);

  for (int seed = 0; seed < kFramesInStrip; ++seed) {
    // The seed also turns the cloud: seed 0 is unturned, seed 2 is turned by 142, 266 and 94
    // degrees.
    SceneObject& cloud =
        studio.GetScene().Create("Cloud", {0, 170, 200}, FromEuler(Vec3(71, 133, 47) * float(seed)));
    AddCloud(cloud, seed);
    studio.Watch(kUp, cloud.Position(), 18);
    frames.push_back(studio.Shoot());
    cloud.Destroy();
  }
  return ContactSheet(frames, kFramesInStrip);
}

// Needs no Studio: RenderIcon draws a statue of each hero directly.
Bitmap PaintHeroes(Exhibit::Arguments) {
  std::vector<Bitmap> pictures;
  for (const Look& look : {art::kRobberHero, art::kPaladinHero, art::kMageHero}) {
    pictures.push_back(RenderIcon(*art::MakeStatue(look), {.turn = Yaw(160), .size = {440, 600}}));
  }
  return ContactSheet(pictures, 3);
}

// The arguments named in a description stand in the order in which its painter reads them by
// index.
const Exhibit kLineUp("figures", "the cast at eye height [YAW] [ARMED]", PaintLineUp);
const Exhibit kFallen("fallen", "some of the cast lying dead", PaintFallen);
const Exhibit kFaces("faces", "the cast's faces [YAW]", PaintFaces);
const Exhibit kDistant("distant", "the cast from afar [DISTANCE] [FIRST] [FIELD OF VIEW]", PaintDistant);
const Exhibit kClips("clips", "a strip of each clip: ROLE FIGHTING [YAW]", PaintClips);
const Exhibit kWildlife("wildlife", "the rabbit's and the bird's clips, and clouds", PaintWildlife);
const Exhibit kHeroes("heroes", "the three heroes as pictures", PaintHeroes);

}  // namespace
}  // namespace valley
