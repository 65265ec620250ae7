// What is said lies low on the left and the answers rise on the right, so the speaker's face stays in view.
#include "game/core/gui_controller.h"
#include "game/dialogue/dialogue_manager.h"
#include "scenes/interface/interface.h"
#include "scenes/interface/theme.h"

namespace valley {
namespace {

using namespace theme;

constexpr Vec2 kBoard{820, 272}, kAnswer{416, 56};
constexpr float kGap = 8, kSmallestText = 18;
// Whatever its length, an answer keeps this much of its card clear above and below. A long one shrinks onto
// one line, or else onto two, which still fit between the margins at the smallest size.
constexpr float kCaptionMargin = 5, kSmallestAnswer = 15;

struct AnswerButton {
  Slot slot;
  const char* name;
  const char* label = "";
  Key key = Key::Digit1;  // digits are counted anew whenever the answers change
};
// From the top. The way out comes last, and "Next page" stays under the thumb as the pages turn.
constexpr AnswerButton kAnswers[] = {
    {Slot::Quest, "DialogAnswer2"},
    {Slot::Refusal, "DialogAnswer5"},
    {Slot::Class, "DialogAnswer6"},
    {Slot::FirstTopic, "DialogAnswer3"},
    {Slot::SecondTopic, "DialogAnswer4"},
    {Slot::PreviousPage, "PreviousPage", "Previous page", Key::Q},
    {Slot::NextPage, "NextPage", "Next page", Key::E},
    {Slot::Leave, "DialogAnswer1"},
};

TextStyle Readable(float size, Align align, float smallest = kSmallestText) {
  TextStyle style = OnParchment(size, align);
  style.minSize = smallest;
  return style;
}

void AddBoard(SceneObject& frame, DialogueManager& talk) {
  SceneObject& board = Window(frame, "DialogueBackground", {{0, 0}, kBoard, Anchor::kBottomLeft}, "");
  SceneObject& page =
      Panel(board, "Page", {{0, 20}, {-40, kBoard.y - 74}, Anchor::kBottomEdge}, Surfaces().parchment);
  talk.dialogueBackground = board;
  talk.head = Hidden(Label(board, "Head", Row(14, 38, 38), "", Heading(27, Align::Left)).Object());
  talk.main = Hidden(Label(page, "MainText", Inset(20, 14), "", Readable(22, Align::TopLeft)).Object());
}

// The words lie on a card of their own, which a class tint frames but does not darken. The tab beside it
// shows the answer's key, or by touch a stud.
Button& AddAnswer(SceneObject& answers, std::string name, std::string label, Key key = Key::Digit1) {
  constexpr float kTab = 36, kRim = 4;
  SceneObject& button = Hidden(Panel(answers, std::move(name), {}, Surfaces().card));
  SceneObject& card = Panel(
      button, "Card", {{(kTab - kRim) / 2, 0}, {-kTab - kRim, -2 * kRim}, Anchor::kFill}, Surfaces().card);
  Label(card, "Caption", Inset(12, kCaptionMargin), std::move(label),
        Readable(21, Align::Left, kSmallestAnswer));
  const Patch stud{.color = art::palette::kAccent, .cornerRadius = kInfinity, .rim = art::palette::kInk};
  Panel(button, "Stud", {{kTab / 2 - 5, 0}, {12, 12}, Anchor::kLeft}, stud);
  button.Add<KeyBinding>(key).hintAt = Anchor::At(kTab / 2 / kAnswer.x, 0.5f);
  return button.Add<Button>();
}

void AddAnswers(SceneObject& frame, DialogueManager& talk) {
  SceneObject& answers = Group(frame, "Answers", {{0, 0}, {kAnswer.x, 400}, Anchor::kBottomRight});
  answers.Add<Layout>(Arrangement{.cell = kAnswer, .spacing = 4, .align = Align::Bottom});
  talk.answers = answers;
  for (const auto& [slot, name, label, key] : kAnswers) {
    Button& button = AddAnswer(answers, name, label, key).OnClick(talk, &DialogueManager::Answer, slot);
    if (slot == Slot::Leave) button.Get<KeyBinding>()->keys.push_back(Key::Escape);
    talk.buttons[static_cast<size_t>(slot)] = button.Object();
  }
  talk.finishGame = AddAnswer(answers, "FinishGame", "Finish the game")
                        .OnClick(talk, &DialogueManager::FinishGame)
                        .Object();
}

}  // namespace

void AddDialoguePanel(SceneObject& canvas) {
  auto& talk = canvas.GetScene().The<DialogueManager>();
  SceneObject& window = Group(canvas, "DialogueUI");
  SceneObject& frame =
      Group(window, "Frame", {{0, 14}, {kBoard.x + kGap + kAnswer.x, kBoard.y}, Anchor::kBottom});
  AddBoard(frame, talk);
  AddAnswers(frame, talk);
  canvas.GetScene().The<GUIController>().dialogueUI = window;
}

}  // namespace valley
