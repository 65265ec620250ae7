#include "engine/ui/desktop.h"

#include <array>

#include "engine/ui/painter.h"

namespace valley {
namespace {

constexpr int kHintPart = Placement::kWhole + 1;
constexpr float kCapPadding = 6;

}  // namespace

std::string KeyCaption(Key key) {
  constexpr std::string_view kCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890";
  constexpr std::array kNames{"Up",  "Down",  "Left", "Right", "Space", "Enter", "Tab",
                              "Esc", "Shift", "Ctrl", "LMB",   "RMB",   "MMB"};
  static_assert(kCharacters.size() + kNames.size() == static_cast<size_t>(Key::Count));
  const auto index = static_cast<size_t>(key);
  return index < kCharacters.size() ? std::string(1, kCharacters[index])
                                    : kNames.at(index - kCharacters.size());
}

void KeyBinding::PlaceOverChildren(const Placement& own, std::vector<Placement>& placements) const {
  if (showsHint && !keys.empty() && own.mode == InputMode::Desktop)
    placements.push_back(own.Part(kHintPart, own.area));
}

void KeyBinding::Paint(Painter& painter, const Placement& placement) const {
  if (placement.part != kHintPart) return;
  const std::string caption = KeyCaption(keys.front());
  const Vec2 letters = painter.Measure(caption, hintStyle);
  const float height = letters.y + kCapPadding / 2;
  const Rect cap =
      Around(PointOf(placement.area, hintAt.min), {std::max(letters.x + 2 * kCapPadding, height), height});
  painter.Fill(hintCap, cap);
  painter.Write(caption, hintStyle, cap);
}

}  // namespace valley
