#include "engine/animation/animator.h"

namespace valley {

void StepAnimators(Scene&, float) {}
std::span<const Mat4> Animator::SkinMatrices() const { return {}; }

}  // namespace valley
