/*
 * Checks that a mistake in a content file is reported with file, line and field. ReadCast plays
 * the part of a game reader, and the table runs it over small faulty files, each with the start of
 * the message it must give.
 */
#include "engine/storage/content.h"

#include <gmock/gmock.h>

#include <array>

#include "drive/temporary_folder.h"
#include "engine/storage/files.h"
#include "support/errors.h"

namespace valley {
namespace {

int ReadCast(const Content& root) {
  static constexpr std::array<std::string_view, 2> kTags{"Guard", "Bandit"};
  for (const Content& character : root.List("character")) {
    // The tag is required, while Or gives a default for a field that may be absent. The type of
    // the default also decides what the field may hold. Asking for a field is what makes it known,
    // so helth is refused.
    character["tag"].OneOf(kTags, std::identity());
    character.Or("health", 0);
    character.Or("speed", 0.f);
    character.Or("asleep", false);
    character.Or("post", Vec3());
  }
  return 0;
}

TEST(Content, ErrorsGiveFileLineAndField) {
  const TemporaryFolder folder;
  const auto file = folder.Path() / "cast.toml";
  const auto read = [&] { Content::Read(file, ReadCast); };
  EXPECT_EQ(ErrorOf(read), file.string() + ": the file is missing");

  const std::string guard = "[[character]]\ntag = 'Guard'\n";
  const struct {
    std::string text, error;
  } cases[] = {
      {guard + "health = = 3", ":3: "},
      {"character = 3", ":1: character: expected a list"},
      {"character = [3]", ":1: character[0]: expected a table"},
      {guard + "[[character]]", ":3: character[1]: missing field \"tag\""},
      {"[[character]]\ntag = 'Bandt'", ":2: character[0].tag: unknown name \"Bandt\""},
      {"[[character]]\ntag = 1", ":2: character[0].tag: expected a text"},
      {guard + "helth = 3", ":3: character[0].helth: unknown field"},
      {guard + "health = 1.5", ":3: character[0].health: expected a whole number"},
      {guard + "health = 3000000000", ":3: character[0].health: expected a whole number"},
      {guard + "speed = nan", ":3: character[0].speed: expected a number"},
      {guard + "asleep = 1", ":3: character[0].asleep: expected true or false"},
      {guard + "post = [1, 2]", ":3: character[0].post: expected three numbers"},
      {guard + "post = [1,\n'2', 3]", ":4: character[0].post[1]: expected a number"},
  };
  for (const auto& [text, error] : cases) {
    ReplaceFile(file, text);
    // The start is enough, as the syntax error's wording after the line number is left open.
    EXPECT_THAT(ErrorOf(read), testing::StartsWith(file.string() + error));
  }
  // A whole number is accepted where a float is wanted.
  ReplaceFile(file, guard + "speed = 2\npost = [1, 2.5, 3]");
  EXPECT_NO_THROW(read());
}

}  // namespace
}  // namespace valley
