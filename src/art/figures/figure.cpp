/*
 * Builds a person and what it carries from a look, either as meshes for several viewing distances
 * or as one still statue. A recipe is a function that adds shapes to a Tailor, and it is run
 * afresh for each level of detail. MakeFigure keeps body, weapon, shield and arrow apart.
 * MakeStatue takes the finest body, bends it into the Proud pose, and sets the things held on the
 * joints of that pose.
 */
#include "art/figures/figure.h"

#include "art/figures/gear.h"
#include "art/figures/moves.h"

namespace valley::art {
namespace {

using namespace figures;

constexpr float kNearUpTo = 25, kMiddleUpTo = 70, kFarUpTo = 170;

void AddPerson(Tailor& t) {
  const Outfit& o = t.outfit;
  // A skeleton's bones show only with a hem above kRobeHem; in a longer robe it has the ordinary
  // body, though still a skull.
  o.bones&& o.hem > kRobeHem ? AddBones(t) : AddBody(t);
  o.bones ? AddSkull(t) : AddHead(t);
  AddHat(t);
  AddOverclothes(t);
  AddHarness(t);
}

// Stands tall, and shows what it holds from the side.
Pose Proud(const Bearing& bearing) {
  Pose pose = AtEase(bearing).Trunk({0, -0.015f, 0}, 0, -3).With(&Pose::armed, 1);
  pose.leftFoot = {{-0.18f, 0, 0.05f}, -15};
  pose.rightFoot = {{0.18f, 0, -0.03f}, 18};
  switch (bearing.carry) {
    case Carry::Bow: return pose.Left({-0.42f, 1.05f, 0.22f}, {-90, -75, 6}).RightAt({0.27f, 1, 0.08f});
    case Carry::Staff: return pose.LeftAt({-0.36f, 1.15f, 0.3f});
    // Sets the shield arm, then falls through for the sword arm that the default gives.
    case Carry::SwordAndShield: pose = pose.Left({-0.33f, 1.02f, 0.26f}, {-90, -12, 0}); [[fallthrough]];
    default: return pose.Right({0.4f, 1.06f, 0.22f}, {-80, 75, 0});
  }
}

MeshRef Make(const Outfit& outfit, Detail detail, void (*recipe)(Tailor&)) {
  Tailor tailor(outfit, detail);
  recipe(tailor);
  return tailor.Done();
}

Model MakeLevels(const Outfit& outfit, void (*recipe)(Tailor&)) {
  const MeshRef near = Make(outfit, Detail::Near, recipe);
  // A recipe that adds nothing yields a model with no levels, and spares the second run.
  if (near->indices.empty()) return {};
  return {{near, kNearUpTo}, {Make(outfit, Detail::Middle, recipe), kMiddleUpTo}};
}

// Each corner where its joint lies in the pose.
Mesh Posed(Mesh body, const JointPlaces& places) {
  for (Vertex& vertex : body.vertices) {
    // The joint turns a corner's offset from its resting place, so a corner lying exactly there
    // lands on the joint's posed position.
    vertex.position = places[vertex.joint].Apply(vertex.position - RestPlace(vertex.joint));
  }
  return body;
}

}  // namespace

Figure MakeFigure(const Look& look) {
  const Outfit outfit = OutfitOf(look);
  Figure figure{MakeLevels(outfit, AddPerson), MakeLevels(outfit, AddWeapon)};
  // Goes last, as the levels run from near to far.
  figure.body.levels.push_back({Make(outfit, Detail::Middle, AddSilhouette), kFarUpTo});
  if (outfit.carry == Carry::SwordAndShield) figure.shield = MakeLevels(outfit, AddShield);
  if (outfit.carry == Carry::Bow) figure.arrow = Model(Make(outfit, Detail::Near, AddArrow), kNearUpTo);
  return figure;
}

MeshRef MakeStatue(const Look& look) {
  const Figure figure = MakeFigure(look);
  const Bearing bearing = BearingOf(look);
  const JointPlaces places = Solve(Proud(bearing));
  MeshBuilder statue;
  statue.Append(Posed(*figure.body.Finest(), places));
  if (const MeshRef weapon = figure.weapon.Finest())
    statue.Append(*weapon).Place(places[WeaponJoint(bearing.carry)]);
  if (const MeshRef shield = figure.shield.Finest()) statue.Append(*shield).Place(places[kLeftGrip]);
  return statue.Finish();
}

MeshRef MakeStatue(const Look& look, const Mesh& held, Holding holding) {
  // Clothes go with a look's weapon, so it is dressed first and disarmed after: no sheath, quiver or string.
  Outfit outfit = OutfitOf(look);
  outfit.carry = Carry::Nothing;
  Bearing bearing = BearingOf(look);
  bearing.carry = Carry::Nothing;
  const JointPlaces places = Solve(Proud(bearing));
  MeshBuilder statue;
  statue.Append(Posed(*Make(outfit, Detail::Near, AddPerson), places));
  const Transform& fist = places[kRightGrip];
  // A wielded item takes the fist's tilt as well as its place; a shown one takes the place alone,
  // so that it faces front however the wrist is turned.
  if (holding == Holding::Wielded) {
    // A figure's own weapons lie along +z from the fist.
    statue.Append(held).Place(fist * Transform{.rotation = FromEuler({90, 0, 0})});
  } else {
    // Stood on its edge above the fist, with its face to the front.
    statue.Append(held).Place({fist.position + Vec3(0, 0.11f, 0.02f), FromEuler({70, 0, 0})});
  }
  return statue.Finish();
}

}  // namespace valley::art
