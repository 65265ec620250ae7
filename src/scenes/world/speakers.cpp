/*
 * Gives lines to everyone and everything that speaks, from the files in the speakers folder. An
 * entry with a crowd makes a new object to hold shared lines, one with a book makes a book to
 * read, and any other must name an object already in the scene, so the cast comes first. One
 * SpeakerMaker handles all the files, and at the end the crowds that must exist are checked.
 */
#include <algorithm>

#include "art/items/writings.h"
#include "engine/base/error.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/dialogue/dialogue.h"
#include "game/dialogue/dialogue_manager.h"
#include "game/dialogue/line_slots.h"
#include "names/objects.h"
#include "names/tags.h"
#include "scenes/valley/spot.h"
#include "scenes/world/world.h"

namespace valley {
namespace {

constexpr float kBookSeenUpTo = 40;
// Larger than a book, to be easy to aim at.
constexpr Vec3 kBookReach{0.45f, 0.2f, 0.45f};

std::vector<std::filesystem::path> SpeakerFiles() {
  std::vector<std::filesystem::path> files;
  // With an error code, a folder that cannot be opened gives an empty range instead of an
  // exception, and the check below reports it.
  std::error_code unreadable;
  const std::filesystem::path folder = ContentFolder() / "speakers";
  for (const auto& file : std::filesystem::directory_iterator(folder, unreadable)) {
    if (file.path().extension() == ".toml") files.push_back(file.path());
  }
  if (files.empty()) throw Error("{}: there are no speakers", folder.string());
  // A directory is listed in no certain order. Sorting keeps the numbering of history books the
  // same everywhere.
  std::ranges::sort(files);
  return files;
}

class SpeakerMaker {
 public:
  SpeakerMaker(Scene& scene, const Assets& assets) : scene_(scene), assets_(assets) {}

  void Add(const std::string& name, const Content& entry) {
    SceneObject& object = ObjectFor(name, entry);
    // This stops two entries from giving lines to the same existing object.
    if (object.Get<Dialogue>()) entry.Fail("this object has lines already");
    Dialogue& speaker = object.Add<Dialogue>();
    speaker.personName = entry["name"].As<std::string>();
    if (entry.Has("crowd")) speaker.personTag = ReadTag(entry["crowd"]);

    const std::vector<Content> lines = entry["lines"].Elements();
    // Only the lines in content count here, not the empty ones put in below.
    const size_t needed = DialogueManager::LinesNeeded(speaker.personName);
    if (lines.size() < needed) entry["lines"].Fail(fmt::format("too few: there must be at least {}", needed));
    // Slots kept for the story are filled with empty sentences, and the written lines move past
    // them. If slots 1 and 2 are kept, the first three lines land in slots 0, 3 and 4.
    for (const Content& line : lines) {
      while (IsKeptForStory(name, speaker.sentences.size())) speaker.sentences.emplace_back();
      speaker.sentences.push_back(line.As<std::string>());
      // An empty line would look just like a slot kept for the story.
      if (speaker.sentences.back().empty()) line.Fail("a line cannot be empty");
    }
  }

 private:
  SceneObject& ObjectFor(const std::string& name, const Content& entry) {
    if (entry.Has("crowd")) return scene_.Create(name);
    if (entry.Has("book")) return CreateBook(name, entry);
    // Someone who starts inactive still needs his lines.
    const ObjectHandle object = scene_.FindIncludingInactive(name);
    if (!object) entry.Fail("there is no such object");
    return *object;
  }

  SceneObject& CreateBook(const std::string& name, const Content& entry) {
    const Transform place = ReadPlace(entry, scene_, assets_);
    SceneObject& book = scene_.Create(name, place.position, place.rotation);
    book.SetActive(entry.Or("active", true));
    book.SetTag(tag::kBook);
    book.Add<MeshRenderer>(Model(Binding(entry["book"]), kBookSeenUpTo));
    // Raised by half its height, 0.1, so the box rests on the book's origin.
    book.Add<BoxCollider>(kBookReach, kUp * (kBookReach.y / 2));
    return book;
  }

  MeshRef Binding(const Content& kind) {
    const auto name = kind.As<std::string>();
    if (name == "diary") return art::DiaryMesh();
    if (name == "strange") return art::StrangeBookMesh();
    // The first history book gets volume 0, the next 1, counted across all files.
    if (name == "history") return art::HistoryBookMesh(volumes_++);
    kind.Fail("unknown name \"" + name + "\"");
  }

  Scene& scene_;
  const Assets& assets_;
  int volumes_ = 0;
};

}  // namespace

void AddSpeakers(Scene& scene, const Assets& assets) {
  SpeakerMaker maker(scene, assets);
  for (const std::filesystem::path& path : SpeakerFiles()) {
    Content::Read(path, [&](const Content& file) {
      for (const auto& [name, entry] : file.Fields()) maker.Add(name, entry);
    });
  }
  using namespace object_name;
  // A missing crowd is reported at loading, not when somebody first wants to speak.
  for (const auto pool :
       {kSimplePeopleDialogs, kGuardDialogs, kRepublicanDialogs, kRoyalistDialogs, kBanditDialogs}) {
    if (!scene.Find<Dialogue>(pool)) throw Error("content/speakers: missing crowd \"{}\"", pool);
  }
}

}  // namespace valley
