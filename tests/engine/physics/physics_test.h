/*
 * Gives physics tests a scene to fill and a script that records what physics tells it. The fixture
 * adds boxes, height fields and one collider of each kind to the current scene, and a Listener
 * added to an object collects its events as frames run. Tests then compare the recorded lines,
 * usually after taking them so that the next check starts from an empty list.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "support/engine_test.h"

namespace valley {

// Writes down what it hears, as "begin Wall" or "exit Guard".
struct Listener final : Script {
  void OnContactBegin(const Contact& contact) override {
    Note("begin ", contact.other);
    // Point and normal are overwritten by each new contact, so they describe the latest one. They
    // are set before onBegin runs, which may therefore read them.
    point = contact.point;
    normal = contact.normal;
    if (onBegin) onBegin(contact);
  }
  void OnContactStay(const Contact&) override { ++stays; }
  void OnContactEnd(const Contact& contact) override { Note("end ", contact.other); }
  void OnTriggerEnter(Collider& other) override { Note("enter ", other); }
  void OnTriggerStay(Collider&) override { ++stays; }
  void OnTriggerExit(Collider& other) override { Note("exit ", other); }

  void Note(const char* what, const Collider& other) { heard.push_back(what + other.Object().Name()); }
  std::vector<std::string> Take() { return std::exchange(heard, {}); }

  std::function<void(const Contact&)> onBegin;
  std::vector<std::string> heard;
  Vec3 point{0};
  Vec3 normal{0};
  // Counts contacts and triggers together, one for each call, so two colliders staying for one
  // frame add 2.
  int stays = 0;
};

class PhysicsTest : public EngineTest {
 protected:
  Physics& GetPhysics() { return GetScene().GetPhysics(); }

  BoxCollider& AddBox(std::string name, Vec3 position, Vec3 size, Quat rotation = kNoRotation) {
    return GetScene().Create(std::move(name), position, rotation).Add<BoxCollider>(size);
  }

  // Ground from -40 to 40 either way.
  std::shared_ptr<HeightField> AddGround(const std::function<float(float x, float z)>& height) {
    // 41 samples, 2 apart, reach from -40 to -40 + 40 * 2 = 40. The heights start empty and are
    // appended row by row, so the loops must keep this order.
    auto field = std::make_shared<HeightField>(HeightField{{-40, -40}, 2, 41, 41});
    for (int row = 0; row < field->rows; ++row) {
      for (int column = 0; column < field->columns; ++column)
        field->heights.push_back(height(column * 2.f - 40, row * 2.f - 40));
    }
    GetScene().Create("Ground").Add<HeightFieldCollider>(field);
    return field;
  }
  void AddFlatGround() {
    AddGround([](float, float) { return 0.f; });
  }
  std::shared_ptr<HeightField> AddHills() {
    return AddGround([](float x, float z) { return 2 * std::sin(x * 0.25f) * std::cos(z * 0.2f); });
  }

  static MeshRef BoxMesh(Vec3 size) {
    auto mesh = std::make_shared<Mesh>();
    // The bits of i choose the corner, x in the lowest, then y, then z: 5 is binary 101 and gives
    // (0.5, -0.5, 0.5) * size.
    for (int i = 0; i < 8; ++i) mesh->vertices.push_back({(Vec3(i & 1, i >> 1 & 1, i >> 2) - 0.5f) * size});
    // Two triangles for each face, wound so that their normals point outwards; 0, 2, 1 faces
    // towards negative z.
    mesh->indices = {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                     2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5};
    return mesh;
  }

  // One collider of each kind that fills the cube from -1 to 1 along the axes.
  static std::vector<std::function<Collider&(SceneObject&)>> EveryKind() {
    // The order matters to tests that pick a kind by its index, such as box and sphere as 0 and 1.
    // The capsule's height of 2 includes its round ends, so it is as large as the sphere.
    return {
        [](SceneObject& on) -> Collider& { return on.Add<BoxCollider>(Vec3(2)); },
        [](SceneObject& on) -> Collider& { return on.Add<SphereCollider>(1); },
        [](SceneObject& on) -> Collider& { return on.Add<CapsuleCollider>(1, 2); },
        [](SceneObject& on) -> Collider& { return on.Add<MeshCollider>(BoxMesh(Vec3(2))); },
        [](SceneObject& on) -> Collider& {
          return on.Add<MeshCollider>(BoxMesh(Vec3(2)), MeshCollider::Fit::ConvexHull);
        },
    };
  }
};

}  // namespace valley
