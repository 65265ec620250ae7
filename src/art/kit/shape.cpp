/*
 * Edits a run of the builder's vertices in place, so every handle to the same run sees the change.
 * Moving, turning and scaling all pass through Place to Warp. The run is kept as indices, since
 * adding vertices may move the builder's storage.
 */
#include "art/kit/mesh_builder.h"

namespace valley::art {

std::vector<Vertex>& Shape::Vertices() const { return builder_->vertices_; }

Shape Shape::Move(Vec3 offset) { return Place({.position = offset}); }

Shape Shape::Place(const Transform& place) {
  // An odd number of negative scales mirrors the shape and would turn it inside out; swapping two
  // corners of each triangle undoes that.
  if (place.scale.x * place.scale.y * place.scale.z < 0) Flip();
  return Warp([&](Vec3 corner) { return place.Apply(corner); });
}

Shape Shape::Warp(const std::function<Vec3(Vec3)>& warp) {
  for (size_t i = first_; i < end_; ++i) Vertices()[i].position = warp(Vertices()[i].position);
  return *this;
}

Shape Shape::Copy() {
  const size_t first = Vertices().size();
  for (size_t i = first_; i < end_; ++i) Vertices().push_back(Vertices()[i]);
  return builder_->Since(first);
}

Shape Shape::TwoSided() {
  Copy().Flip();
  // Reaches to the end of the builder's list, so call this before adding anything after the shape.
  return builder_->Since(first_);
}

Shape Shape::Glow(float amount) {
  // `amount` runs from 0 to 1; 0.2 is stored as 51.
  for (size_t i = first_; i < end_; ++i) Vertices()[i].glow = static_cast<uint8_t>(amount * 255);
  return *this;
}

Shape Shape::OnJoint(int joint) {
  return OnJoints([=](Vec3) { return joint; });
}

Shape Shape::OnJoints(const std::function<int(Vec3)>& jointAt) {
  for (size_t i = first_; i < end_; ++i) {
    Vertices()[i].joint = static_cast<uint8_t>(jointAt(Vertices()[i].position));
  }
  return *this;
}

Shape Shape::Paint(const std::function<Color(Vec3, Color)>& paint) {
  for (size_t i = first_; i < end_; ++i) {
    Vertex& vertex = Vertices()[i];
    vertex.color = Rgba8::From(paint(vertex.position, vertex.color.ToColor()));
  }
  return *this;
}

Shape Shape::ShadeFoot(float height, float darkest) {
  return Paint(
      [=](Vec3 corner, Color color) { return Mix(color.Shaded(darkest), color, corner.y / height); });
}

void Shape::Flip() {
  for (size_t i = first_; i < end_; i += 3) std::swap(Vertices()[i + 1], Vertices()[i + 2]);
}

}  // namespace valley::art
