/*
 * Moves figures through the states of their rigs, frame by frame. StepAnimators steps the live
 * animators and then lets the sockets follow the new poses. A step takes up the waiting request,
 * tries the transitions, advances the clip, fires its events and tries the transitions again if
 * the clip ended. Poses are worked out on demand from state, time and fade; only the skin matrices
 * are cached, so whatever changes the pose must clear `skin_`.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/base/error.h"
#include "engine/scene/script.h"

namespace valley {
namespace {

JointPose Blend(const JointPose& from, const JointPose& to, float t) {
  // A quaternion and its negative are the same turn, and flipping the sign avoids blending the
  // long way round.
  const float shorterWay = glm::dot(from.rotation, to.rotation) < 0 ? -t : t;
  return {glm::normalize(from.rotation * (1 - t) + to.rotation * shorterWay),
          glm::mix(from.shift, to.shift, t)};
}

JointPose Sample(const Clip& clip, size_t joint, float time) {
  if (joint >= clip.tracks.size() || clip.tracks[joint].empty()) return {};
  const std::vector<Clip::Key>& keys = clip.tracks[joint];
  // Finds the first key later than `time`, so the key before it is at or before `time` and the
  // division below is never by zero, even when two keys share a time. Outside the keys the nearest
  // one holds.
  const auto next =
      std::partition_point(keys.begin(), keys.end(), [&](const auto& key) { return key.time <= time; });
  if (next == keys.begin()) return keys.front().pose;
  if (next == keys.end()) return keys.back().pose;
  const Clip::Key& last = *(next - 1);
  return Blend(last.pose, next->pose, (time - last.time) / (next->time - last.time));
}

// The moment of a clip that a cut to `seconds` into it lands on.
float MomentOf(const Clip& clip, float seconds) {
  // In a clip of 2 seconds, 5 lands on 1 if it loops and on 2 if not.
  return clip.loops ? std::fmod(seconds, clip.length) : std::min(seconds, clip.length);
}

Transform InParent(const Joint& joint, const JointPose& pose) {
  return {joint.offset + pose.shift, pose.rotation};
}

}  // namespace

Animator::Animator(RigRef rig) : rig_(std::move(rig)) {
  if (!rig_ || rig_->states.empty()) throw Error("an animator needs a rig with at least one state");
}

void Animator::PlayFrom(ClipState state, float seconds) {
  state_ = IndexOf(state);
  const Clip& clip = *Current().clip;
  // Landing exactly on the end does not count as finished, so the next step still fires the events
  // there and reports the end.
  finished_ = !clip.loops && seconds > clip.length;
  time_ = MomentOf(clip, seconds);
  requested_.reset();
  fadeLeft_ = 0;
  skin_.clear();
  Object().VisitTree([&](SceneObject& part) {
    if (const auto socket = part.Get<JointSocket>(); socket && socket->animator_.Get() == this)
      socket->Follow();
  });
}

void Animator::SetRig(RigRef rig) {
  const auto alike = [](const auto& a, const auto& b) { return a.name == b.name; };
  // Names must match in order, because `state_`, `requested_` and the sockets' `joint_` are
  // indices that live on in the new rig. Nothing has changed yet if this throws.
  if (!rig || !std::ranges::equal(rig->skeleton, rig_->skeleton, alike) ||
      !std::ranges::equal(rig->states, rig_->states, alike)) {
    throw Error("\"{}\" cannot change to a rig with other joints or states", Object().Name());
  }
  // Halfway through a clip of 2 seconds becomes 1.5 in one of 3.
  const float share = time_ / Current().clip->length;
  rig_ = std::move(rig);
  time_ = share * Current().clip->length;
  fadeLeft_ = 0;
  skin_.clear();
}

bool Animator::GetBool(ClipBool name) const {
  return std::find(raisedBools_.begin(), raisedBools_.end(), name) != raisedBools_.end();
}

void Animator::SetBool(ClipBool name, bool value) {
  if (!value) std::erase(raisedBools_, name);
  if (value && !GetBool(name)) raisedBools_.push_back(name);
}

std::span<const Mat4> Animator::SkinMatrices() const {
  if (!skin_.empty()) return skin_;
  std::vector<Transform> posed;
  std::vector<Vec3> atRest;
  for (const Joint& joint : rig_->skeleton) {
    const Transform local = InParent(joint, PoseOf(posed.size()));
    posed.push_back(joint.parent < 0 ? local : posed[joint.parent] * local);
    atRest.push_back(joint.parent < 0 ? joint.offset : atRest[joint.parent] + joint.offset);
    // Takes a point from the mesh at rest into the joint's own space, then to where the joint is
    // now. Parents come earlier in the skeleton, so theirs are ready. The returned span views
    // `skin_` and holds only until the pose changes.
    skin_.push_back((posed.back() * Transform{-atRest.back()}).Matrix());
  }
  return skin_;
}

void Animator::Carry(SceneObject& child) const {
  const Transform joint = PlaceOf(0), place = child.Local();
  // The child's place as seen from the joint, so that Follow first puts it exactly where it
  // already lies.
  const Transform offset{joint.Undo(place.position), glm::conjugate(joint.rotation) * place.rotation,
                         place.scale};
  child.Add<JointSocket>(rig_->skeleton.front().name, offset);
}

size_t Animator::IndexOf(ClipState state) const {
  for (size_t i = 0; i < rig_->states.size(); ++i) {
    if (rig_->states[i].name == state) return i;
  }
  throw Error("\"{}\" has no animation state \"{}\"", Object().Name(), state.Text());
}

void Animator::Step(float seconds) {
  // Emptied before any event fires, so a Play called by a script during this step waits for the
  // next one and, below, keeps the clip's end from leading elsewhere.
  const std::optional<size_t> asked = std::exchange(requested_, std::nullopt);
  if (asked && (*asked != state_ || finished_)) FadeInto(*asked);
  if (seconds * speed <= 0) return;
  if (!asked) FollowTransitions(false);
  // A finished clip reports its end on every step, so a way out at the end is still taken when its
  // bool is raised later.
  if (Advance(seconds * speed) && !requested_) FollowTransitions(true);
}

void Animator::FadeInto(size_t state) {
  fadeFrom_.resize(rig_->skeleton.size());
  // Must come before the state changes. PoseOf includes a fade still under way, so interrupting
  // one causes no jump.
  for (size_t joint = 0; joint < fadeFrom_.size(); ++joint) fadeFrom_[joint] = PoseOf(joint);
  state_ = state;
  time_ = 0;
  finished_ = false;
  fadeLeft_ = Current().fadeIn;
  skin_.clear();
}

// Tells whether the clip has played through.
bool Animator::Advance(float seconds) {
  if (fadeLeft_ > 0 || !finished_) skin_.clear();
  fadeLeft_ = std::max(0.f, fadeLeft_ - seconds);
  if (finished_) return true;
  const RigRef held = rig_;  // a script that hears an event may change the rig
  const Clip& clip = *Current().clip;
  const float from = time_, until = time_ + seconds;
  const bool ended = until >= clip.length;
  finished_ = ended && !clip.loops;
  time_ = finished_ ? clip.length : std::fmod(until, clip.length);
  // Ranges include their start but not their end, so a mark on the border between two frames fires
  // once. In a loop of 1 second, a step of 0.2 from 0.9 fires the marks from 0.9 on, then those
  // before 0.1.
  FireEvents(from, ended ? kInfinity : until);
  if (ended && clip.loops) FireEvents(0, time_);
  return ended;
}

void Animator::FireEvents(float from, float until) {
  for (const Clip::Event& mark : Current().clip->events) {
    if (mark.time < from || mark.time >= until) continue;
    Object().TellScripts([&](Script& script) { script.OnClipEvent(mark.event); });
  }
}

void Animator::FollowTransitions(bool atEnd) {
  const auto holds = [this](const Transition::Condition& when) { return GetBool(when.name) == when.value; };
  for (const Transition& way : Current().transitions) {
    if ((atEnd || !way.atEnd) && std::all_of(way.when.begin(), way.when.end(), holds)) {
      FadeInto(IndexOf(way.to));
      return;
    }
  }
}

JointPose Animator::PoseOf(size_t joint) const {
  const JointPose pose = Sample(*Current().clip, joint, time_);
  if (fadeLeft_ <= 0) return pose;
  // The weight of the old pose: 1 as the fade begins, 0.5 with half of `fadeIn` left, 0 at the
  // end.
  return Blend(pose, fadeFrom_[joint], glm::smoothstep(0.f, Current().fadeIn, fadeLeft_));
}

// Poses only the joints on the way, which is all that a figure out of sight needs.
Transform Animator::PlaceOf(size_t joint) const {
  const Joint& bone = rig_->skeleton[joint];
  const Transform local = InParent(bone, PoseOf(joint));
  return bone.parent < 0 ? local : PlaceOf(bone.parent) * local;
}

Transform Animator::PlaceAt(size_t joint, const Clip& clip, float seconds) const {
  const Joint& bone = rig_->skeleton[joint];
  const Transform local = InParent(bone, Sample(clip, joint, seconds));
  return bone.parent < 0 ? local : PlaceAt(bone.parent, clip, seconds) * local;
}

void JointSocket::OnEnabled() {
  animator_ = FindUpward<Animator>();
  if (!animator_) throw Error("the socket \"{}\" is not below an animator", Object().Name());
  const Skeleton& joints = animator_->rig_->skeleton;
  joint_ = std::find_if(joints.begin(), joints.end(), [&](const Joint& j) { return j.name == jointName_; }) -
           joints.begin();
  if (joint_ == joints.size()) throw Error("\"{}\" has no joint \"{}\"", Root().Name(), jointName_);
  Follow();
}

Transform JointSocket::LocalAt(ClipState state, float seconds) const {
  if (!animator_) return Object().Local();
  const Clip& clip = *animator_->rig_->states[animator_->IndexOf(state)].clip;
  return animator_->PlaceAt(joint_, clip, MomentOf(clip, seconds)) * offset_;
}

void JointSocket::Follow() {
  if (!IsLive() || !animator_) return;
  const Transform place = animator_->PlaceOf(joint_) * offset_;
  const Transform& old = Object().Local();
  if (place.position != old.position || place.rotation != old.rotation) Object().SetLocal(place);
}

void StepAnimators(Scene& scene, float seconds) {
  // Clip events make and switch objects, so this goes by a list of its own.
  for (const Handle<Animator>& animator : scene.FindAll<Animator>()) {
    // An event of an earlier animator may have switched this one off.
    if (animator->IsLive()) animator->Step(seconds);
  }
  scene.ForEach<JointSocket>([](JointSocket& socket) { socket.Follow(); });
}

}  // namespace valley
