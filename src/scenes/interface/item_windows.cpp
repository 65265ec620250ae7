// The bag on the right; beside it the character or a shop, or in the middle the loot; under them the item
// info.
#include "game/core/gui_controller.h"
#include "game/dialogue/dialogue_manager.h"
#include "game/items/inventory.h"
#include "names/tags.h"
#include "names/widgets.h"
#include "scenes/interface/interface.h"
#include "scenes/interface/theme.h"
#include "scenes/world/world.h"

namespace valley {
namespace {

using namespace widget_name;

using namespace theme;
using Place = SlotInfo::Place;

// Measured from the middle, the left window spans -614 to -154 and the bag -146 to 614. The pair
// is thus centred, with a gap of 8. The character and the shop both use the left place.
const Box kLeftWindow{{-384, 62}, {460, 412}}, kBagWindow{{234, 62}, {760, 412}};
constexpr float kSlotSize = 54, kSlotGap = 3;

// Builds one slot as a recessed frame with the slot object inside it. Image, button and SlotInfo
// sit together on that inner object, while the caller's box applies to the frame. Slots of every
// kind report a press to the same Inventory method; the place given here is what tells them apart.
SlotInfo& AddSlot(SceneObject& parent, std::string frameName, std::string name, Place place,
                  const Box& box = {}) {
  SceneObject& frame = Panel(parent, std::move(frameName), box, Surfaces().recess);
  SceneObject& slot = Group(frame, std::move(name), Inset(2, 2));
  // The image starts transparent, so an empty slot shows just its recess.
  slot.Add<Image>(kClear);
  slot.Add<Button>().OnClick(parent.GetScene().The<Inventory>(), &Inventory::SetSelectedItemName);
  TextStyle count = Bold(OnWood(17, Align::BottomRight));
  // The outline keeps the count legible on top of an item's picture.
  count.effect = TextEffect::Outline;
  Label(slot, "Count", Inset(3, 0), "", count);
  Highlight(slot, std::string(kSelected));
  return slot.Add<SlotInfo>(place);
}

SceneObject& AddGrid(SceneObject& parent, std::string name, Vec2 topLeft, glm::ivec2 slots,
                     float size = kSlotSize) {
  // Each cell is counted with a gap, so there is one gap to spare per row: ten slots of 54 need
  // 567 and get 570, and the tenth does not wrap.
  SceneObject& grid =
      Group(parent, std::move(name), {topLeft, Vec2(slots) * (size + kSlotGap), Anchor::kTopLeft});
  grid.Add<Layout>(Arrangement{.flow = Flow::Grid, .cell = Vec2(size), .spacing = kSlotGap});
  return grid;
}

void AddBag(SceneObject& journal) {
  const Scene& scene = journal.GetScene();
  auto& bag = scene.The<Inventory>();
  SceneObject& window = Window(journal, "InventoryUI", kBagWindow, "");
  // Room for 60 slots. If kBagSlots grew past that, the grid would need another row, and the
  // window holds little more: the rows already end at 36 + 6 * 57 = 378 of its 412.
  SceneObject& grid = AddGrid(window, "Slots", {28, -36}, {10, 6});
  for (size_t i = 0; i < kBagSlots; ++i)
    bag.images[i] = AddSlot(grid, "Frame", "Slot" + std::to_string(i), Place::Bag);

  Picture(window, "Coin", {{-72, -40}, {40, 40}, Anchor::kTopRight}, Sprite(Glyph::Coin),
          art::palette::kGold);
  bag.amountOfGold =
      Label(window, "AmountOfGold", {{-26, -82}, {132, 32}, Anchor::kTopRight}, "", Bold(OnWood())).Object();
  // Rows count from the bottom: row 0 starts at 36 and row 1 at 100, which leaves 8 between
  // buttons 56 high. Two buttons share each row, Use with the trade button and Drop with Back, so
  // just one of a pair may show at a time. The trading pair starts hidden.
  const auto button = [&](const std::string& caption, int row, Glyph glyph) -> Button& {
    return TextButton(window, caption, {{-26, 36 + 64.f * row}, {128, 56}, Anchor::kBottomRight}, glyph);
  };
  bag.selectionActions.emplace_back(
      button(std::string(kUse), 1, Glyph::Hand).OnClick(bag, &Inventory::EquipUnequip));
  bag.selectionActions.emplace_back(
      button(std::string(kDrop), 0, Glyph::Down).OnClick(bag, &Inventory::Drop));
  // The coin says that this trades, whether the rules have it read "Buy" or "Sold".
  Button& trade =
      button(std::string(kBuy), 1, Glyph::Coin).OnClick(bag, &Inventory::Buy).OnClick(bag, &Inventory::Sold);
  // The trade button joins Use and Drop in this list because it too acts on the chosen item. Back
  // needs no choice and stays out.
  bag.selectionActions.emplace_back(trade);
  Hidden(trade.Object());
  Hidden(WithQuietKeys(button(std::string(kBack), 0, Glyph::Back), {Key::Escape})
             .OnClick(scene.The<DialogueManager>(), &DialogueManager::CloseMarket)
             .Object());
  scene.The<GUIController>().inventoryUI = window;
}

void AddCharacterPanel(SceneObject& journal) {
  auto& bag = journal.GetScene().The<Inventory>();
  SceneObject& window = Window(journal, "CharacterInfo", kLeftWindow, "");
  float y = -36;
  const auto wear = [&](const std::string& name, Glyph glyph) -> SlotInfo& {
    // std::exchange gives the current y and then moves it on by 86, so the order of the calls
    // below is the order from the top: -36, -122, -208, -294. Naming the box first lets the hint
    // use the same offset.
    const Box box{{30, std::exchange(y, y - 86)}, {82, 82}, Anchor::kTopLeft};
    SlotInfo& slot = AddSlot(window, name, "CharacterSlot", Place::Equipment, box);
    // The hint belongs to the window and stands beside the slot, so an item worn there does not
    // cover it. Going down 27 centres its 28 on the slot's 82.
    Picture(window, name + "Hint", {box.offset + Vec2(88, -27), {28, 28}, Anchor::kTopLeft}, Sprite(glyph),
            art::palette::kWoodPale);
    return slot;
  };
  bag.helmetImage = wear("HelmetIcon", Glyph::Helmet);
  bag.armorImage = wear("ArmorIcon", Glyph::Cuirass);
  bag.weaponImage = wear("WeaponIcon", Glyph::Sword);
  bag.shieldImage = wear("ShieldIcon", Glyph::Shield);

  SceneObject& sheet = Panel(window, "Sheet", {{-28, 0}, {268, 340}, Anchor::kRight}, Surfaces().parchment);
  sheet.Add<Layout>(Arrangement{.cell = {224, 42}, .align = Align::Center});
  // The lines start empty and are known by their shared widget names. Their order here is their
  // order on the sheet.
  for (const std::string_view line :
       {kLevelText, kHealthText, kManaText, kStaminaText, kArmorText, kPrestigeText, kGoldText}) {
    Label(sheet, std::string(line), {}, "", OnParchment(25, Align::Left));
  }
  journal.GetScene().The<GUIController>().characterInfoInventory = window;
}

// The panel's top edge is at -230 + 76 = -154, which is 10 below the lower edge of the bag and the
// left window.
void AddItemInfo(SceneObject& journal) {
  SceneObject& window =
      Hidden(Panel(journal, "ItemInfoInventory", {{0, -230}, {640, 152}}, Surfaces().parchment));
  Picture(Panel(window, "Frame", {{16, 0}, {120, 120}, Anchor::kLeft}, Surfaces().recess),
          std::string(kInventoryInfoItemImage), Inset(6, 6), nullptr);
  // Takes the distance down from the panel's top as a positive number.
  const auto line = [&](std::string name, float down, const TextStyle& style) {
    Label(window, std::move(name), {{156, -down}, {456, 40}, Anchor::kTopLeft}, "", style);
  };
  line(std::string(kInventoryItemInfoHead), 14, Bold(OnParchment(29, Align::Left)));
  line(std::string(kInventoryItemDamageInfo), 58, OnParchment(24, Align::Left));
  line(std::string(kSpecialAbility), 96, OnParchment(24, Align::Left));
  // Shares its row and box with the special ability, one aligned left and the other right, so the
  // two texts have 456 between them.
  line(std::string(kInventoryItemCostInfo), 96, Bold(OnParchment(24, Align::Right)));
  journal.GetScene().The<GUIController>().itemInfoInventory = window;
}

void AddLootWindow(SceneObject& journal) {
  auto& bag = journal.GetScene().The<Inventory>();
  auto& gui = journal.GetScene().The<GUIController>();
  SceneObject& window = Window(journal, "LootWindow", {{0, 30}, {540, 260}}, "Loot");
  // One row of six larger slots. A seventh loot entry would wrap to a second row, down where the
  // buttons are.
  SceneObject& grid = AddGrid(window, "Slots", {34, -72}, {6, 1}, 76);
  for (size_t i = 0; i < kLootEntries; ++i)
    bag.lootSlots[i] = AddSlot(grid, "Frame", std::to_string(i + 1), Place::Loot);
  // Take is listed because it needs a chosen item; "Take all" works without one and is left out.
  bag.lootActions.emplace_back(
      TextButton(window, "Take", {{-100, 30}, {184, 56}, Anchor::kBottom}, Glyph::Hand)
          .OnClick(bag, &Inventory::TakeLoot));
  // E is also the key of the action button that opens the loot, so a second press empties it.
  TextButton(window, "Take all", {{100, 30}, {184, 56}, Anchor::kBottom}, Glyph::Bag)
      .OnClick(bag, &Inventory::TakeAll)
      .Object()
      .Add<KeyBinding>(Key::E);
  CloseButton(window).OnClick(gui, &GUIController::CloseLootWindow);
  gui.lootWindow = window;
}

SceneObject& AddShopPanel(SceneObject& shop, std::string name, const Content& stock) {
  constexpr int kColumns = 7, kStockRows = 4;
  SceneObject& panel = Hidden(Group(shop, std::move(name)));
  SceneObject& shelves = AddGrid(panel, "Stock", {32, -60}, {kColumns, kStockRows});
  for (const Content& key : stock.Elements()) {
    // Checked before the slot is added: 28 items fit, and a 29th stops with an error at its own
    // entry instead of spilling onto the counter. The shelves end at 60 + 4 * 57 = 288, just above
    // the title at 292.
    if (shelves.ChildCount() == kColumns * kStockRows) key.Fail("the shelves are full");
    SlotInfo& slot = AddSlot(shelves, "Frame", "StockSlot", Place::Stock);
    // The tag goes on the slot itself, not on the frame around it.
    slot.Object().SetTag(tag::kShopIcon);
    slot.Set(ReadItem(key, shop.GetScene()).item, 1);
  }
  SceneObject& counter = AddGrid(panel, "SoldItems", {32, -326}, {kColumns, 1});
  // These slots start empty and carry the tag of a free one.
  for (int i = 0; i < kColumns; ++i)
    AddSlot(counter, "Frame", "SoldSlot", Place::Sold).Object().SetTag(tag::kFreeShopIcon);
  return panel;
}

void AddShop(SceneObject& journal) {
  auto& gui = journal.GetScene().The<GUIController>();
  SceneObject& shop = Window(journal, "Shop", kLeftWindow, "For sale");
  Label(shop, "SoldTitle", Row(292, 32, 34), "What you have sold", OnWood(20, Align::Left));
  // The keys in the file differ from the names used here: "robber" fills the thief's shop and
  // "hunters" the hunter's. The four panels share one window and one place, and each starts
  // hidden.
  Content::Read(ContentFolder() / "shops.toml", [&](const Content& file) {
    gui.thiefShop = AddShopPanel(shop, "ThiefShop", file["robber"]);
    gui.paladinShop = AddShopPanel(shop, "PaladinShop", file["paladin"]);
    gui.mageShop = AddShopPanel(shop, "MageShop", file["mage"]);
    gui.hunterShop = AddShopPanel(shop, "HunterShop", file["hunters"]);
  });
  gui.shop = shop;
}

}  // namespace

// Later windows lie in front, so the loot, which overlaps the bag, has to come after it.
void AddItemWindows(SceneObject& journal) {
  AddCharacterPanel(journal);
  AddShop(journal);
  AddBag(journal);
  AddLootWindow(journal);
  AddItemInfo(journal);
}

}  // namespace valley
