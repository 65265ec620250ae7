/*
 * Builds the cooking and alchemy windows from one recipe table. AddCraftWindow makes a window and
 * its grid, then adds a card for each recipe made in that way; a click on a card calls
 * Inventory::CraftItem with the product's key. Cards that need alchemy practice are handed to the
 * SkillManager hidden, and FitsShownRecipes resizes the alchemy window every frame to the cards
 * that are active.
 */
#include <fmt/core.h>

#include <algorithm>

#include "game/core/gui_controller.h"
#include "game/items/inventory.h"
#include "game/items/recipes.h"
#include "game/skills/skill_manager.h"
#include "scenes/interface/interface.h"
#include "scenes/interface/theme.h"

namespace valley {
namespace {

using namespace theme;

constexpr Vec2 kRecipeSize{272, 104};
constexpr float kRecipeSpacing = 8;
constexpr Vec2 kAroundRecipes{68, 146};  // the margins, the title above and the hint below

// Practice brings more recipes to the cauldron; until then its window is no bigger than what it shows.
class FitsShownRecipes final : public Script {
 public:
  // Sizes the window once before its frames begin, so that it need not wait for OnFrame.
  void OnReady() override { OnFrame(); }
  void OnFrame() override {
    constexpr int kMostColumns = 4;
    SceneObject& list = *Object().FindChild("Recipes");
    int shown = 0;
    for (const ObjectHandle& card : list.Children()) shown += card->IsActive();
    // Rows are rounded up: 5 cards give 4 columns and (5 + 3) / 4 = 2 rows. With no card shown,
    // the clamp keeps columns at 1, which also avoids a division by zero, and one empty row
    // remains.
    const int columns = std::clamp(shown, 1, kMostColumns),
              rows = std::max(1, (shown + columns - 1) / columns);
    // Each cell brings one gap with it and the last gap is taken off again: 4 columns and 2 rows
    // give 4 * 280 - 8 = 1112 by 2 * 112 - 8 = 216, and so a window of 1180 by 362.
    const Vec2 cells = Vec2(columns, rows) * (kRecipeSize + kRecipeSpacing) - kRecipeSpacing;
    Object().Get<WidgetRect>()->size = cells + kAroundRecipes;
    list.Get<WidgetRect>()->size.y = cells.y;
  }
};

SceneObject& AddRecipe(SceneObject& list, const Recipe& recipe) {
  auto& bag = list.GetScene().The<Inventory>();
  SceneObject& card = Panel(list, std::string(recipe.product), {}, Surfaces().card);
  card.Add<Button>().OnClick(bag, &Inventory::CraftItem, recipe.product);
  Label(card, "Product", {{80, -8}, {184, 30}, Anchor::kTopLeft}, std::string(recipe.product),
        Bold(OnParchment(19, Align::Left)));
  Picture(card, "Icon", {{6, 0}, {72, 72}, Anchor::kLeft}, bag.Template(recipe.product).icon);
  float y = -40;
  for (const auto& [key, count] : recipe.ingredients) {
    // An entry with a count of 0 is skipped before y moves, so it leaves no gap between the lines.
    if (count == 0) continue;
    Picture(card, "IngredientIcon", {{80, y}, {27, 27}, Anchor::kTopLeft}, bag.Template(key).icon);
    Label(card, "Ingredient", {{110, y}, {156, 27}, Anchor::kTopLeft}, fmt::format("{} {}", count, key),
          OnParchment(17, Align::Left));
    y -= 27;
  }
  return card;
}

SceneObject& AddCraftWindow(SceneObject& canvas, std::string name, std::string title, Recipe::Made made,
                            Vec2 size, std::string hint) {
  SceneObject& window = Window(canvas, std::move(name), {{0, 18}, size}, std::move(title));
  Label(window, "Hint", {{0, 20}, {-60, 30}, Anchor::kBottomEdge}, std::move(hint), OnWood(19));
  SceneObject& list = Group(window, "Recipes", Row(68, size.y - 120));
  // FitsShownRecipes calculates with the same cell and spacing, so the grid and the window's size
  // agree only while both use these constants.
  list.Add<Layout>(Arrangement{
      .flow = Flow::Grid, .cell = kRecipeSize, .spacing = kRecipeSpacing, .align = Align::Center});
  for (const Recipe& recipe : recipe::kAll) {
    if (recipe.made != made) continue;
    SceneObject& card = AddRecipe(list, recipe);
    // Levels count from 1 and the lists from 0, so a level 1 card goes into recipeWindows[0]. A
    // level 0 card is in no list and is shown from the start.
    if (recipe.alchemyLevel > 0)
      canvas.GetScene().The<SkillManager>().recipeWindows[recipe.alchemyLevel - 1].emplace_back(Hidden(card));
  }
  return window;
}

}  // namespace

void AddCraftWindows(SceneObject& canvas) {
  auto& gui = canvas.GetScene().The<GUIController>();
  gui.cookWindow = AddCraftWindow(canvas, "CookWindow", "Cooking", Recipe::Made::AtFire, {900, 250},
                                  "Choose a dish to cook it from your bag.");
  CloseButton(*gui.cookWindow).OnClick(gui, &GUIController::CloseCookWindow);
  gui.alchemyWindow =
      AddCraftWindow(canvas, "AlchemyWindow", "Alchemy", Recipe::Made::InCauldron, {1180, 580},
                     "Choose a potion to brew it from your bag. More recipes come with practice.");
  CloseButton(*gui.alchemyWindow).OnClick(gui, &GUIController::CloseAlchemyWindow);
  // Only this window has cards that start hidden by level, so its height of 580 is just a starting
  // value, while the cooking window keeps the size given above.
  gui.alchemyWindow->Add<FitsShownRecipes>();
}

}  // namespace valley
