/*
 * Plays a small game screen with touch, keys and mouse, and checks how these share it: which input
 * moves a stick or clicks a button, when the mouse is captured and what is drawn for each kind of
 * input. The latest input decides between touch and desktop mode, so the order of events within a
 * test matters. Opening the fixture's window frees the mouse and stops the sticks from answering
 * keys and mouse.
 */
#include "support/ui_test.h"

namespace valley {
namespace {

// Two sticks and an attack button, and a window that is closed.
class Hud : public UiTest {
 protected:
  // The members below are set up before this body, in the order of their declaration. The window
  // comes after the controls and so lies in front of them.
  Hud() {
    attack.Object().Add<KeyBinding>(Key::MouseLeft, Key::F);
    window.Add<Image>();
    window.Add<FreesMouse>();
    window.SetActive(false);
  }

  SceneObject& controls = canvas.CreateChild("Controls");
  Joystick& move = Put(controls, "Move", {0, 500}, {200, 200}).Add<Joystick>(StickRole::Move);
  Joystick& look = Put(controls, "Look", {1000, 500}, {200, 200}).Add<Joystick>(StickRole::Look);
  Button& attack = PutButton(controls, "Attack", {1000, 300});
  SceneObject& window = Put(canvas, "Window", {400, 100}, {400, 400});
};

TEST_F(Hud, TwoSticksAndAButtonWorkUnderThreeFingersFromTheFirstTouch) {
  const ShownStick stick = FindShownStick(GetScene(), StickRole::Move).value();
  // Half a radius up the screen gives 0.5 and not -0.5, as a stick's y grows upward while pixels
  // grow downward.
  Touch(Phase::Down, stick.center + Vec2(0, -stick.radius / 2), 1);
  Touch(Phase::Down, {1100, 600}, 2);
  Touch(Phase::Down, {1050, 350}, 3);
  // Finger 2 ends over the Move stick but still belongs to Look, whose direction is cut to length
  // 1.
  Touch(Phase::Move, {100, 600}, 2);
  Touch(Phase::Up, {1050, 350}, 3);
  // Another tap on the Move stick's area must not disturb the finger that already holds it.
  Tap({20, 600});
  EXPECT_EQ(TakeClicks(), Log{"Attack"});
  EXPECT_EQ(move.Direction(), Vec2(0, 0.5f));
  EXPECT_EQ(look.Direction(), Vec2(-1, 0));

  Touch(Phase::Up, {100, 600}, 2);
  EXPECT_EQ(look.Direction(), Vec2(0));
  // Hiding the controls lets go of the stick at once. Finger 1 never lifts, yet the stick stays at
  // rest when shown again.
  controls.SetActive(false);
  EXPECT_EQ(move.Direction(), Vec2(0));
  EXPECT_FALSE(FindShownStick(GetScene(), StickRole::Move));
  RunFrames(1);
  controls.SetActive(true);
  EXPECT_EQ(move.Direction(), Vec2(0));
}

TEST_F(Hud, KeysWalkAndTheMouseLooksOneToOne) {
  Send(KeyEvent{Key::W, true});
  Send(KeyEvent{Key::Left, true});
  EXPECT_THAT(move.Direction(), IsNear(glm::normalize(Vec2(-1, 1)), 1e-5f));

  engine.GetInput().Send(MouseMoveEvent{{0, 0}, {200, 0}});
  // Both moves count together: 500 pixels across give 60 and 100 pixels up give 12, the same 0.12
  // per pixel on either axis.
  Send(MouseMoveEvent{{0, 0}, {300, -100}});
  EXPECT_THAT(look.Direction() * 100.f * kFrameSeconds, IsNear(Vec2(60, 12), 1e-3f));
  RunFrames(1);
  EXPECT_EQ(look.Direction(), Vec2(0));

  // W is still held down here, but an open window keeps it from walking.
  window.SetActive(true);
  Send(MouseMoveEvent{{0, 0}, {300, 0}});
  EXPECT_EQ(move.Direction(), Vec2(0));
  EXPECT_EQ(look.Direction(), Vec2(0));
}

TEST_F(Hud, TheMouseIsCapturedOnlyWhileItLooks) {
  EXPECT_TRUE(GetUi().WantsMouseCaptured());
  window.SetActive(true);
  EXPECT_FALSE(GetUi().WantsMouseCaptured());
  window.SetActive(false);
  // A touch releases the mouse, and the next mouse move captures it again.
  Tap({0, 0});
  EXPECT_FALSE(GetUi().WantsMouseCaptured());
  PointMouse({5, 5});
  EXPECT_TRUE(GetUi().WantsMouseCaptured());
  canvas.Get<Canvas>()->SetEnabled(false);
  EXPECT_FALSE(GetUi().WantsMouseCaptured());
  // The game's own request holds even with no canvas to look around on.
  engine.GetInput().lockCursor = true;
  EXPECT_TRUE(GetUi().WantsMouseCaptured());
}

TEST_F(Hud, TheLeftButtonAttacksWhenCapturedAndPointsWhenFree) {
  PutButton(controls, "Under the cursor", {0, 0});
  PutButton(window, "Close", {0, 0}).OnClick([&] { window.SetActive(false); });
  // While the mouse is captured its position means nothing, so the button at this point must stay
  // silent.
  PointMouse({50, 50});
  Stroke(Key::MouseLeft);
  EXPECT_EQ(TakeClicks(), Log{"Attack"});

  window.SetActive(true);
  PointMouse({450, 150});
  Stroke(Key::MouseLeft);
  EXPECT_EQ(TakeClicks(), Log{"Close"});
}

// As when the death screen comes up under a mouse that was freed at the fall, and the next answers of a talk
// come up under the one just clicked.
TEST_F(Hud, AFreeMouseIsTakenOffWhatComesUnderItButStaysOnWhatItIsBroughtTo) {
  window.SetActive(true);
  PointMouse({600, 300});
  EXPECT_FALSE(GetUi().PointerToClear());
  // Does what the caller of PointerToClear has to do: move the pointer to the place given, after
  // which no further move may be asked for. Returns false if none was asked for. Menu may be
  // hidden by then, so its object is checked before its rectangle.
  const auto takenClear = [&] {
    const std::optional<Vec2> clear = GetUi().PointerToClear();
    if (!clear) return false;
    GetUi().PutPointer(*clear);
    EXPECT_FALSE(Shown("Menu").object && Shown("Menu").rect.Contains(*clear));
    EXPECT_FALSE(GetUi().PointerToClear());
    return true;
  };

  // A press that began before the window showed does not click it.
  Send(KeyEvent{Key::MouseLeft, true});
  // Menu covers 550 to 650 by 250 to 350 and so appears right under the resting mouse at {600,
  // 300}.
  SceneObject& death = Put(canvas, "Death", {500, 200}, {200, 200});
  death.Add<FreesMouse>();
  Button& menu = PutButton(death, "Menu", {50, 50});
  menu.Object().CreateChild("Caption").Add<Text>("Main menu");
  Send(KeyEvent{Key::MouseLeft, false});
  EXPECT_EQ(TakeClicks(), Log{});
  EXPECT_TRUE(takenClear());

  PointMouse({600, 300});
  EXPECT_FALSE(GetUi().PointerToClear()) << "the player put it there";
  const auto say = [&](const char* words) { menu.Object().FindChild("Caption")->Get<Text>()->text = words; };
  say("Back to the menu");
  EXPECT_FALSE(GetUi().PointerToClear()) << "new words, but not for a click";
  // The click makes later changes under the pointer matter: the same words leave it alone, new
  // words move it away.
  Stroke(Key::MouseLeft);
  EXPECT_EQ(TakeClicks(), Log{"Menu"});
  EXPECT_FALSE(GetUi().PointerToClear()) << "the same button, saying the same";
  say("Next question");
  EXPECT_TRUE(takenClear());

  PointMouse({600, 300});
  Stroke(Key::MouseLeft);
  // A different button in the same place counts as a change, just as new words do.
  menu.Object().SetActive(false);
  PutButton(death, "Other", {50, 50});
  EXPECT_TRUE(takenClear());
  EXPECT_EQ(TakeClicks(), Log{"Menu"});
}

TEST_F(Hud, AKeyClicksOnlyAButtonThatCouldBeTapped) {
  attack.Object().CreateChild("Icon").Add<Image>();
  // The key is already down when the stroke comes, and a repeated press must not click twice. The
  // icon on the button does not count as covering it.
  Send(KeyEvent{Key::F, true});
  Stroke(Key::F);
  EXPECT_EQ(TakeClicks(), Log{"Attack"});

  controls.SetActive(false);
  Stroke(Key::F);
  controls.SetActive(true);
  attack.interactable = false;
  Stroke(Key::F);
  // Restored so that the veil alone stops the last stroke.
  attack.interactable = true;
  canvas.CreateChild("Veil").Add<Image>();
  Stroke(Key::F);
  EXPECT_EQ(TakeClicks(), Log{});
}

TEST_F(Hud, ASharedKeyClicksOnlyTheFrontButton) {
  PutButton(window, "Close", {0, 0})
      .OnClick([&] { window.SetActive(false); })
      .Object()
      .Add<KeyBinding>(Key::F);
  window.SetActive(true);
  // Close and Attack both answer to F. The first stroke closes the window, which leaves Attack in
  // front for the second.
  Stroke(Key::F);
  EXPECT_EQ(TakeClicks(), Log{"Close"});
  Stroke(Key::F);
  EXPECT_EQ(TakeClicks(), Log{"Attack"});
}

TEST_F(Hud, ControlsKeptForTouchStillAnswerTheKeys) {
  controls.Add<ShownOnlyIn>(InputMode::Touch);
  Stroke(Key::F);
  Send(KeyEvent{Key::D, true});
  // Nothing is drawn in desktop mode, but the hidden controls still take their keys.
  EXPECT_THAT(Quads(), testing::IsEmpty());
  EXPECT_EQ(TakeClicks(), Log{"Attack"});
  EXPECT_EQ(move.Direction(), Vec2(1, 0));
}

TEST_F(Hud, SticksShowAfterATouchAndGiveWayToHintsAfterAKey) {
  SceneObject& legend = Put(canvas, "Legend", {0, 0});
  legend.Add<ShownOnlyIn>(InputMode::Desktop);
  legend.CreateChild("Line").Add<Text>("WASD to walk");
  const auto drawnAt = [&](Vec2 pixel) {
    return std::ranges::any_of(Quads(), [&](const auto& quad) { return quad.area.Contains(pixel); });
  };
  const auto expectMode = [&](bool touch) {
    EXPECT_EQ(drawnAt({100, 600}), touch);
    EXPECT_EQ(drawnAt({1050, 400}), !touch);
    EXPECT_EQ(drawnAt({50, 50}), !touch);
    // The mode affects only what is shown; the object itself stays active throughout.
    EXPECT_TRUE(legend.IsActive());
  };
  expectMode(false);
  // Any touch changes the mode, even one that meets no control.
  Tap({600, 0});
  expectMode(true);
  Stroke(Key::Q);
  expectMode(false);
}

}  // namespace
}  // namespace valley
