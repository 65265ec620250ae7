/*
 * Renders props as icons, either those wished for or one of each kind, and prints how many
 * triangles each level of detail has. PaintProps turns a wish into a model through MakeProp and
 * fits the cells to a sheet of fixed width.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "art/props/catalogue.h"
#include "engine/base/error.h"
#include "engine/render/icon.h"
#include "gallery.h"

namespace valley {
namespace {

// `wish` is a kind, or a kind and a variant as in "barrel:2".
art::Prop MakeProp(const std::string& wish) {
  // "barrel:2" gives variant 2. Without a colon, or without a number after it, the variant is 0,
  // and substr with npos keeps the whole wish.
  const size_t colon = wish.find(':');
  const int variant = colon == std::string::npos ? 0 : std::abs(std::atoi(&wish[colon + 1]));
  for (const art::PropKind& kind : art::AllPropKinds()) {
    if (kind.name == wish.substr(0, colon)) return kind.make(variant);
  }
  throw Error("there is no prop called {}", wish);
}

Bitmap PaintProps(Exhibit::Arguments arguments) {
  constexpr int kSheetWidth = 1800;
  std::vector<std::string> wishes(arguments.begin(), arguments.end());
  if (wishes.empty()) {
    for (const art::PropKind& kind : art::AllPropKinds()) wishes.emplace_back(kind.name);
  }
  // Half as many columns again as rows, roughly: 24 props give a root of 36, so 6 columns of 300
  // pixels and 4 rows.
  const int columns = static_cast<int>(std::ceil(std::sqrt(wishes.size() * 1.5)));
  const IconView view{.turn = FromEuler({-18, 0, 0}) * Yaw(150), .size = PixelSize(kSheetWidth / columns)};
  std::vector<Bitmap> pictures;
  for (const std::string& wish : wishes) {
    const Model model = MakeProp(wish).model;
    // A prop without a mesh has no icon. If that leaves no picture at all, ContactSheet throws.
    if (!model.Finest()) continue;
    pictures.push_back(RenderIcon(*model.Finest(), view));
    std::printf("%s:", wish.c_str());
    for (const Model::Level& level : model.levels) std::printf(" %zu", level.mesh->indices.size() / 3);
    std::printf(" triangles\n");
  }
  return ContactSheet(pictures, columns, Color::Hex(0x8fa6b2));
}

const Exhibit kProps("props", "[KIND[:VARIANT]...] props, and their triangles at each distance", PaintProps);

}  // namespace
}  // namespace valley
