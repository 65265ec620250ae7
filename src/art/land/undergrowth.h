#pragma once

#include "art/land/nature.h"

namespace valley::art {

Specimen MakeBush(int variant);
Specimen MakeFloweringBush(int variant);
Specimen MakeFern(int variant);
Specimen MakeRock(int variant);
Specimen MakeCrag(int variant);
Specimen MakePebbles(int variant);
Specimen MakeStump(int variant);
Specimen MakeLog(int variant);
// These two are grey, to be tinted like the ground they grow from.
Specimen MakeTuft(int variant);
Specimen MakeGrass(int variant);
Specimen MakeDaisies(int variant);
Specimen MakePoppies(int variant);
Specimen MakeButtercups(int variant);
Specimen MakeLupins(int variant);

}  // namespace valley::art
