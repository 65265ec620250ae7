/*
 * Offers one maker for each kind of tree, where `variant` picks an individual's looks.
 */
#pragma once

#include "art/land/nature.h"

namespace valley::art {

Specimen MakeOak(int variant);
Specimen MakeBeech(int variant);
Specimen MakeMaple(int variant);
Specimen MakeBirch(int variant);
Specimen MakeGoldenBirch(int variant);
Specimen MakePine(int variant);

}  // namespace valley::art
