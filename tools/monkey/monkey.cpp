/*
 * Plays the game with random moves through a Driver. Play loops over three steps until the frames
 * are used up: the lookout judges what Sight reports, MakeAMove picks a move to suit the situation
 * that Look finds, and onStep tells the caller. An Error in a move is counted as a refusal and
 * play goes on, while a GameFault ends the run. The choices come from one random stream, so
 * adding, dropping or reordering a draw changes what a seed plays.
 */
#include "monkey/monkey.h"

#include <numbers>

#include "drive/game_commands.h"
#include "drive/steering.h"
#include "engine/ui/survey.h"
#include "game/core/save_load.h"
#include "game/player/player_controller.h"
#include "names/scenes.h"
#include "names/tags.h"

namespace valley {
namespace {

// He would rather play on than leave, so these are pressed a tenth as often as the rest.
constexpr std::string_view kLeavings[] = {"Main menu", "Quit"};
// His choices draw on a stream apart from the game's, which takes the seed as it is.
constexpr uint64_t kOwnStream = 0x6d6f6e6b6579;
constexpr float kLongestPause = 1.2f, kWalkRange = 25, kSightRange = 30;  // seconds, metres

// A direction of even chance all round, with a length between the two bounds.
Vec2 AnyDirection(Random& random, float least, float most) {
  const float angle = random.Real(0, 2 * std::numbers::pi_v<float>);
  return Vec2(std::cos(angle), std::sin(angle)) * random.Real(least, most);
}

// The sticks are held, not tapped.
bool Tappable(const ShownWidget& widget) { return Reachable(widget) && !widget.object->Get<Joystick>(); }

// Widgets are known by their caption here, so a change of these captions in the game would make
// leaving as likely as anything else.
float Appeal(const ShownWidget& widget) { return std::ranges::count(kLeavings, widget.caption) ? 0.1f : 1; }

// Names, places and numbers become "_", so that alike reasons read alike: "_ is out of sight".
std::string WithoutParticulars(std::string_view why) {
  std::string general;
  for (size_t i = 0; i < why.size(); ++i) {
    // Quoted and bracketed text goes as a whole, up to its closing sign or, lacking one, to the
    // end. The text '"Wolf" is 3.5 m away' becomes "_ is _ m away".
    const char ends = why[i] == '"' ? '"' : why[i] == '(' ? ')' : 0;
    if (ends) {
      i = std::min(why.find(ends, i + 1), why.size());
    } else if (std::isdigit(static_cast<unsigned char>(why[i]))) {
      while (i + 1 < why.size() &&
             (std::isdigit(static_cast<unsigned char>(why[i + 1])) || why[i + 1] == '.'))
        ++i;
    } else {
      general += why[i];
      continue;
    }
    general += '_';
  }
  return general;
}

bool Alive(const PlayerController& player) { return player.currentHealth > 0 && !player.IsDead(); }

}  // namespace

// The temporary folder is made only if no data folder is given. Whichever it is serves each
// launch, so a relaunched game finds the same folder again.
Monkey::Monkey(const MonkeyOptions& options)
    : options_(options),
      random_(options.seed ^ kOwnStream),
      dataFolder_(options.dataFolder.empty() ? temporaryFolder_.emplace().Path() : options.dataFolder) {}

Monkey::~Monkey() = default;

// Counts across launches, adding the frames of the running engine to those of the earlier ones.
uint64_t Monkey::Played() const {
  return playedBefore_ + (driver_ ? driver_->GetEngine().GetTime().Frame() : 0);
}

// Returns what went wrong, or nothing once the frames are played. The limit is checked between
// moves, so the last move may run past it.
std::optional<std::string> Monkey::Play() {
  try {
    if (!driver_) Launch();
    while (Played() < options_.frames) {
      if (auto stuck = lookout_.Watch(Sight())) return stuck;
      MakeAMove();
      if (onStep) onStep();
      // The player quit: he starts the game again.
      if (driver_->GetEngine().IsQuitting()) Launch();
    }
  } catch (const GameFault& fault) {
    return fmt::format("a fault of the game: {}", fault.what());
  }
  return std::nullopt;
}

void Monkey::Launch() {
  // Must come before the reset: Played reads the frame from the driver, and without this sum the
  // count would fall back at each launch, which the lookout's unsigned subtraction cannot bear.
  playedBefore_ = Played();
  // Ends the old game before the new one is constructed; the assignment alone would have both
  // alive on one data folder for a while.
  driver_.reset();
  driver_ = std::make_unique<Driver>(DriverOptions{
      .dataFolder = dataFolder_, .seed = options_.seed + tally_.launches, .start = options_.start});
  ++tally_.launches;
  moveStick_ = Vec2(0);
}

// Loading comes first, whatever the scene is called. Free promises a living player, on which the
// moves that ask the scene for its PlayerController depend. A dead or missing player counts as
// Window, where tapping is nearly all he does.
Monkey::Situation Monkey::Look() const {
  const Scene& scene = driver_->GetScene();
  if (driver_->GetEngine().IsLoadingScene()) return Situation::Loading;
  if (scene.Name() == scene_name::kLogo) return Situation::Logo;
  if (scene.Name() != scene_name::kMain) return Situation::Menu;
  const auto player = scene.FindFirst<PlayerController>();
  const bool windowShown = std::ranges::any_of(scene.FindAll<FreesMouse>(),
                                               [](const auto& window) { return IsShown(window->Object()); });
  return windowShown || !player || !Alive(*player) ? Situation::Window : Situation::Free;
}

Observation Monkey::Sight() const {
  const Scene& scene = driver_->GetScene();
  Observation sighting{.frame = Played(),
                       .scene = scene.Name(),
                       .loading = driver_->GetEngine().IsLoadingScene(),
                       .timeScale = driver_->GetEngine().GetTime().scale};
  for (const ShownWidget& widget : ListShownWidgets(scene, InputMode::Touch))
    sighting.ways += Reachable(widget);
  for (const auto& window : scene.FindAll<FreesMouse>()) {
    if (IsShown(window->Object())) sighting.windows.push_back(window->Object().Name());
  }
  // A player who stands still by choice must not look stuck, so he is a walker only while the
  // stick is on screen and he is pushing it.
  const bool pushing = moveStick_ != Vec2(0) && FindShownStick(scene, StickRole::Move);
  if (Look() == Situation::Free && pushing && sighting.timeScale > 0)
    sighting.walker = scene.The<PlayerController>().Position();
  return sighting;
}

void Monkey::MakeAMove() {
  // Weights count within their own row and need not add up to 100. A new Situation needs a row
  // here, as at() throws without one.
  static const std::map<Situation, std::vector<Move>> kMoves = {
      {Situation::Logo, {{3, &Monkey::BeginAnyGame}, {1, &Monkey::Linger}}},
      {Situation::Loading, {{1, &Monkey::Linger}}},
      {Situation::Menu, {{60, &Monkey::TapAnything}, {25, &Monkey::BeginAnyGame}, {15, &Monkey::LoadAny}}},
      {Situation::Window, {{95, &Monkey::TapAnything}, {3, &Monkey::LoadAny}, {2, &Monkey::Linger}}},
      {Situation::Free,
       {{300, &Monkey::TapAnything},
        {200, &Monkey::PushMoveStick},
        {120, &Monkey::PushLookStick},
        {60, &Monkey::WalkSomewhere},
        {80, &Monkey::GoUpToSomething},
        {60, &Monkey::AimAtSomething},
        {10, &Monkey::Save},
        {10, &Monkey::LoadAny},
        {1, &Monkey::LeaveForTheMenu},
        {50, &Monkey::Linger}}},
  };
  const std::vector<Move>& moves = kMoves.at(Look());
  int total = 0;
  for (const Move& move : moves) total += move.weight;
  // Weights are taken off the roll until nothing is left. In a window the total is 100, and a roll
  // of 97 leaves 2 after TapAnything and -1 after LoadAny, which is chosen.
  int roll = random_.Int(1, total);
  const Move* chosen = &moves.front();
  for (const Move& move : moves) {
    chosen = &move;
    roll -= move.weight;
    if (roll <= 0) break;
  }
  try {
    (this->*chosen->make)();
    // Skipped when the move is refused, as the exception leaves the block first.
    driver_->Wait(random_.Real(0, kLongestPause));
  } catch (const GameFault&) {
    // Passed on to Play, which ends the run; the handler below would count it as a mere refusal.
    throw;
  } catch (const Error& error) {
    Refused(error);
  }
}

void Monkey::Tell(const std::string& move) {
  if (onMove) onMove(move);
}

// Counted by the reason without its particulars.
void Monkey::Refused(const Error& error) {
  ++tally_.refusals[WithoutParticulars(error.what())];
  if (onRefusal) onRefusal(error.what());
}

bool Monkey::Clickable(std::string_view name) const {
  return std::ranges::any_of(
      ListShownWidgets(driver_->GetScene(), InputMode::Touch),
      [&](const ShownWidget& widget) { return widget.clickable && widget.object->Name() == name; });
}

// The remembered stick is cleared along with the real one. Otherwise Sight would go on reporting a
// walker, and the lookout would find him stuck though he pushes nothing.
void Monkey::LetGoOfTheSticks() {
  moveStick_ = Vec2(0);
  driver_->Stick(StickRole::Move, Vec2(0));
  driver_->Stick(StickRole::Look, Vec2(0));
}

// Someone or something in sight, to be dealt with by the thumbs alone.
std::optional<std::string> Monkey::ChooseSomething(std::string_view doing) {
  const Scene& scene = driver_->GetScene();
  const Vec3 here = scene.The<PlayerController>().Position();
  std::vector<std::string> names;
  for (const Tag tag : tag::kInWorld) {
    if (tag == tag::kSolid) continue;  // walls and rocks
    // Gathers names and not objects, so a name that several things in range share is drawn more
    // often.
    for (const ObjectHandle& thing : scene.FindTagged(tag)) {
      if (Distance(thing->Position(), here) < kSightRange) names.push_back(thing->Name());
    }
  }
  // With nothing near there is no move to tell, and the sticks stay as they are.
  if (names.empty()) return std::nullopt;
  const std::string& name = random_.Pick(names);
  Tell(fmt::format("{} \"{}\"", doing, name));
  LetGoOfTheSticks();
  return name;
}

// What lists hold out of view counts together as one more thing to press: he would scroll before he tapped
// any of it, and hundreds of slots would otherwise all but hide the rest of a window from him.
const ShownWidget& Monkey::PickWidget(const std::vector<ShownWidget>& widgets) {
  const auto scrolledOut = static_cast<float>(std::ranges::count_if(widgets, &ShownWidget::scrolledOut));
  const auto appeal = [&](const ShownWidget& widget) {
    // With 4 widgets scrolled out, each counts a quarter of its appeal. The division happens only
    // for such a widget, so the count is at least 1.
    return Appeal(widget) / (widget.scrolledOut ? scrolledOut : 1);
  };
  float total = 0;
  for (const ShownWidget& widget : widgets) total += appeal(widget);
  float roll = random_.Real(0, total);
  for (const ShownWidget& widget : widgets) {
    roll -= appeal(widget);
    if (roll <= 0) return widget;
  }
  // Rounding may leave a tiny rest of the roll after the last widget. The list must not be empty,
  // which TapAnything sees to.
  return widgets.back();
}

void Monkey::Linger() {
  Tell("waiting");
  driver_->Wait(random_.Real(1, 5));
}

void Monkey::TapAnything() {
  std::vector<ShownWidget> widgets = ListShownWidgets(driver_->GetScene(), InputMode::Touch);
  std::erase_if(widgets, [](const ShownWidget& widget) { return !Tappable(widget); });
  // Nothing to tap is not an error: the pause after the move lets time pass, and the lookout
  // notices if it lasts.
  if (widgets.empty()) return;
  const ShownWidget& widget = PickWidget(widgets);
  Tell(fmt::format("tapping \"{}\"", widget.caption.empty() ? widget.object->Name() : widget.caption));
  driver_->Tap(*widget.object, widget.caption);
}

void Monkey::PushMoveStick() {
  if (!FindShownStick(driver_->GetScene(), StickRole::Move)) return;
  // One push in about seven lets go of the stick. Otherwise it stays pushed through the moves that
  // follow, until one of them changes it or releases the sticks.
  const Vec2 direction = random_.Chance(0.15f) ? Vec2(0) : AnyDirection(random_, 0.3f, 1);
  Tell(fmt::format("pushing the move stick ({:.2f}, {:.2f})", direction.x, direction.y));
  driver_->Stick(StickRole::Move, direction);
  moveStick_ = direction;
}

void Monkey::PushLookStick() {
  if (!FindShownStick(driver_->GetScene(), StickRole::Look)) return;
  const Vec2 direction = random_.Chance(0.4f) ? Vec2(0) : AnyDirection(random_, 0.1f, 0.6f);
  Tell(fmt::format("pushing the look stick ({:.2f}, {:.2f})", direction.x, direction.y));
  driver_->Stick(StickRole::Look, direction);
}

void Monkey::WalkSomewhere() {
  const Vec3 here = driver_->GetScene().The<PlayerController>().Position();
  // On the ground plane, so the y of this point is world z.
  const Vec2 there = Vec2(here.x, here.z) + AnyDirection(random_, 2, kWalkRange);
  Tell(fmt::format("walking to ({:.1f}, {:.1f})", there.x, there.y));
  LetGoOfTheSticks();
  WalkTo(*driver_, there);
}

void Monkey::GoUpToSomething() {
  const auto thing = ChooseSomething("going up to");
  if (!thing) return;
  // An Error from walking or aiming leaves the whole move, so the button is pressed only after
  // both have succeeded.
  WalkUpTo(*driver_, *thing);
  AimAt(*driver_, *thing);
  if (Clickable("ActionButton") && random_.Chance(0.7f)) Press(*driver_, "action");
}

void Monkey::AimAtSomething() {
  if (const auto thing = ChooseSomething("aiming at")) AimAt(*driver_, *thing);
}

void Monkey::Save() {
  if (!Clickable("PauseButton")) return;
  Tell("saving");
  SaveGame(*driver_);
  // Counted after the call, so a refused save appears among the refusals alone; loads and games
  // are counted the same way.
  ++tally_.saves;
}

void Monkey::LoadAny() {
  const std::vector<int> slots = driver_->GetEngine().Shared<SaveLoad>().listOfSave;
  // Before the first save there is nothing to load, and the move passes without being told.
  if (slots.empty()) return;
  const int slot = random_.Pick(slots);
  Tell(fmt::format("loading save {}", slot));
  LetGoOfTheSticks();
  LoadGame(*driver_, slot);
  ++tally_.loads;
}

void Monkey::BeginAnyGame() {
  const std::string heroClass =
      tally_.games == 0 && !options_.firstClass.empty() ? options_.firstClass : random_.Pick(kHeroClasses);
  Tell(fmt::format("beginning a new game as a {}", heroClass));
  LetGoOfTheSticks();
  NewGame(*driver_, heroClass);
  ++tally_.games;
}

void Monkey::LeaveForTheMenu() {
  if (!Clickable("PauseButton")) return;
  Tell("leaving for the menu");
  LetGoOfTheSticks();
  // The menu's button is looked for after the pause is pressed, so the order matters; if either
  // step is refused, MakeAMove counts it and play goes on from there.
  Press(*driver_, "pause");
  driver_->Click("Main menu");
}

}  // namespace valley
