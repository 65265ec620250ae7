#include "game/core/gui_controller.h"
#include "game/dialogue/dialogue_manager.h"
#include "scenes/interface/interface.h"
#include "scenes/interface/theme.h"

namespace valley {

using namespace theme;

void AddDialoguePanel(SceneObject& canvas) {
  using Slot = DialogueManager::Slot;
  auto& talk = canvas.GetScene().The<DialogueManager>();
  SceneObject& group = Group(canvas, "DialogueUI");
  SceneObject& panel = Window(group, "DialogueBackground", {{0, 14}, {1160, 300}, Anchor::kBottom}, "");
  talk.dialogueBackground = panel;
  talk.head = Hidden(
      Label(panel, "Head", {{34, -18}, {680, 42}, Anchor::kTopLeft}, "", Heading(28, Align::Left)).Object());
  SceneObject& page = Panel(panel, "Page", {{26, 26}, {700, 212}, Anchor::kBottomLeft}, Surfaces().parchment);
  talk.main = Hidden(Label(page, "MainText", Inset(20, 14), "", OnParchment(23, Align::TopLeft)).Object());

  SceneObject& answers = Group(panel, "Answers", {{-26, 26}, {396, 250}, Anchor::kBottomRight});
  answers.Add<Layout>(Arrangement{.cell = {396, 52}, .spacing = 6, .align = Align::Bottom});
  // The way out comes last.
  for (const size_t slot : {1, 2, 3, 5, 6, 4, 7, 0}) {
    constexpr const char* kNames[] = {"DialogAnswer1", "DialogAnswer2", "DialogAnswer5", "DialogAnswer6",
                                      "NextPage",      "DialogAnswer3", "DialogAnswer4", "PreviousPage"};
    talk.buttons[slot] = Hidden(CardButton(answers, kNames[slot], "", {}).Object());
  }
  const auto answer = [&](Slot slot) -> Button& {
    return *talk.buttons[static_cast<size_t>(slot)]->Get<Button>();
  };
  WithQuietKeys(answer(Slot::Leave), {Key::Escape}).OnClick(talk, &DialogueManager::CloseDialogue);
  answer(Slot::Quest).OnClick(talk, &DialogueManager::MerchantWhatIsHappening);
  answer(Slot::Class).OnClick(talk, &DialogueManager::ShowYourGoods);
  canvas.GetScene().The<GUIController>().dialogueUI = group;
}

}  // namespace valley
