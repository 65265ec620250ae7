#include "engine/ui/dropdown.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/painter.h"

namespace valley {
namespace {

// The parts in front of everything. The options follow the last of them.
enum Part { kBackdrop = Placement::kWhole + 1, kList, kFirstOption };

constexpr float kMargin = 14;
constexpr float kGap = 4;
constexpr Vec2 kArrowSize{14, 8};

}  // namespace

Dropdown::Dropdown(std::vector<std::string> options, int chosen)
    : ValueControl(0), options_(std::move(options)) {
  if (options_.empty()) throw Error("a dropdown needs at least one option");
  SetValue(chosen);
}

void Dropdown::SetValue(int index) { Change(std::clamp(index, 0, static_cast<int>(options_.size()) - 1)); }

std::string Dropdown::Caption(const Placement& placement) const {
  if (placement.part >= kFirstOption) return options_[placement.part - kFirstOption];
  return placement.part == Placement::kWhole ? options_[Value()] : "";
}

void Dropdown::Paint(Painter& painter, const Placement& placement) const {
  const Rect& area = placement.area;
  Rect label = Inset(area, {kMargin, 0});
  if (placement.part == Placement::kWhole) {
    painter.Fill(skin.box, area);
    painter.DownArrow(Around({label.max.x - kArrowSize.x / 2, area.Center().y}, kArrowSize),
                      skin.label.color);
    label.max.x -= kArrowSize.x + kGap;
  }
  if (placement.part == kList) painter.Fill(skin.list, area);
  if (placement.part == kFirstOption + Value()) painter.Fill(skin.chosen, Inset(area, Vec2(kGap)));
  painter.Write(Caption(placement), skin.label, label);
}

// Below the box, or above it where the window ends too soon.
Rect Dropdown::ListArea(const Rect& box) const {
  const float height = box.Size().y * static_cast<float>(options_.size());
  const bool fitsBelow = box.max.y + kGap + height <= CanvasSize(GetEngine().GetDisplay().size).y;
  const float top = fitsBelow ? box.max.y + kGap : std::max(box.min.y - kGap - height, 0.f);
  return {{box.min.x, top}, {box.max.x, top + height}};
}

void Dropdown::PlaceOverAll(const Placement& own, std::vector<Placement>& placements) const {
  if (!unfolded_.value || !interactable) return;
  const Rect window{Vec2(0), CanvasSize(GetEngine().GetDisplay().size)};
  const auto place = [&](int part, const Rect& area) {
    placements.emplace_back(own.Part(part, area)).clip = window;
  };
  const Rect list = ListArea(own.area);
  place(kBackdrop, window);
  place(kList, list);
  Rect row{list.min, list.min + own.area.Size()};
  for (int option = 0; option < std::ssize(options_); ++option) {
    place(kFirstOption + option, row);
    row = Shifted(row, {0, row.Size().y});
  }
}

void Dropdown::OnTap(const Placement& placement) {
  BecomeSelected();
  unfolded_.value = placement.part == Placement::kWhole;
  if (placement.part >= kFirstOption) SetValue(placement.part - kFirstOption);
}

}  // namespace valley
