/*
 * Runs each routine up to its next wait, then files it by due time in the queue for game time or
 * the one for frames. The task itself stays in its owner's list and the queues hold iterators into
 * that list, so a task must leave its queue before it is erased.
 */
#include "engine/scene/routine.h"

#include <algorithm>

#include "engine/scene/script.h"
#include "engine/scene/time.h"

namespace valley {
namespace {

// Sixty sixtieths must make a second, however they round.
constexpr double kTolerance = 1e-5;

}  // namespace

void RoutineScheduler::Start(Script& owner, RoutineName name, Routine routine) {
  Resume(owner.routines_.insert(owner.routines_.end(), Task{std::move(routine), name, &owner}));
}

void RoutineScheduler::Stop(Script& owner, std::optional<RoutineName> name) {
  // A running task has no queue and is only marked, since erasing it would destroy the coroutine
  // in mid-run; Resume erases it at its next wait.
  owner.routines_.remove_if([&](Task& task) {
    if (name && task.name != *name) return false;
    task.stopped = true;
    if (task.queue) task.queue->erase(task.place);
    return task.queue != nullptr;
  });
}

void RoutineScheduler::ResumeDue() {
  ResumeUntil(byFrame_, static_cast<double>(time_.Frame()));
  ResumeUntil(byGameTime_, time_.Now() + kTolerance);
}

void RoutineScheduler::ResumeUntil(Queue& queue, double limit) {
  // Tasks due at the same moment resume in the order they were queued.
  while (!queue.empty() && queue.begin()->first <= limit) {
    const auto task = queue.begin()->second;
    queue.erase(queue.begin());
    task->queue = nullptr;
    Resume(task);
  }
}

void RoutineScheduler::Resume(Tasks::iterator task) {
  std::optional<Wait> wait;
  task->owner->Guarded([&] { wait = task->routine.Resume(); });
  if (!wait || task->stopped) {
    task->owner->routines_.erase(task);
    return;
  }
  const bool inFrames = wait->clock == Wait::Clock::Frames;
  const double now = inFrames ? static_cast<double>(time_.Frame()) : time_.Now();
  task->queue = inFrames ? &byFrame_ : &byGameTime_;
  // Even the shortest wait lasts into the next frame.
  task->place = task->queue->emplace(now + std::max(2 * kTolerance, wait->amount), task);
}

}  // namespace valley
