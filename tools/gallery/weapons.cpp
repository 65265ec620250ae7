/*
 * Renders a fixed list of weapon and shield meshes as icons of one size and lays them out on a
 * sheet of four columns.
 */
#include "art/items/weapons.h"

#include "art/items/shields.h"
#include "engine/render/icon.h"
#include "gallery.h"

namespace valley {
namespace {

Bitmap PaintWeapons(Exhibit::Arguments) {
  using namespace art;
  std::vector<Bitmap> pictures;
  // The list deduces a single function pointer type, so a new entry needs the same signature as
  // the others.
  for (const auto make : {Dagger, MilitiaSword, IronSword, SoldierSword, ArtelitSword, Waraxe,
                          BigMilitiaSword, BigIronSword, BigSoldierSword, BigWaraxe, Bow, MilitiaBow,
                          ProfessionalBow, ArrowMesh, CheapShield, MilitiaShield}) {
    pictures.push_back(RenderIcon(*make(), {.turn = FromEuler({0, 0, -40}) * Yaw(25), .size = {400, 400}}));
  }
  return ContactSheet(pictures, 4);
}

const Exhibit kWeapons("weapons", "weapons and shields from close up", PaintWeapons);

}  // namespace
}  // namespace valley
