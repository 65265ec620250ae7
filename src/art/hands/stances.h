#pragma once

#include "art/hands/pose.h"

namespace valley::art::hands {

struct Stroke {
  float seconds;
  Pose windUp, hit, followThrough;
};

// The poses that one way of fighting is made of.
struct Stance {
  Pose rest, block;
  Stroke plain, power;
};

// A shield is only for those who have their left hand free.
bool LeavesHandForShield(Wielding wielding);
Stance StanceOf(Wielding wielding, bool shield);

struct Archery {
  Pose nocked, drawn, loosed;
};
Archery ArcheryPoses();

}  // namespace valley::art::hands
