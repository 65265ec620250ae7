// The panel under the bag that tells of the item picked out.
#include "engine/ui/image.h"
#include "game/core/gui_controller.h"
#include "game/core/labels.h"
#include "game/items/inventory.h"
#include "game/items/item_lines.h"
#include "game/player/player_controller.h"
#include "names/widgets.h"

namespace valley {
namespace {

using namespace widget_name;

// The bag says a little more about an item than the crosshair does.
std::string ValueLine(const Item& item) {
  switch (item.weaponType) {
    case WeaponType::Arrow: return fmt::format("Damage:{}", item.itemDamage);
    case WeaponType::OneOff: return "Uses:1";
    case WeaponType::Permanent: return "Uses:infinite";
    default: return EffectLine(item);
  }
}

}  // namespace

void Inventory::ShowItemInfo() {
  const auto& gui = The<GUIController>();
  const Item& item = *selectedItem->item;
  const int prestige = The<PlayerController>().prestige;
  const float price = !gui.shop->IsActive()    ? item.itemCost
                      : selectedItem->IsShop() ? BuyPrice(item.itemCost, prestige)
                                               : SalePrice(item.itemCost, prestige);
  const ObjectHandle window = gui.itemInfoInventory;
  Show({window});
  window->FindDescendant(kInventoryInfoItemImage)->Get<Image>()->sprite = item.icon;
  Write(window, kInventoryItemInfoHead, item.itemName);
  Write(window, kInventoryItemDamageInfo, ValueLine(item));
  Write(window, kInventoryItemCostInfo, CostLine(item, price));
  Write(window, kSpecialAbility, SpecialLine(item));
}

}  // namespace valley
