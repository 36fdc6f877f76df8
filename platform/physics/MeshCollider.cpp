/*
 * Tests rays and computes bounds against a mesh's triangles, moving the vertices into world space
 * on each call. Nothing is cached, so a moved transform or another mesh takes effect at once, at a
 * cost that grows with the mesh.
 */
#include "platform/physics/MeshCollider.h"

#include <cmath>

#include "platform/objects/GameObject.h"

namespace engine {

Bounds MeshCollider::bounds() const {
  if (!mesh_ || mesh_->vertexCount() == 0) return Bounds(transform()->position(), Vector3());
  Matrix4x4 m = transform()->localToWorldMatrix();
  // Starts from the first vertex rather than an empty box at the origin, which would otherwise be
  // enclosed as well.
  Bounds b(m.MultiplyPoint3x4(mesh_->vertices()[0]), Vector3());
  for (const Vector3& v : mesh_->vertices()) b.Encapsulate(m.MultiplyPoint3x4(v));
  return b;
}

std::optional<float> MeshCollider::Raycast(const Ray& ray, float maxDistance,
                                           Vector3& normal) const {
  if (!mesh_) return std::nullopt;
  Matrix4x4 m = transform()->localToWorldMatrix();
  const auto& v = mesh_->vertices();
  std::optional<float> best;
  for (int s = 0; s < mesh_->subMeshCount(); ++s) {
    const Mesh::SubMesh& sub = mesh_->subMesh(s);
    if (sub.topology != MeshTopology::Triangles) continue;
    // Indices are taken in threes, and an incomplete group at the end is ignored.
    for (std::size_t i = 0; i + 2 < sub.indices.size(); i += 3) {
      Vector3 a = m.MultiplyPoint3x4(v[static_cast<std::size_t>(sub.indices[i])]);
      Vector3 b = m.MultiplyPoint3x4(v[static_cast<std::size_t>(sub.indices[i + 1])]);
      Vector3 c = m.MultiplyPoint3x4(v[static_cast<std::size_t>(sub.indices[i + 2])]);
      Vector3 e1 = b - a, e2 = c - a;
      Vector3 p = Vector3::Cross(ray.direction, e2);
      float det = Vector3::Dot(e1, p);
      // A determinant near zero means the ray runs parallel to the triangle or the triangle has no
      // area. Its sign is not tested, so both faces can be hit.
      if (std::abs(det) < 1e-9f) continue;
      float inv = 1 / det;
      Vector3 t0 = ray.origin - a;
      float u = Vector3::Dot(t0, p) * inv;
      // u and w weigh the corners b and c; the point lies inside only if neither is negative and
      // their sum is at most 1.
      if (u < 0 || u > 1) continue;
      Vector3 q = Vector3::Cross(t0, e1);
      float w = Vector3::Dot(ray.direction, q) * inv;
      if (w < 0 || u + w > 1) continue;
      float t = Vector3::Dot(e2, q) * inv;
      // Of equally distant triangles the first is kept, and the normal is written only for an
      // accepted hit, so it matches the returned distance.
      if (t < 0 || t > maxDistance || (best && t >= *best)) continue;
      best = t;
      normal = Vector3::Cross(e1, e2).normalized();
      if (Vector3::Dot(normal, ray.direction) > 0) normal = -normal;
    }
  }
  return best;
}

}  // namespace engine
