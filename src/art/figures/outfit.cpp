// What each role wears.
#include "art/figures/outfit.h"

#include <algorithm>

#include "engine/base/random.h"

namespace valley::art::figures {
namespace {

using namespace palette;

constexpr Color kMail = Mix(kIron, kSteel, 0.3f);
// Homespun keeps clear of the sides' strong colours.
constexpr Color kHomespun[] = {kOchre,
                               Mix(kTeal, kLinen, 0.2f),
                               kRust,
                               Mix(kPlum, kLinen, 0.25f),
                               kFur,
                               Mix(kTile, kLinen, 0.3f),
                               Mix(kSlate, kWater, 0.5f)};
constexpr Color kDrab[] = {kMud, kSlate, kStoneDark, kBark};

Color HairColor(float shade) {
  constexpr Color kShades[] = {kCharcoal, kBark.Shaded(0.9f), Mix(kRust, kEmber, 0.35f), kThatch, kMarble};
  const float place = std::clamp(shade, 0.f, 1.f) * 4;
  // Capping at 3 keeps below + 1 inside the table. A shade of 1 gives place 4, which then reads as
  // the last colour at full weight.
  const int below = std::min(static_cast<int>(place), 3);
  return Mix(kShades[below], kShades[below + 1], place - below);
}

// Fills in an everyday look, which the role's own function then overwrites in part. The draws come
// from one sequence, so adding, dropping or reordering one changes every later choice for the same
// seed.
Outfit Commoner(const Look& look, Random& random) {
  constexpr Beard kBeards[] = {Beard::None,      Beard::None,   Beard::Stubble,
                               Beard::Moustache, Beard::Goatee, Beard::Full};
  constexpr Color kEyes[] = {kBark, kBlue.Shaded(0.8f), kNeedle, kWoodDark};
  Outfit o{.carry = BearingOf(look).carry};
  o.build = random.Real(0.1f, 0.6f);
  // The draw is made even when the look fixes the skin, so fixing it does not disturb the choices
  // that follow. Squaring favours pale skin: a draw of 0.5 gives about 0.21.
  const float tan = random.Real();
  o.skin = Mix(kSkin, kSkinDark, look.skin.value_or(tan * tan * 0.85f));
  // The top of this range, 0.78, is place 3.12, so random hair goes barely past the fourth colour
  // towards white.
  o.hair = HairColor(random.Real(0, 0.78f));
  o.eyes = random.Pick(kEyes);
  o.beard = random.Pick(kBeards);
  o.frown = random.Real(-0.7f, 0.1f);
  // Taken straight from the seed without a draw, so seven consecutive seeds get the seven
  // different cloths, and seed 8 repeats seed 1.
  o.cloth = kHomespun[look.seed % std::size(kHomespun)];
  // DressVillager later compares the sleeves with kLinen to see which way this fell.
  o.sleeves = random.Chance(0.6f) ? kLinen : o.cloth;
  o.trousers = random.Pick(kDrab);
  o.trim = o.cloth.Shaded(0.72f);
  return o;
}

// Several roles copy hatColor into a mantle or cape afterwards, so they must call this first.
void Wear(Outfit& o, Hat hat, Color color) {
  o.hat = hat;
  o.hatColor = color;
}

// Colours the sleeves like the cloth, so a role that wants other sleeves has to set them after
// this call. A smaller hem reaches lower, and the default is the longest.
void Gown(Outfit& o, Color cloth, Color trim, float hem = kRobeHem) {
  o.cloth = o.sleeves = cloth;
  o.trim = trim;
  o.hem = hem;
}

// Replaces the random haircut, beard and hair colour together. A hair shade given in the look
// still wins, because OutfitOf applies it last.
void Groom(Outfit& o, Hair haircut, Beard beard, float shade) {
  o.haircut = haircut;
  o.beard = beard;
  o.hair = HairColor(shade);
}

void DressVillager(Outfit& o, Random& random) {
  constexpr Hat kHats[] = {Hat::None, Hat::None, Hat::Straw, Hat::Cap};
  o.hat = random.Pick(kHats);
  o.hatColor = random.Pick(kHomespun).Shaded(0.85f);
  // Forearms in the skin colour look bare, as under rolled sleeves.
  if (random.Chance(0.4f)) o.forearms = o.skin;
  if (o.sleeves == kLinen) o.front = kLinen;
}

void DressWoman(Outfit& o, Random& random) {
  constexpr Hair kHaircuts[] = {Hair::Long, Hair::Bun, Hair::Braid};
  o.woman = true;
  // Halves the drawn build, so 0.1 to 0.6 becomes 0.05 to 0.3.
  o.build *= 0.5f;
  o.beard = Beard::None;
  o.haircut = random.Pick(kHaircuts);
  o.frown = -0.6f;
  o.hem = kRobeHem;
  o.sleeves = kLinen;
  o.forearms = o.skin;
  o.bodice = o.cloth.Shaded(0.62f);
  if (random.Chance(0.6f)) o.front = kLinen;
  // A bun rules out the kerchief, and the short circuit then skips both draws.
  if (o.haircut != Hair::Bun && random.Chance(0.6f))
    Wear(o, Hat::Kerchief, random.Chance(0.5f) ? kSnow : kTile);
}

// Starts from DressWoman for the bare forearms, slighter build and friendly face, then replaces
// the colours, hair and hat. The sleeves go back to linen because Gown has just coloured them like
// the dress.
void DressFaye(Outfit& o, Random& random) {
  DressWoman(o, random);
  Gown(o, kTeal, kGold);
  Groom(o, Hair::Braid, Beard::None, 0.5f);
  Wear(o, Hat::Circlet, kGold);
  o.sleeves = kLinen;
  o.bodice = kNeedle;
  o.front = Mix(kTeal, kLinen, 0.6f);
}

void DressVillageHead(Outfit& o) {
  Gown(o, kVillage.Shaded(0.8f), kGold, kCoatHem);
  Groom(o, Hair::Fringe, Beard::Full, 0.97f);
  o.build = 0.95f;
  o.front = kOchre;
  o.mantle = kFur;
  o.chainOfOffice = true;
}

void DressPriest(Outfit& o) {
  Gown(o, kMarble, kGold);
  Groom(o, Hair::Fringe, Beard::None, 0.95f);
  Wear(o, Hat::Mitre, kMarble);
  o.front = kPlum;
  o.belt = kGold;
  o.emblem = Emblem::Sun;
}

void DressLibrarian(Outfit& o) {
  Gown(o, kSlate, kRope);
  Groom(o, Hair::Fringe, Beard::Long, 1);
  o.build = 0;
  o.mantle = kBark;
  o.belt = kRope;
  o.spectacles = true;
}

void DressMerchant(Outfit& o, Random& random) {
  Gown(o, random.Chance(0.5f) ? kPlum : kTile, kGold, kCoatHem);
  // The beret is a darker shade of whichever cloth Gown was given, so this has to follow it.
  Wear(o, Hat::Beret, o.cloth.Shaded(0.8f));
  o.build = 0.9f;
  o.beard = Beard::Moustache;
  o.frown = -1;
  o.sleeves = o.belt = kOchre;
  o.front = kLinen;
}

// Dresses both trades, with the flag choosing between them. The tool is not set here, since
// Commoner has already taken it from the bearing.
void DressWorker(Outfit& o, bool smith) {
  Groom(o, smith ? Hair::Bald : Hair::Short, smith ? Beard::Full : Beard::Stubble, smith ? 0.4f : 0.1f);
  Wear(o, smith ? Hat::None : Hat::Cap, kRust);
  o.build = 0.7f;
  o.cloth = o.sleeves = smith ? kLinen : kSlate;
  o.trim = o.cloth.Shaded(0.8f);
  o.forearms = o.skin;
  o.gloves = o.front = kLeather;
}

void DressBob(Outfit& o) {
  Gown(o, kOchre, kRust, kTunicHem);
  Groom(o, Hair::Short, Beard::None, 0.72f);
  Wear(o, Hat::Straw, kThatch);
  o.front = o.sleeves = kLinen;
  o.frown = -1;
}

void DressSolovey(Outfit& o) {
  Gown(o, kPlum.Shaded(0.7f), kStoneDark, kCoatHem);
  Groom(o, Hair::Long, Beard::Goatee, 0);
  o.build = 0.05f;
  o.front = kStone;
  o.frown = 0.8f;
}

void DressStranger(Outfit& o) {
  Gown(o, kSlate.Shaded(0.6f), kStoneDark);
  Groom(o, Hair::Short, Beard::Full, 0.95f);
  Wear(o, Hat::Hood, kSlate.Shaded(0.8f));
  o.mantle = o.cape = o.hatColor;
  o.belt = kRope;
  o.frown = 0.5f;
}

void DressHunter(Outfit& o) {
  Gown(o, kLeather, kFur, kTunicHem);
  Wear(o, Hat::Feathered, kVillage);
  // Gown leaves the side colour alone. Promote makes a leader's cape from it, so without this line
  // that cape would come from the default leather.
  o.side = kVillage;
  o.sleeves = o.trousers = kMoss;
  o.forearms = kWoodDark;
  o.mantle = kVillage;
}

// What sets one side's soldiers apart. The helmet is used only by those who carry neither staff
// nor bow.
struct Livery {
  Color cloth, trim;
  Hat helmet;
  Emblem emblem;
  Color magic;
};

// Melee fighters wear mail under the side's colour, archers a hood of it, and mages a robe.
void DressSoldier(Outfit& o, const Livery& livery) {
  // The longer coat goes with a greatsword. Staff bearers get a robe hem further down.
  Gown(o, livery.cloth, livery.trim, o.carry == Carry::Greatsword ? kCoatHem : kTunicHem);
  o.side = livery.cloth;
  o.emblem = livery.emblem;
  o.magic = livery.magic;
  o.frown = 0.45f;
  o.trousers = kStoneDark.Shaded(0.8f);
  if (o.carry == Carry::Staff) {
    Wear(o, Hat::Wizard, livery.cloth.Shaded(0.85f));
    o.hem = kRobeHem;
    o.build *= 0.5f;
    o.belt = livery.trim;
    o.mantle = o.hatColor;
    o.beard = Beard::Long;
    o.emblem = Emblem::None;
    o.front = Mix(livery.cloth, livery.trim, 0.55f);
  } else if (o.carry == Carry::Bow) {
    Wear(o, Hat::Hood, livery.cloth.Shaded(0.85f));
    o.build *= 0.5f;
    o.mantle = o.hatColor;
    o.sleeves = kRope;
    o.forearms = kLeather;
  } else {
    Wear(o, livery.helmet, kSteel.Shaded(0.92f));
    o.sleeves = kMail;
    o.forearms = o.gloves = kLeather;
    o.pauldrons = o.carry == Carry::Greatsword ? kSteel : livery.cloth.Shaded(0.8f);
    if (o.carry == Carry::Greatsword) o.build = 0.75f;
  }
}

void DressBandit(Outfit& o, Random& random) {
  // Dresses him as a soldier first, then takes off or replaces what looks too orderly.
  DressSoldier(o, {kBandit.Shaded(1.2f), kRust, Hat::Bandana, Emblem::None, kEmber});
  o.frown = 1;
  o.trousers = kStoneDark;
  o.boots = kCharcoal.Shaded(1.3f);
  o.metal = Mix(kSteel, kIron, 0.5f);
  o.belt = kRust;
  if (o.carry == Carry::Staff) return;
  if (o.carry == Carry::Bow || random.Chance(0.4f)) o.mask = kRust;
  // The patch is considered only for an uncovered face, so a mask and a patch never come together
  // here.
  o.eyePatch = !o.mask && random.Chance(0.5f);
  if (o.carry == Carry::Bow) return;
  // DressSoldier gave the headgear a steel colour, which would not suit a bandana. Archers have
  // returned by now and keep their hood's colour.
  o.hatColor = random.Chance(0.5f) ? kBandit : kRust;
  o.sleeves = o.skin;
  o.gloves = o.pauldrons = std::nullopt;
  if (random.Chance(0.4f)) o.front = kWoodDark;
  if (o.carry == Carry::Greatsword) o.mantle = kFur.Shaded(0.8f);
}

void DressUndead(Outfit& o, Random& random) {
  Gown(o, Mix(kPlum, kCharcoal, 0.6f), kMoss, o.carry == Carry::Staff ? kRobeHem : kTunicHem);
  o.bones = true;
  o.build = 0;
  // Overwrites the skin Commoner chose, so a skin given in the look has no effect on this role.
  o.skin = kBone;
  o.haircut = Hair::Bald;
  o.side = kStoneDark;
  o.metal = Mix(kSteel, kRust, 0.6f);
  o.magic = kGraveLight;
  if (o.carry == Carry::Staff || o.carry == Carry::Bow) {
    Wear(o, Hat::Hood, o.cloth.Shaded(1.15f));
    o.mantle = o.hatColor;
  } else if (o.carry == Carry::Greatsword) {
    Wear(o, Hat::Horned, o.metal);
    o.pauldrons = o.metal;
  } else if (random.Chance(0.5f)) {
    Wear(o, Hat::Kettle, o.metal);
  }
}

void DressSpirit(Outfit& o) {
  DressSoldier(o, {kStoneDark, kSnow, Hat::Winged, Emblem::Star, kSpirit});
  o.spectral = true;
  o.skin = kStone;
  // Clears the random beard, and also the long one that DressSoldier gives to staff bearers.
  o.beard = Beard::None;
  o.cape = kCharcoal;
}

void DressRobber(Outfit& o) {
  DressSoldier(o, {kLeather.Shaded(0.85f), kWoodDark, Hat::Hood, Emblem::None, kFlame});
  // Replaces whichever headgear DressSoldier chose for the weapon, so the hood is the same with
  // any of them.
  Wear(o, Hat::Hood, kNeedle);
  o.mantle = o.cape = o.side = kNeedle;
  o.mask = o.sleeves = kCharcoal.Shaded(1.3f);
  o.frown = 0.8f;
}

// He comes in the Order's colors but in no armor, which he has yet to buy or win.
void DressPaladin(Outfit& o) {
  Gown(o, kMarble, kGold, kCoatHem);
  o.emblem = Emblem::Sun;
  o.sleeves = o.side = kTeal;
  o.cape = kTeal;
  o.forearms = o.gloves = kLeather;
  o.trousers = kStoneDark.Shaded(0.8f);
  o.belt = kLeather.Shaded(0.8f);
  o.build = 0.55f;
  o.beard = Beard::Stubble;
  o.frown = 0.45f;
}

void DressMage(Outfit& o) {
  DressSoldier(o, {kPlum, kGold, Hat::Wizard, Emblem::None, kSpirit});
  o.front = kPlum.Shaded(0.65f);
  o.cape = o.hatColor;
}

// Adds a leader's marks on top of the finished role outfit. It reads the build, hem and side
// colour that Dress left, so it must run after it.
void Promote(Outfit& o, Role role) {
  o.build = std::max(o.build, 0.65f);
  o.beard = Beard::Full;
  o.cape = o.side.Shaded(0.8f);
  // The minimum lengthens a tunic from 0.75 to 0.56 but leaves a robe at 0.1.
  o.hem = std::min(o.hem, kCoatHem);
  o.mask.reset();
  if (role == Role::Hunter || role == Role::Bandit) {
    o.mantle = kFur;
    // A hunter keeps his own hat and gets only the fur besides the common changes.
    if (role == Role::Hunter) return;
    Wear(o, Hat::Horned, kIronDark.Shaded(1.5f));
    o.eyePatch = o.chainOfOffice = true;
    o.cape = kRed.Shaded(0.5f);
    return;
  }
  o.pauldrons = o.belt = kGold;
  o.forearms = o.boots = kSteel;
  // These replace the hat whatever the weapon, so a royalist leader with a staff wears the crown
  // too. A republican keeps his hat and only has it gilded.
  if (role == Role::Royalist) Wear(o, Hat::Crown, kGold);
  if (role == Role::Guard) Wear(o, Hat::Plumed, kSteel);
  if (role == Role::Republican) o.hatColor = kGold;
}

// There is no default case. A role without a case would silently keep the outfit from Commoner.
void Dress(Outfit& o, Role role, Random& random) {
  switch (role) {
    case Role::Villager: return DressVillager(o, random);
    case Role::VillageWoman: return DressWoman(o, random);
    case Role::VillageHead: return DressVillageHead(o);
    case Role::Faye: return DressFaye(o, random);
    case Role::Priest: return DressPriest(o);
    case Role::Librarian: return DressLibrarian(o);
    case Role::Merchant: return DressMerchant(o, random);
    case Role::Miner:
    case Role::Smith: return DressWorker(o, role == Role::Smith);
    case Role::Bob: return DressBob(o);
    case Role::Solovey: return DressSolovey(o);
    case Role::Stranger: return DressStranger(o);
    case Role::Hunter: return DressHunter(o);
    case Role::Guard: return DressSoldier(o, {kVillage, kLinen, Hat::Kettle, Emblem::Tree, kFlame});
    case Role::Royalist: return DressSoldier(o, {kRoyalist, kGold, Hat::Plumed, Emblem::Crown, kFlame});
    case Role::Republican: return DressSoldier(o, {kRepublican, kSnow, Hat::Crested, Emblem::Star, kSpirit});
    case Role::Bandit: return DressBandit(o, random);
    case Role::Undead: return DressUndead(o, random);
    case Role::Spirit: return DressSpirit(o);
    case Role::Robber: return DressRobber(o);
    case Role::Paladin: return DressPaladin(o);
    case Role::Mage: return DressMage(o);
  }
}

}  // namespace

Outfit OutfitOf(const Look& look) {
  // Multiplying by the number of roles gives each pair of seed and role its own random seed, short
  // of overflow: a miner, role 7, with seed 1 gets 1 * 22 + 7 = 29. This needs kRoleNames to list
  // every role, and a longer list changes everyone's looks.
  Random random(look.seed * std::size(kRoleNames) + static_cast<uint64_t>(look.role));
  Outfit outfit = Commoner(look, random);
  Dress(outfit, look.role, random);
  if (look.leader) Promote(outfit, look.role);
  // Build and hair from the look go in last, so they override both the role and the promotion.
  // Skin cannot wait until here, because the role functions copy it to bare forearms and sleeves.
  outfit.build = look.build.value_or(outfit.build);
  if (look.hair) outfit.hair = HairColor(*look.hair);
  return outfit;
}

}  // namespace valley::art::figures
