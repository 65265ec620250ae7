#pragma once

#include <array>
#include <coroutine>
#include <cstdint>
#include <cstring>
#include <list>
#include <map>
#include <optional>
#include <utility>

namespace valley {

class Script;
class Time;

// What a routine can wait for: `co_await Seconds(3)` of game time, or `co_await NextFrame()`, which comes
// even while game time stands still.
struct Wait {
  enum class Clock { GameTime, Frames } clock;
  double amount;
};
constexpr Wait Seconds(float seconds) { return {Wait::Clock::GameTime, seconds}; }
constexpr Wait NextFrame() { return {Wait::Clock::Frames, 1}; }

// The return type of a script's member function that waits. It does nothing until Script::StartRoutine runs
// it. Take arguments by value: the caller's are gone after the first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Wait wait{};

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always await_transform(Wait next) {
      wait = next;
      return {};
    }
    void return_void() {}
    void unhandled_exception() { throw; }
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  // Runs up to the next wait and returns it, or none at the end.
  std::optional<Wait> Resume() {
    frame_.resume();
    if (frame_.done()) return std::nullopt;
    return frame_.promise().wait;
  }

 private:
  explicit Routine(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

  std::coroutine_handle<promise_type> frame_;
};

// A routine's member pointer, in a form that compares across classes. The default names no routine.
class RoutineName {
 public:
  RoutineName() = default;
  template <class Owner, class... Params>
  RoutineName(Routine (Owner::*member)(Params...)) {
    static_assert(sizeof(member) <= sizeof(bytes_));
    std::memcpy(bytes_.data(), &member, sizeof(member));
  }
  bool operator==(const RoutineName&) const = default;

 private:
  std::array<uintptr_t, 2> bytes_{};
};

// Keeps waiting routines sorted by when they are due, so that a frame touches only those that are.
class RoutineScheduler {
 public:
  struct Task;
  using Tasks = std::list<Task>;
  using Queue = std::multimap<double, Tasks::iterator>;
  struct Task {
    Routine routine;
    RoutineName name;
    Script* owner;
    Queue* queue = nullptr;  // none while the routine is running
    Queue::iterator place{};
    bool stopped = false;
  };

  explicit RoutineScheduler(const Time& time) : time_(time) {}

  void Start(Script& owner, RoutineName name, Routine routine);
  // Stops the routines of that name, or with none all. One that is running goes on to its next wait.
  static void Stop(Script& owner, std::optional<RoutineName> name);
  void ResumeDue();

 private:
  void Resume(Tasks::iterator task);
  void ResumeUntil(Queue& queue, double limit);

  const Time& time_;
  Queue byGameTime_;
  Queue byFrame_;
};

}  // namespace valley
