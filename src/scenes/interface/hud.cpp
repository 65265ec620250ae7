/*
 * Lays out what the player sees and presses over the world, and hands each piece to the manager
 * that works it. AddHud puts the damage flash and the compass on the canvas first, then the
 * PermanentGUI group, which holds the bars, the crosshair with its plates, and the Control group.
 * Presses go to methods of PlayerController, GUIController and PauseMenu. The handles stored on
 * the way are how the rules reach the other pieces later.
 */
#include "game/characters/inhabitant.h"
#include "game/core/game_manager.h"
#include "game/core/gui_controller.h"
#include "game/core/pause_menu.h"
#include "game/player/camera_movement.h"
#include "names/widgets.h"
#include "scenes/interface/interface.h"
#include "scenes/interface/theme.h"
#include "scenes/quests/quests.h"

namespace valley {
namespace {

using namespace theme;
namespace palette = art::palette;

// Tint for the control buttons: white keeps their own colours, and the alpha of 0.85 lets a little
// of the world through.
constexpr Color kOverWorld{1, 1, 1, 0.85f};

// A bar's glyph, a little paler than the bar.
Image& BarGlyph(SceneObject& parent, std::string name, const Box& box, Glyph glyph, Color bar) {
  return Picture(parent, std::move(name), box, Sprite(glyph), Mix(bar, kWhite, 0.25f));
}

// Rows count from the top, 26 apart: row 0 starts at -12, row 1 at -38, row 2 at -64. A bar is 22
// high, which leaves 4 between two of them. The script goes on the bar's own object, and its
// handle is what GameManager keeps.
template <class BarScript>
Handle<BarScript> AddStatBar(SceneObject& hud, std::string name, int row, Glyph glyph, Color color) {
  const float y = -12 - 26.f * row;
  // The glyph is 26 high and the bar 22, so starting 2 higher centres it on the bar.
  BarGlyph(hud, name + "Glyph", {{76, y + 2}, {26, 26}, Anchor::kTopLeft}, glyph, color);
  return Bar(hud, std::move(name), {{106, y}, {240, 22}, Anchor::kTopLeft}, color).Object().Add<BarScript>();
}

void AddBars(SceneObject& hud) {
  auto& game = hud.GetScene().The<GameManager>();
  auto& gui = hud.GetScene().The<GUIController>();
  game.healthBar = AddStatBar<HealthBar>(hud, "HealthBar", 0, Glyph::Heart, palette::kHealth);
  game.manaBar = AddStatBar<ManaBar>(hud, "ManaBar", 1, Glyph::Drop, palette::kMana);
  game.staminaBar = AddStatBar<StaminaBar>(hud, "StaminaBar", 2, Glyph::Bolt, palette::kStamina);
  // The badges share one box, so no two should show at once; all start hidden. The box runs from
  // 19 to 79 below the top, centred on the three bars, which run from 12 to 86.
  const auto badge = [&](std::string name, Glyph glyph) -> ObjectHandle {
    return Hidden(
        Picture(hud, std::move(name), {{12, -19}, {60, 60}, Anchor::kTopLeft}, Medallion(glyph)).Object());
  };
  gui.thiefList = badge("ThiefList", Glyph::Mask);
  gui.paladinList = badge("PaladinList", Glyph::Shield);
  gui.mageList = badge("MageList", Glyph::Star);
}

// A plate stays in place; the rules switch its image and write its text.
SceneObject& AddPlate(SceneObject& parent, std::string name, std::string label, const Box& box,
                      const TextStyle& style) {
  SceneObject& plate = Panel(parent, std::move(name), box, Surfaces().ribbon);
  plate.Get<Image>()->blocksPointers = false;
  // Only the image is switched off. The object stays active, so its label can be found and written
  // at any time, and with empty text nothing shows.
  plate.Get<Image>()->SetEnabled(false);
  Label(plate, std::move(label), Inset(10, 2), "", style);
  return plate;
}

void AddCrosshairPanel(SceneObject& hud) {
  auto& gui = hud.GetScene().The<GUIController>();
  gui.pointer =
      Picture(hud, "Pointer", {{0, 0}, {34, 34}}, Sprite(Glyph::Crosshair), kWhite.WithAlpha(0.5f)).Object();
  gui.personName = AddPlate(hud, "PersonName", "PersonNameText", {{0, -104}, {260, 38}}, Bold(OnWood()));
  gui.enemyHPPlayer = AddPlate(hud, "EnemyHPPlayer", "EnemyHPText", {{0, -140}, {110, 30}}, OnWood(18));
  hud.GetScene().The<PlayerController>().locked =
      Hidden(Picture(hud, "Locked", {{0, -52}, {48, 48}}, Sprite(Glyph::Lock), palette::kAccent).Object());

  // This panel overlaps the place of the name and health plates under the crosshair, and unlike
  // them it is hidden as a whole object.
  SceneObject& item = Hidden(Panel(hud, "ItemInfo", {{0, -124}, {340, 76}}, Surfaces().ribbon));
  item.Get<Image>()->blocksPointers = false;
  Label(item, std::string(widget_name::kItemName), Row(6, 32, 14), "", Heading(22));
  Label(item, std::string(widget_name::kItemDamage), Row(38, 30, 18), "", OnWood(19, Align::Left));
  Label(item, std::string(widget_name::kItemCost), Row(38, 30, 18), "", OnWood(19, Align::Right));
  gui.itemInfoRay = item;

  // Its glyph goes with it, and the two keep to the middle together.
  Slider& stealth = Bar(hud, "StealthBar", {{15, 56}, {200, 16}}, palette::kAccent);
  // The glyph begins 30 to the left of a bar 200 wide, so the pair is 230 wide and its middle lies
  // 15 left of the bar's. The bar's own offset of 15 makes up for that.
  BarGlyph(stealth.Object(), "StealthBarGlyph", {{-30, 0}, {26, 26}, Anchor::kLeft}, Glyph::Eye,
           palette::kAccent);
  // The maximum is the constant the inhabitants use for full detection, so the bar needs no change
  // if that value does.
  stealth.SetMax(Inhabitant::kFullDetection);
  hud.GetScene().The<GameManager>().stealthBar = stealth;
  gui.stealtBar = Hidden(stealth.Object());
}

Button& AddControl(SceneObject& controls, std::string name, const Box& box, Glyph glyph,
                   std::initializer_list<Key> keys) {
  Button& button = RoundButton(controls, std::move(name), box, glyph);
  // The button answers as the finger or key goes down, without waiting for the release.
  button.fires = Button::Fires::OnPress;
  button.Get<Image>()->color = kOverWorld;
  button.Object().Add<KeyBinding>().keys = keys;
  return button;
}

// The buttons lie in an arc over the right thumb's stick.
void AddControls(SceneObject& controls) {
  const Scene& scene = controls.GetScene();
  auto& game = scene.The<GameManager>();
  auto& player = scene.The<PlayerController>();
  auto& sticks = scene.The<JoystickControl>();
  sticks.moveJoystick = Group(controls, "MoveStick", {{44, 40}, {190, 190}, Anchor::kBottomLeft})
                            .Add<Joystick>(StickRole::Move);
  sticks.lookJoystick = Group(controls, "LookStick", {{-128, 40}, {190, 190}, Anchor::kBottomRight})
                            .Add<Joystick>(StickRole::Look);

  // Places a button so that its centre is 56 from the right edge whatever its size: one of 84 ends
  // 14 from the edge, one of 68 ends 22 from it. Both stay clear of the look stick, which ends 128
  // from the edge.
  const auto right = [](float y, float size) {
    return Box{{-56 + size / 2, y}, Vec2(size), Anchor::kBottomRight};
  };
  AddControl(controls, "AttackButton", right(212, 84), Glyph::Sword, {Key::MouseLeft})
      .OnClick(player, &PlayerController::SimpleAttack);
  AddControl(controls, "PowerButton", right(122, 68), Glyph::PowerBlow, {Key::F, Key::MouseMiddle})
      .OnClick(player, &PlayerController::HugeAttack);
  // GameManager gets the image here, not the object as with the crouch button below, which starts
  // hidden and has to be shown.
  game.blockButton = AddControl(controls, "BlockButton", right(32, 68), Glyph::Shield, {Key::MouseRight})
                         .OnClick(player, &PlayerController::Block)
                         .Get<Image>();
  game.stealthButton =
      Hidden(AddControl(controls, "CrouchButton", right(318, 68), Glyph::Crouch, {Key::C, Key::LeftControl})
                 .OnClick(player, &PlayerController::Stealth)
                 .Object());

  // Looting comes before lock picking, so that a lock that gives is seen to, and the next press opens the
  // crate.
  Button& action = AddControl(controls, "ActionButton", {{226, -112}, {76, 76}}, Glyph::Hand, {Key::E});
  // One press goes to all eight handlers in this order, so each has to decide for itself whether
  // it applies.
  for (const auto handler :
       {&PlayerController::StartDialogue, &PlayerController::TakeItem, &PlayerController::TakeItemForTriggers,
        &PlayerController::OpenLootWindow, &PlayerController::UnlockCrate, &PlayerController::PocketGrab,
        &PlayerController::OpenAlchemyWindow, &PlayerController::OpenCookWindow}) {
    action.OnClick(player, handler);
  }
  player.actionButton = Hidden(action.Object());

  // The journal's Close button calls the same method and has these keys too, so the key that opens
  // the journal also shuts it.
  AddControl(controls, "JournalButton", {{-92, -16}, {62, 62}, Anchor::kTopRight}, Glyph::Book,
             {Key::Tab, Key::J, Key::I})
      .OnClick(scene.The<GUIController>(), &GUIController::JournalGUI);
  AddControl(controls, "PauseButton", {{-18, -16}, {62, 62}, Anchor::kTopRight}, Glyph::Pause, {Key::Escape})
      .OnClick(scene.The<PauseMenu>(), &PauseMenu::Pause);
}

}  // namespace

void AddHud(SceneObject& canvas) {
  auto& gui = canvas.GetScene().The<GUIController>();
  Image& flash = *Hidden(Panel(canvas, "DamagePanel", Inset(), Surfaces().vignette)).Get<Image>();
  flash.color = palette::kRed.WithAlpha(0.7f);
  // The flash covers the whole canvas, so it must let presses through to what lies under it.
  flash.blocksPointers = false;
  canvas.GetScene().The<PlayerController>().damagePanel = flash.Object();

  AddCompass(canvas);
  gui.permanentGUI = Group(canvas, "PermanentGUI");
  AddBars(*gui.permanentGUI);
  AddCrosshairPanel(*gui.permanentGUI);
  gui.control = Group(*gui.permanentGUI, "Control");
  AddControls(*gui.control);
}

}  // namespace valley
