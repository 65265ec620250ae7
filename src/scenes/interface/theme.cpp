/*
 * Builds the screens' common widgets by nesting small steps: an empty object placed by its box,
 * then an image or text on it, then a button or slider on that. Helpers return references into the
 * scene, so callers keep adding children or chaining settings on what they get. Decorative images
 * stop blocking pointers, which lets a click through to the button or window beneath. Pictures and
 * surfaces live in function statics, so all scenes built in one run share them.
 */
#include "scenes/interface/theme.h"

#include <map>
#include <mutex>

namespace valley::theme {
namespace {

// Each picture is drawn once, by whichever scene's builder wants it first.
BitmapRef Drawn(BitmapRef (*draw)(Glyph), Glyph glyph) {
  // The lock is held through the drawing too, so a second caller wanting the same picture waits
  // for the finished one instead of drawing it again.
  static std::mutex mutex;
  static std::map<std::pair<bool, Glyph>, BitmapRef> pictures;
  const std::lock_guard lock(mutex);
  // The flag is true for plain glyphs and false for anything else, so it tells just two drawing
  // functions apart: a third would share the medallions' entries. A new key starts as a null
  // reference, which the next line takes to mean "not drawn yet".
  BitmapRef& picture = pictures[{draw == art::DrawGlyph, glyph}];
  if (!picture) picture = draw(glyph);
  return picture;
}

}  // namespace

const art::Surfaces& Surfaces() {
  static const art::Surfaces surfaces = art::MakeSurfaces();
  return surfaces;
}

BitmapRef Sprite(Glyph glyph) { return Drawn(art::DrawGlyph, glyph); }

BitmapRef Medallion(Glyph glyph) { return Drawn(art::DrawMedallion, glyph); }

SceneObject& Group(SceneObject& parent, std::string name, const Box& box) {
  return CreateWidget(parent, std::move(name), box.anchor, box.offset, box.size);
}

SceneObject& Hidden(SceneObject& object) {
  object.SetActive(false);
  return object;
}

SceneObject& Panel(SceneObject& parent, std::string name, const Box& box, const Patch& surface) {
  return Group(parent, std::move(name), box).Add<Image>(surface).Object();
}

Image& Picture(SceneObject& parent, std::string name, const Box& box, BitmapRef sprite, Color tint) {
  Image& image = Group(parent, std::move(name), box).Add<Image>(std::move(sprite), tint);
  image.keepAspect = true;
  image.blocksPointers = false;
  return image;
}

Text& Label(SceneObject& parent, std::string name, const Box& box, std::string text, const TextStyle& style) {
  return Group(parent, std::move(name), box).Add<Text>(std::move(text), style);
}

SceneObject& Window(SceneObject& parent, std::string name, const Box& box, std::string title) {
  // The object is hidden before its parts go on; whoever opens the window has to activate it.
  SceneObject& window = Hidden(Panel(parent, std::move(name), box));
  window.Add<FreesMouse>();
  if (!title.empty()) Label(window, "Title", Row(14, 44, 56), std::move(title), Heading());
  return window;
}

SceneObject& Backdrop(SceneObject& parent, std::string name, Color color) {
  return Hidden(Group(parent, std::move(name)).Add<Image>(color).Object());
}

SceneObject& Highlight(SceneObject& parent, std::string name) {
  // The negative margin makes the frame 8 units wider and higher than its parent, 4 beyond each
  // edge.
  SceneObject& frame = Hidden(Panel(parent, std::move(name), Inset(-4, -4), Surfaces().highlight));
  frame.Get<Image>()->blocksPointers = false;
  return frame;
}

SceneObject& Notice(SceneObject& parent, const std::string& name, const Box& box, std::string text) {
  SceneObject& notice = Hidden(Panel(parent, name, box, Surfaces().ribbon));
  notice.Get<Image>()->blocksPointers = false;
  Label(notice, name + "Text", Inset(12, 3), std::move(text));
  return notice;
}

Button& TextButton(SceneObject& parent, const std::string& caption, const Box& box) {
  SceneObject& button = Panel(parent, caption, box, Surfaces().plank);
  Label(button, "Caption", Inset(10, 4), caption, Bold(OnWood(23)));
  return button.Add<Button>();
}

Button& TextButton(SceneObject& parent, const std::string& caption, const Box& box, Glyph glyph) {
  Button& button = TextButton(parent, caption, box);
  // The caption must stay the first child that the plain TextButton creates, because it is fetched
  // here by index.
  SceneObject& label = *button.Object().Child(0);
  label.SetLocalPosition({17, 0, 0});
  // Moving the centre by 17 and taking 34 off the width shifts only the left edge: it goes from 10
  // to 10 + 17 + 17 = 44, just where the glyph ends (12 + 32).
  label.Get<WidgetRect>()->size.x -= 34;
  Picture(button.Object(), "Glyph", {{12, 0}, {32, 32}, Anchor::kLeft}, Sprite(glyph));
  return button;
}

SceneObject& TintedCard(SceneObject& parent, std::string name, const Box& box) {
  // The rules tint in pure colours. Seen through a veil of parchment they soften to the palette's, and
  // the rim keeps their full strength, so the words on top stay as readable as on a plain card.
  constexpr float kRim = 4, kVeil = 0.55f;
  SceneObject& outer = Panel(parent, std::move(name), box, Surfaces().card);
  SceneObject& veil = Panel(outer, "Card", Inset(kRim, kRim), Surfaces().card);
  veil.Get<Image>()->color = kWhite.WithAlpha(kVeil);
  // Pointers pass through the veil to the outer card, which is where a button has to be added.
  veil.Get<Image>()->blocksPointers = false;
  return veil;
}

Button& CardButton(SceneObject& parent, std::string name, std::string caption, const Box& box) {
  SceneObject& card = TintedCard(parent, std::move(name), box);
  Label(card, "Caption", Inset(6, 0), std::move(caption), OnParchment());
  // TintedCard returns the inner card, so the button goes on its parent, the part that takes
  // pointers.
  return card.Parent()->Add<Button>();
}

Button& RoundButton(SceneObject& parent, std::string name, const Box& box, Glyph glyph) {
  return Panel(parent, std::move(name), box, {Medallion(glyph)}).Add<Button>();
}

Button& CloseButton(SceneObject& window) {
  return WithQuietKeys(RoundButton(window, "Close", {{12, 12}, {54, 54}, Anchor::kTopRight}, Glyph::Close),
                       {Key::Escape});
}

Button& WithQuietKeys(Button& button, std::initializer_list<Key> keys) {
  KeyBinding& binding = button.Object().Add<KeyBinding>();
  binding.keys = keys;
  binding.showsHint = false;
  return button;
}

Slider& Bar(SceneObject& parent, std::string name, const Box& box, Color fill) {
  Slider& bar = Group(parent, std::move(name), box).Add<Slider>();
  // The bar only displays a value; the player can't drag it.
  bar.interactable = false;
  bar.skin.fill.color = fill;
  return bar;
}

}  // namespace valley::theme
