/*
 * Packs a set of layers into one 32-bit word, a bit per layer.
 */
#pragma once

#include <cstdint>
#include <initializer_list>

namespace valley {

// 0 to 31. The engine knows two layers; the game names the others.
enum class Layer : uint8_t { Default = 0, IgnoreRays = 2 };

class LayerMask {
 public:
  constexpr LayerMask(std::initializer_list<Layer> layers = {}) {
    for (const Layer layer : layers) bits_ |= 1u << static_cast<int>(layer);
  }
  static constexpr LayerMask All() { return AllBut({}); }
  static constexpr LayerMask AllBut(LayerMask layers) {
    // The empty list gives 0, whose complement has all 32 bits set; leaving out IgnoreRays, bit 2,
    // gives 0xFFFFFFFB.
    layers.bits_ = ~layers.bits_;
    return layers;
  }

  constexpr bool Has(Layer layer) const { return (bits_ >> static_cast<int>(layer)) & 1; }
  constexpr uint32_t Bits() const { return bits_; }

 private:
  uint32_t bits_ = 0;
};

}  // namespace valley
