#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/Ray.h"

namespace engine {

class Collider;

struct RaycastHit {
  Collider* collider = nullptr;
  Vector3 point;
  Vector3 normal;
  float distance = 0;
};

// Ray casts against the enabled colliders of active objects whose layer is in the mask.
class Physics {
 public:
  static constexpr float kInfinity = 3.402823466e+38f;
  static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

  // The nearest hit (the first enabled of equals).
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                      std::uint32_t layerMask = kAllLayers);
  // Every hit, nearest first.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                            std::uint32_t layerMask = kAllLayers);
};

}  // namespace engine
