// Draws the game's art on contact sheets, to be judged by eye.
#include <fmt/core.h>

#include <map>
#include <vector>

#include "engine/base/error.h"
#include "engine/storage/png.h"
#include "gallery.h"

namespace valley {
namespace {

// The description is a view, not a copy, as is the key in the map: both need text that lasts as
// long as the program, such as a literal.
struct Entry {
  std::string_view description;
  Exhibit::Painter painter;
};

// Exhibits are constructed before main, in an order across source files that is not fixed. A
// static inside the function exists from the first call on, whichever exhibit comes first.
std::map<std::string_view, Entry>& Exhibits() {
  static std::map<std::string_view, Entry> exhibits;
  return exhibits;
}

// Takes the arguments without the program's name. With fewer than two it lists the exhibits and
// returns normally, so the exit status is 0.
void Run(const std::vector<std::string>& arguments) {
  if (arguments.size() < 2) {
    fmt::print("usage: valley-gallery EXHIBIT FILE.png [ARGUMENT...]\n");
    for (const auto& [name, entry] : Exhibits()) fmt::print("  {:<12} {}\n", name, entry.description);
    return;
  }
  const auto exhibit = Exhibits().find(arguments[0]);
  if (exhibit == Exhibits().end()) throw Error("there is no exhibit named \"{}\"", arguments[0]);
  WritePng(arguments[1], exhibit->second.painter(std::span(arguments).subspan(2)));
}

}  // namespace

// A second exhibit of the same name replaces the first without a word.
Exhibit::Exhibit(std::string_view name, std::string_view description, Painter painter) {
  Exhibits()[name] = {description, std::move(painter)};
}

// The first picture sets the cell, and that many pixels are read from each of the others, so none
// may be smaller. The number of rows is rounded up: 5 pictures in 2 columns take (5 + 1) / 2 = 3.
Bitmap ContactSheet(std::span<const Bitmap> pictures, int columns, Color ground) {
  if (pictures.empty()) throw Error("there is nothing to show");
  const PixelSize cell = pictures.front().size;
  const int count = static_cast<int>(pictures.size());
  Bitmap sheet(cell * PixelSize(columns, (count + columns - 1) / columns), ground);
  for (int i = 0; i < count; ++i) {
    const PixelSize corner = cell * PixelSize(i % columns, i / columns);
    for (int y = 0; y < cell.y; ++y) {
      for (int x = 0; x < cell.x; ++x) {
        const Color pixel = pictures[i].At(x, y).ToColor();
        sheet.At(corner.x + x, corner.y + y) = Rgba8::From(Mix(ground, pixel.WithAlpha(1), pixel.a));
      }
    }
  }
  return sheet;
}

}  // namespace valley

int main(int count, char** arguments) {
  try {
    valley::Run({arguments + 1, arguments + count});
    return 0;
  } catch (const std::exception& error) {
    valley::Complain(error.what());
    return 1;
  }
}
