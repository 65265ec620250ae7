// The player's arms as he sees them.
#include "scenes/valley/hands.h"

#include <fmt/core.h>

#include "art/items/shields.h"
#include "art/items/weapons.h"
#include "engine/render/mesh_renderer.h"
#include "gallery.h"
#include "names/clips.h"
#include "studio.h"

namespace valley {
namespace {

using Hero = Hands::Hero;

// Empty for what has no model in the hand.
Model ModelOf(std::string_view key) {
  using namespace art;
  // Builds the meshes one after another until one bears the key as its name, so a new weapon shows
  // up here only once its maker is in this list.
  for (const auto make :
       {Dagger, MilitiaSword, IronSword, SoldierSword, ArtelitSword, Waraxe, BigMilitiaSword, BigIronSword,
        BigSoldierSword, BigWaraxe, CheapShield, MilitiaShield}) {
    if (const MeshRef mesh = make(); mesh->name == key) return mesh;
  }
  return {};
}

// A studio whose camera is the player's eye, with hands attached. Painters call Equip, set a pose
// through Clips, then shoot.
class FirstPerson {
 public:
  // The crosshair is a small glowing blob one unit ahead, fixed to the eye so that it stays in the
  // middle of the view.
  explicit FirstPerson(PixelSize size) : studio(size), player(studio.Spot(Vec3(0), 0)), hands(TakeCamera()) {
    art::MeshBuilder crosshair;
    crosshair.Blob(kForward, Vec3(0.006f), kWhite).Glow();
    studio.Eye().Add<MeshRenderer>(crosshair.Finish());
    Clips().speed = 0;
  }

  // The order of these three matters: members are initialised as declared, and TakeCamera, which
  // yields `hands`, already uses the studio and the player.
  Studio studio;
  SceneObject& player;
  Hands& hands;

  Animator& Clips() const { return *player.Get<Animator>(); }
  void Show(const char* handObject, Model model) const {
    SceneObject& object = *player.FindDescendant(handObject);
    object.Get<MeshRenderer>()->model = std::move(model);
    // As odd a place as the rules give it, which must not show.
    object.SetLocal({{0.071f, 0.08f, 0.045f}, FromEuler({147, 5, 317}), Vec3(60)});
  }
  // Sets both hands each time, so a view can be used again: a key without a model clears what the
  // hand held before. The shield goes into the same object as a bow.
  void Equip(Hero hero, std::string_view weapon, std::string_view shield) const {
    hands.Dress(hero);
    hands.Wield(weapon, !shield.empty());
    Show("PlayerWeapon", ModelOf(weapon));
    Show("BowWeapon", ModelOf(shield));
  }

 private:
  Hands& TakeCamera() {
    studio.Eye().SetParent(player);
    studio.Eye().SetLocalPosition(kUp * 1.56f);
    return AddHands(player, studio.Eye());
  }
};

// Without arguments it shows every hold, small and four to a row; with them, the named items,
// larger and two to a row.
Bitmap PaintHeld(Exhibit::Arguments arguments) {
  const std::string shields[] = {"", "", "", "Cheap shield", "Militia shield"};
  FirstPerson view(arguments.empty() ? PixelSize(480, 270) : PixelSize(960, 540));
  std::vector<std::string> keys(arguments.begin(), arguments.end());
  if (keys.empty()) {
    for (const auto& [key, hold] : view.hands.holds) keys.push_back(key);
  }
  std::vector<Bitmap> pictures;
  for (size_t i = 0; i < keys.size(); ++i) {
    // Heroes repeat after three pictures and shields after five. Picture 3 has hero 0 with the
    // cheap shield, picture 4 hero 1 with the militia shield.
    view.Equip(static_cast<Hero>(i % 3), keys[i], shields[i % std::size(shields)]);
    for (int frame = 0; frame < 30; ++frame) view.studio.GetScene().GetEngine().RunFrame();
    pictures.push_back(view.studio.Shoot());
  }
  return ContactSheet(pictures, arguments.empty() ? 4 : 2);
}

// A row for each state, at the telling shares of its clip.
Bitmap PaintStrips(Exhibit::Arguments arguments) {
  constexpr float kShares[] = {0.13f, 0.3f, 0.41f, 0.45f, 0.57f, 0.8f, 1};
  const std::string weapon = arguments.empty() ? "" : arguments[0];
  FirstPerson view({400, 180});
  // The length of the weapon's name merely varies the hero: the six letters of "Waraxe" give hero
  // 0, as does no weapon.
  view.Equip(static_cast<Hero>(weapon.size() % 3), weapon, arguments.size() > 1 ? arguments[1] : "");
  std::vector<Bitmap> frames;
  const Hands::Hold& hold = view.hands.holds[weapon];
  // A hold with an extra but no shield counts as a bow. Its shot is left out for other weapons,
  // and the arrow is in the hand during the shot alone.
  const bool isBow = hold.extra && !hold.withShield;
  for (const AnimationState& state : hold.alone->states) {
    const bool isShot = state.name == clip::kBowAttack;
    if (state.name.Text().starts_with("TwoHand") || (isShot && !isBow)) continue;
    if (isBow) view.Show("PlayerWeapon", isShot ? art::ArrowMesh() : nullptr);
    fmt::print("{}\n", state.name.Text());
    for (const float share : kShares) {
      // Shares become times in the clip: 0.3 of a clip of length 2 is 0.6, and the share of 1 is
      // its end.
      view.Clips().PlayFrom(state.name, share * state.clip->length);
      frames.push_back(view.studio.Shoot());
    }
  }
  return ContactSheet(frames, std::size(kShares));
}

// Each hero gets a view of his own, so the death of one does not carry over to the next.
Bitmap PaintFallen(Exhibit::Arguments) {
  std::vector<Bitmap> pictures;
  for (const Hero hero : {Hero::Robber, Hero::Paladin, Hero::Mage}) {
    FirstPerson view({640, 360});
    view.Equip(hero, "Waraxe", "Cheap shield");
    view.Clips().SetBool(clip::kIsDead, true);
    // Replaces the place that TakeCamera gave the eye, still relative to the player: 3.82 up
    // instead of 1.56.
    view.studio.Eye().SetLocal({{-0.5f, 3.82f, 0.3f}, FromEuler({86, -3, 0})});
    for (int frame = 0; frame < 120; ++frame) view.studio.GetScene().GetEngine().RunFrame();
    pictures.push_back(view.studio.Shoot());
  }
  return ContactSheet(pictures, 3);
}

const Exhibit kHeld("hands", "[ITEM...] weapons, shields and spells in the player's hands", PaintHeld);
const Exhibit kStrips("hand-clips", "[ITEM [SHIELD]] a strip of each of the player's clips", PaintStrips);
const Exhibit kFallen("death", "the view after the player's death", PaintFallen);

}  // namespace
}  // namespace valley
