#include "art/figures/figure.h"

#include "art/figures/gear.h"
#include "art/figures/moves.h"

namespace valley::art {
namespace {

using namespace figures;

constexpr float kNearUpTo = 25, kMiddleUpTo = 70, kFarUpTo = 170;

void AddPerson(Tailor& t) {
  const Outfit& o = t.outfit;
  o.bones && o.hem > kRobeHem ? AddBones(t) : AddBody(t);
  o.bones ? AddSkull(t) : AddHead(t);
  AddHat(t);
  AddOverclothes(t);
  AddHarness(t);
}

MeshRef Make(const Outfit& outfit, Detail detail, void (*recipe)(Tailor&)) {
  Tailor tailor(outfit, detail);
  recipe(tailor);
  return tailor.Done();
}

Model MakeLevels(const Outfit& outfit, void (*recipe)(Tailor&)) {
  const MeshRef near = Make(outfit, Detail::Near, recipe);
  if (near->indices.empty()) return {};
  return {{near, kNearUpTo}, {Make(outfit, Detail::Middle, recipe), kMiddleUpTo}};
}

}  // namespace

Figure MakeFigure(const Look& look) {
  const Outfit outfit = OutfitOf(look);
  Figure figure{MakeLevels(outfit, AddPerson), MakeLevels(outfit, AddWeapon)};
  figure.body.levels.push_back({Make(outfit, Detail::Middle, AddSilhouette), kFarUpTo});
  if (outfit.carry == Carry::SwordAndShield) figure.shield = MakeLevels(outfit, AddShield);
  if (outfit.carry == Carry::Bow) figure.arrow = Model(Make(outfit, Detail::Near, AddArrow), kNearUpTo);
  return figure;
}

MeshRef MakeStatue(const Look& look) {
  const Figure figure = MakeFigure(look);
  const Bearing bearing = BearingOf(look);
  const JointPlaces places = Solve(OnGuard(bearing));
  Mesh body = *figure.body.Finest();
  for (Vertex& vertex : body.vertices) {
    vertex.position = places[vertex.joint].Apply(vertex.position - RestPlace(vertex.joint));
  }
  MeshBuilder statue;
  statue.Append(body);
  if (const MeshRef weapon = figure.weapon.Finest()) statue.Append(*weapon).Place(places[WeaponJoint(bearing.carry)]);
  if (const MeshRef shield = figure.shield.Finest()) statue.Append(*shield).Place(places[kLeftGrip]);
  return statue.Finish();
}

}  // namespace valley::art
