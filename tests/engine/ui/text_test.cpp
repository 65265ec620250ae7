/*
 * Exercises one text label through its measured size, its verdict on whether it fits, and the
 * quads drawn for it. The tests share a fixture that puts the label in a box 200 wide and 60 high
 * on a canvas. Changes to the words or the style stay in the label, so the order of steps within a
 * test matters: each step starts from what the one before it left.
 */
#include <cstdlib>
#include <fstream>

#include "drive/temporary_folder.h"
#include "support/ui_test.h"

namespace valley {
namespace {

class Texts : public UiTest {
 protected:
  Vec2 SizeOf(const std::string& words) {
    label.text = words;
    return label.PreferredSize();
  }

  Text& label = Put(canvas, "Label", {100, 100}, {200, 60}).Add<Text>("", TextStyle{.size = 24});
};

TEST_F(Texts, WrapThenShrinkThenReportThatTheyRunOver) {
  EXPECT_EQ(SizeOf("One line").y, 30);
  EXPECT_EQ(SizeOf("Two\nlines").y, 60);
  EXPECT_EQ(SizeOf("These words take two lines").y, 60);

  for (const char* words :
       {"Maybe, the Head of the Village knows something about the scroll",
        "Можливо, голова села щось знає про сувій дракона", "Unbreakablewordofgreatlength"}) {
    SCOPED_TRACE(words);
    label.text = words;
    EXPECT_TRUE(label.Fits());
    // The label's own box runs from 100 to 300 across and from 100 to 160 down; one unit is
    // allowed on each side.
    const Rect box{{99, 99}, {301, 161}}, drawn = Quads().at(0).area;
    EXPECT_TRUE(box.Contains(drawn.min)) << testing::PrintToString(drawn);
    EXPECT_TRUE(box.Contains(drawn.max)) << testing::PrintToString(drawn);
  }
  label.text = std::string(400, 'm');
  EXPECT_FALSE(label.Fits());
  label.text = "These words take two lines";
  // With the least size equal to the size and wrapping off, the label can neither shrink nor break
  // the line.
  label.style = {.size = 24, .wrap = false, .minSize = 24};
  EXPECT_FALSE(label.Fits());
}

TEST_F(Texts, AreAligned) {
  label.text = "Gold";
  label.style.align = Align::TopLeft;
  const Rect first = Quads().at(0).area;
  EXPECT_THAT(first.min, IsNear(Vec2(100, 105), 3));
  label.style.align = Align::BottomRight;
  EXPECT_NEAR(Quads().at(0).area.max.x, 300, 2);
  EXPECT_EQ(Quads().at(0).area.min.y, first.min.y + 30);
}

TEST_F(Texts, AreKernedAndHaveCyrillicAndLiningFigures) {
  label.style = {.size = 50, .wrap = false, .minSize = 50};
  // Both strings hold three of each letter, so without kerning they would be equally wide.
  EXPECT_LT(SizeOf("AVAVAV").x, SizeOf("AAAVVV").x - 5);
  EXPECT_GT(SizeOf("ЖЩЮ").x, SizeOf("???").x * 1.5f);
  const auto height = [&](const char* words) {
    label.text = words;
    return Quads().at(0).area.Size().y;
  };
  EXPECT_GT(height("0"), height("o") * 1.25f);
}

TEST_F(Texts, SurviveBrokenUtf8) {
  // In order: bytes UTF-8 never uses, a sequence cut off at the end, one broken by a letter, a
  // lone continuation byte, a code point beyond the last, and an overlong zero.
  for (const char* bytes : {"\xff\xfe", "ab\xd0", "\xe2\x82z", "\x80", "\xf7\xbf\xbf\xbf", "\xc0\x80x"}) {
    label.text = bytes;
    EXPECT_EQ(Quads().size(), 1);
  }
}

TEST_F(Texts, AreRenderedOncePerChangeAndPixelForPixel) {
  label.text = "Health:100";
  const BitmapRef first = Quads().at(0).bitmap;
  label.text = "Health:100";
  label.style.color = kBlack;
  label.Object().SetLocalPosition({33.3f, -71.7f, 0});
  EXPECT_EQ(Quads().at(0).bitmap, first);

  engine.GetDisplay().size = {1920, 1080};
  const DrawList::Quad larger = Quads().at(0);
  EXPECT_NEAR(larger.bitmap->size.x, first->size.x * 1.5, 3);
  EXPECT_EQ(larger.area.Size(), Vec2(larger.bitmap->size));
  EXPECT_EQ(larger.area.min, glm::round(larger.area.min));
  // Drawing again must let go of the old bitmap, leaving the test as its only holder.
  Quads();
  EXPECT_EQ(first.use_count(), 1);
}

TEST_F(Texts, AMissingOrDamagedFontIsNamed) {
  const TemporaryFolder folder;
  const std::string file = folder.Path() / "Vollkorn-Regular.ttf";
  const auto load = [&] { GetUi().LoadFonts(); };
  setenv("VALLEY_FONTS", folder.Path().c_str(), true);
  EXPECT_THAT(load, testing::ThrowsMessage<Error>(testing::HasSubstr("cannot read the font " + file)));
  std::ofstream(file) << "not a font";
  EXPECT_THAT(load, testing::ThrowsMessage<Error>(testing::HasSubstr(file + " is damaged")));
  unsetenv("VALLEY_FONTS");
}

}  // namespace
}  // namespace valley
