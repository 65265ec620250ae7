#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "engine/render/draw_list.h"
#include "engine/ui/placement.h"
#include "engine/ui/typesetting.h"

namespace valley {

// Turns patches and text in canvas units into clipped quads on whole pixels. The bitmaps that it makes are
// kept for as long as every picture asks for them again.
class Painter {
 public:
  // How the widget that is being painted answers the pointer.
  struct Feedback {
    Color tint;
    bool glows = false;
  };

  // A sprite's shape in white, to lay light over it, and its own colour on the whole.
  struct Silhouette {
    BitmapRef shape;
    Color color;
  };

  // Loaded on first use.
  Typeface& GetTypeface();

  void BeginPicture(float pixelsPerUnit);
  void Paint(const Placement& placement, const Feedback& feedback);
  DrawList EndPicture();

  void Fill(const Patch& patch, const Rect& area, const Rect& uv = kWholeBitmap);
  // Shows no more of the patch than falls within `part`.
  void FillPart(const Patch& patch, const Rect& area, const Rect& part);
  void DownArrow(const Rect& area, Color color);
  void Write(std::string_view text, const TextStyle& style, const Rect& area);
  Vec2 Measure(std::string_view text, const TextStyle& style);

 private:
  static constexpr Rect kWholeBitmap{{0, 0}, {1, 1}};

  // Holds what was asked for in this picture and the one before.
  template <class Key, class Value>
  class Recent {
   public:
    const Value& Get(const auto& key, const auto& make) {
      if (const auto found = current_.find(key); found != current_.end()) return found->second;
      const auto old = previous_.find(key);
      if (old != previous_.end()) return current_.insert(previous_.extract(old)).position->second;
      return current_.emplace(key, make()).first->second;
    }
    void Age() { previous_ = std::exchange(current_, {}); }

   private:
    std::map<Key, Value, std::less<>> current_, previous_;
  };

  struct Lettering {
    Vec2 extent;
    TextPicture letters, backing;
  };
  // The text, the scale, the box, and all of the style but its colour.
  template <class String>
  using TextKey = std::tuple<String, float, float, float, float, float, Align, bool, bool, TextEffect>;

  const Lettering& Letter(std::string_view text, const TextStyle& style, Vec2 box);
  Rect ToPixels(const Rect& area) const;
  void FillShape(const Patch& patch, const Rect& pixels);
  void AddRounded(const Rect& pixels, float radius, int rimWidth, Color color);
  void AddSliced(const BitmapRef& bitmap, const Rect& pixels, float border, float bitmapBorder, Color color);
  void AddQuad(const BitmapRef& bitmap, const Rect& pixels, const Rect& uv, Color color);

  std::optional<Typeface> typeface_;
  Recent<TextKey<std::string>, Lettering> letterings_;
  Recent<std::pair<int, int>, BitmapRef> discs_;
  Recent<std::pair<int, int>, BitmapRef> arrows_;
  Recent<BitmapRef, Silhouette> silhouettes_;
  float pixelsPerUnit_ = 1;
  Rect clip_;
  Feedback feedback_;
  DrawList list_;
};

}  // namespace valley
