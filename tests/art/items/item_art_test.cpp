/*
 * Builds the whole item table once and checks that each entry has a mesh of some size and a well
 * filled icon shared with no other entry.
 */
#include "art/items/item_art.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace valley::art {
namespace {

TEST(ItemArt, EveryItemCanBeAimedAtAndHasAnIconOfItsOwn) {
  const ItemArtByKey items = MakeItemArt();
  ASSERT_EQ(items.size(), 64u);
  for (const auto& [key, item] : items) {
    SCOPED_TRACE(key);
    ASSERT_TRUE(item.mesh);
    ASSERT_TRUE(item.icon);
    const Vec3 size = item.mesh->ComputeBounds().Size();
    EXPECT_GE(std::max({size.x, size.y, size.z}), 0.149f);

    const std::vector<Rgba8>& pixels = item.icon->pixels;
    // Over a fiftieth of the pixels must be fully opaque: at least 82 of 4096.
    EXPECT_GT(std::ranges::count(pixels, 255, &Rgba8::a), std::ssize(pixels) / 50);
    // The count includes the item itself, hence 1.
    EXPECT_EQ(
        std::ranges::count_if(items, [&](const auto& other) { return other.second.icon->pixels == pixels; }),
        1);
  }
}

}  // namespace
}  // namespace valley::art
