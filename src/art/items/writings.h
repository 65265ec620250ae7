#pragma once

#include "art/effects/spell.h"
#include "engine/base/mesh.h"

// Things to read. Each lies on the origin, face up, with the top of the page towards +z.
namespace valley::art {

MeshRef DiaryMesh();
MeshRef StrangeBookMesh();
// Each volume is bound in a colour of its own; after the sixth the colours come round again.
MeshRef HistoryBookMesh(int volume);

MeshRef SpellBookMesh(Spell spell);
MeshRef OldBookMesh();
MeshRef HeadNoteMesh();
MeshRef RoyalistOrdersMesh();
MeshRef RepublicanOrdersMesh();
MeshRef DragonScrollMesh();

}  // namespace valley::art
