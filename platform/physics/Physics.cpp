/*
 * Casts a ray by asking each eligible collider in the physics system for its own hit, then sorting
 * the answers by distance. Raycast takes the front of that list, so it costs as much as
 * RaycastAll. Triggers are not filtered out.
 */
#include "platform/physics/Physics.h"

#include <algorithm>

#include "platform/objects/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSystem.h"

namespace engine {

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance,
                                            std::uint32_t layerMask) {
  std::vector<RaycastHit> hits;
  PhysicsSystem* s = PhysicsSystem::Find();
  // Written as a negation so that a NaN distance is refused along with negative ones.
  if (!s || !(maxDistance >= 0)) return hits;
  for (Collider* c : s->colliders()) {
    if (!c || !c->isActiveAndEnabled()) continue;
    int layer = c->gameObject()->layer();
    // The range check comes first because shifting a 32-bit mask by a negative count or by 32 and
    // more is undefined. A mask of 32 admits only layer 5.
    if (layer < 0 || layer > 31 || !(layerMask >> layer & 1u)) continue;
    Vector3 normal;
    if (auto t = c->Raycast(ray, maxDistance, normal))
      hits.push_back({c, ray.GetPoint(*t), normal, *t});
  }
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
    return a.distance < b.distance;
  });
  return hits;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, std::uint32_t layerMask) {
  auto hits = RaycastAll(ray, maxDistance, layerMask);
  if (hits.empty()) return false;
  hit = hits.front();
  return true;
}

}  // namespace engine
