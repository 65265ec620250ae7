/*
 * Builds two journal pages: the skill trees with the panel that describes the chosen skill, and
 * the cards that show how far each stat has been practised. The tables of chains, stats and
 * emblems are read side by side by index, so their orders must agree. Buttons and sliders go into
 * arrays of SkillManager, whose methods answer the presses and changes. ChosenSkillFrame then
 * follows the selected skill from frame to frame.
 */
#include <fmt/core.h>

#include "game/core/gui_controller.h"
#include "game/skills/skill_tables.h"
#include "names/widgets.h"
#include "scenes/interface/interface.h"
#include "scenes/interface/journal.h"

namespace valley {
namespace {

using namespace widget_name;

using namespace theme;

// Slightly dark and bluish, laid over the cards of tiers that cannot be pressed yet.
constexpr Color kLockedTint{0.72f, 0.72f, 0.76f, 1};

// Frames the skill that the info panel tells of, so that "Learn" plainly means that one; with none chosen
// the panel says what to do.
class ChosenSkillFrame final : public Script {
 public:
  void OnFrame() override {
    const auto& skills = The<SkillManager>();
    // Relies on every entry being filled and having a child named kChosen, which AddChain sees to.
    // With nothing selected no button matches, and all frames go out.
    for (const ObjectHandle& button : skills.skillButtons)
      button->FindChild(kChosen)->SetActive(button == skills.selectedItem);
    skills.skillInfo->FindChild("Hint")->SetActive(!skills.selectedItem);
  }
};

// A caption, and the item whose picture stands for it.
struct Emblem {
  std::string_view caption, item;
};

// In the order of kSkillChains.
constexpr Emblem kChainEmblems[] = {{"Spell damage", "Fireball"},       {"Summon", "Summon melee"},
                                    {"Recover", "Health recover"},      {"Mana", "Huge mana potion"},
                                    {"Health", "Huge health potion"},   {"Armor", "Soldier armor"},
                                    {"Damage", "Soldier sword"},        {"Stamina", "Huge stamina potion"},
                                    {"Pickpocketing", "Robber potion"}, {"Breaking", "Professional lockpick"},
                                    {"Stealth", "Militia armor"},       {"Stealth attack", "Dagger"}};

// In the order of Stat.
constexpr Emblem kStatEmblems[] = {{"One-handed weapons", "Iron sword"}, {"Two-handed weapons", "Big waraxe"},
                                   {"Archery", "Professional bow"},      {"Hard armor", "Soldier armor"},
                                   {"Light armor", "Militia armor"},     {"Alchemy", "Simple mana potion"},
                                   {"Battle spells", "Fireball"},        {"Recover spells", "Health recover"},
                                   {"Summon spells", "Summon melee"}};

// The emblem's item must be a key of assets.items, since the entry found is used at once. Renaming
// an item means renaming it in the tables above.
void AddEmblem(SceneObject& parent, const Box& box, const Emblem& emblem, const Assets& assets) {
  Picture(Panel(parent, "Emblem", box, Surfaces().recess), "Icon", Inset(4, 4),
          assets.items.find(emblem.item)->second.icon);
}

void AddChain(SceneObject& page, size_t number, const Assets& assets) {
  constexpr const char* kNumerals[] = {"I", "II", "III"};
  constexpr size_t kChainsInTree = 4;
  auto& skills = page.GetScene().The<SkillManager>();
  const SkillChain& chain = kSkillChains[number];
  // The first of every four chains creates the tree's group, and the next three find it by name.
  // Chains must therefore be added in order, with those of one tree together in kSkillChains.
  // Chain 5, for example, joins the group made by chain 4 and takes its second row, at y = -220.
  SceneObject& tree = number % kChainsInTree == 0 ? Hidden(Group(page, std::string(chain.tree)))
                                                  : *page.FindChild(chain.tree);
  const float y = -108 - 112.f * (number % kChainsInTree);
  AddEmblem(tree, {{32, y}, {88, 88}, Anchor::kTopLeft}, kChainEmblems[number], assets);
  // Added before the buttons so that it runs behind them. It starts at the emblem's right edge,
  // 120, and ends at 560, just under the third button, which begins at 548. Its middle, y - 44, is
  // also that of the emblem and the buttons.
  Panel(tree, "Link", {{120, y - 41}, {440, 6}, Anchor::kTopLeft}, {.color = art::palette::kBronze});
  for (size_t tier = 0; tier < SkillManager::kTiers; ++tier) {
    Button& button = CardButton(tree, fmt::format("{}{}", chain.name, tier + 1),
                                fmt::format("{} {}", kChainEmblems[number].caption, kNumerals[tier]),
                                {{140 + 204.f * tier, y - 8}, {184, 72}, Anchor::kTopLeft});
    // Just the first tier can be pressed at the start. The tint below is set separately, so
    // opening a tier takes both changes.
    button.OnClick(skills, &SkillManager::SetSelectedItemSkillInfo).interactable = tier == 0;
    if (tier > 0) button.Get<Image>()->color = kLockedTint;
    Highlight(button.Object(), std::string(kChosen));
    // The array is flat, with the tiers of a chain side by side: with three tiers, chain 2 and
    // tier 1 give 2 * 3 + 1 = 7.
    skills.skillButtons[number * SkillManager::kTiers + tier] = button.Object();
  }
}

void AddSkillPage(SceneObject& journal, const Assets& assets) {
  auto& skills = journal.GetScene().The<SkillManager>();
  SceneObject& page = Window(journal, "SkillUI", kJournalPage, "");
  // The script reads the skill buttons and the info panel, which are filled in further down; both
  // must be in place by its first frame.
  page.Add<ChosenSkillFrame>();
  Label(page, std::string(kSkillPoints), {{34, -32}, {260, 50}, Anchor::kTopLeft}, "",
        Heading(30, Align::Left));
  Label(page, std::string(kExperience), {{310, -34}, {210, 50}, Anchor::kTopLeft}, "",
        OnWood(23, Align::Left));
  Label(page, std::string(kExperienceNextLevel), {{522, -34}, {210, 50}, Anchor::kTopLeft}, "",
        OnWood(23, Align::Right));
  for (size_t chain = 0; chain < std::size(kSkillChains); ++chain) AddChain(page, chain, assets);

  SceneObject& info = Panel(page, "SkillInfo", {{-28, 0}, {326, 524}, Anchor::kRight}, Surfaces().parchment);
  // Lies over the same rows as the description, which is why it shows only while no skill is
  // chosen.
  Label(info, "Hint", Row(150, 160), "Choose a skill to read about it, then learn it with your skill points.",
        OnParchment(24));
  Label(info, std::string(kSkillName), Row(24, 50), "", Bold(OnParchment(30)));
  Label(info, std::string(kSkillDescription), Row(90, 220), "", OnParchment(25, Align::Top));
  Label(info, std::string(kSkillPrice), Row(336, 40), "", Bold(OnParchment(25)));
  Label(info, std::string(kNeedSkillpoint), Row(380, 40), "", Bold(OnParchment(23))).style.color =
      art::palette::kRed;
  skills.learnButton = TextButton(info, "Learn", {{0, 28}, {220, 58}, Anchor::kBottom}, Glyph::Star)
                           .OnClick(skills, &SkillManager::BuySkill);
  skills.skillInfo = info;
  journal.GetScene().The<GUIController>().skillUI = page;
}

void AddStat(SceneObject& grid, size_t number, const Assets& assets) {
  constexpr float kMostUses = 210, kBarWidth = 232;
  // A handle of its own, so that the slider's callback can keep a copy after this function has
  // returned.
  const Handle<SkillManager> skills = grid.GetScene().The<SkillManager>();
  SceneObject& card = Panel(grid, "Stat", {}, Surfaces().parchment);
  AddEmblem(card, {{14, 0}, {80, 80}, Anchor::kLeft}, kStatEmblems[number], assets);
  Label(card, "Caption", {{104, -20}, {kBarWidth, 34}, Anchor::kTopLeft},
        std::string(kStatEmblems[number].caption), Bold(OnParchment(22, Align::Left)));
  Slider& slider = Bar(card, std::string(kStatRules[number].slider),
                       {{104, -60}, {kBarWidth, 24}, Anchor::kTopLeft}, art::palette::kAccent);
  slider.SetMax(kMostUses);
  // The new value is ignored; the callback passes on which stat changed. The cast relies on the
  // cards being numbered in the order of Stat.
  slider.OnChange([skills, number](float) { skills->OnStatChanged(static_cast<Stat>(number)); });
  skills->statSliders[number] = slider;
  for (size_t level = 0; level < kStatLevels.size(); ++level) {
    // Turns a number of uses into a place along the bar: a level at 105 of 210 uses would stand at
    // 104 + 232 / 2 = 220. A level above kMostUses would fall past the bar's end.
    const float x = 104 + kBarWidth * kStatLevels[level] / kMostUses;
    // Two wide and drawn from x - 1, the mark is centred on its level; it stands out 2 above and
    // below the bar.
    Panel(card, "Mark", {{x - 1, -62}, {2, 28}, Anchor::kTopLeft}, {.color = art::palette::kBronze});
    // The zero is part of the text, so the first level reads "+10%" and the second "+20%".
    Label(card, "Bonus", {{x - 42, -90}, {52, 24}, Anchor::kTopLeft}, fmt::format("+{}0%", level + 1),
          OnParchment(16, Align::Right));
  }
}

void AddStatPage(SceneObject& journal, const Assets& assets) {
  SceneObject& page = Window(journal, "StatsUI", kJournalPage, "");
  Label(page, "Hint", Row(28, 44), "What you do often, you do better.", OnWood(24));
  SceneObject& grid = Group(page, "StatsWindow", Row(80, 470, 20));
  // Nine cards make three rows of three: 3 * 350 and two gaps take 1066 of the page's 1120, and
  // the rows take 424 of the grid's 470.
  grid.Add<Layout>(Arrangement{.flow = Flow::Grid, .cell = {350, 136}, .spacing = 8, .align = Align::Center});
  for (size_t stat = 0; stat < SkillData::kStats; ++stat) AddStat(grid, stat, assets);
  journal.GetScene().The<GUIController>().statsUI = page;
}

}  // namespace

// Stores both pages in GUIController, where the journal's tabs look for them.
void AddSkillWindows(SceneObject& journal, const Assets& assets) {
  AddSkillPage(journal, assets);
  AddStatPage(journal, assets);
}

}  // namespace valley
