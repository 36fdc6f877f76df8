/*
 * Stores mesh arrays and sub-meshes and takes a new revision whenever they change, while the array
 * setters also raise their upload counter. Vertices must be set before indices, because SetIndices
 * checks against the vertices present at that moment and computes the bounds from them.
 * SetVertices alone neither rechecks existing indices nor updates the bounds.
 */
#include "platform/render/Mesh.h"

#include <atomic>
#include <string>

#include "platform/base/Log.h"

namespace engine {

std::uint64_t Mesh::NextRevision() {
  static std::atomic<std::uint64_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}

void Mesh::SetVertices(const std::vector<Vector3>& v) {
  vertices_.assign(v.begin(), v.end());
  ++uploads_.vertices;
  revision_ = NextRevision();
}

void Mesh::SetColors(const std::vector<Color32>& c) {
  colors_.assign(c.begin(), c.end());
  ++uploads_.colors;
  revision_ = NextRevision();
}

void Mesh::SetUVs(int channel, const std::vector<Vector2>& uvs) {
  if (channel == 0) {
    uv_.assign(uvs.begin(), uvs.end());
  } else if (channel == 1) {
    uv2_.assign(uvs.begin(), uvs.end());
  } else {
    Log::Warning("Mesh '" + name_ + "': no texture-coordinate channel " + std::to_string(channel));
    // Leaves before the counter and the revision move, since nothing changed.
    return;
  }
  ++uploads_.uvs;
  revision_ = NextRevision();
}

void Mesh::SetSubMeshCount(int count) {
  if (count < 0) count = 0;
  // Shrinking discards sub-meshes from the end; growing adds empty triangle ones.
  subMeshes_.resize(static_cast<std::size_t>(count));
  revision_ = NextRevision();
}

const Mesh::SubMesh& Mesh::subMesh(int index) const {
  // Static because the result is a reference, which must outlive the call.
  static const SubMesh kEmpty;
  if (index < 0 || index >= subMeshCount()) return kEmpty;
  return subMeshes_[static_cast<std::size_t>(index)];
}

void Mesh::SetTriangles(const std::vector<std::int32_t>& triangles, int submesh) {
  SetIndices(triangles, MeshTopology::Triangles, submesh);
}

void Mesh::SetIndices(const std::vector<std::int32_t>& indices, MeshTopology topology,
                      int submesh) {
  if (submesh < 0) {
    Log::Error("Mesh '" + name_ + "': negative sub-mesh index");
    return;
  }
  // Setting sub-mesh 2 of an empty mesh creates three, with 0 and 1 left empty.
  if (submesh >= subMeshCount()) SetSubMeshCount(submesh + 1);
  SubMesh& s = subMeshes_[static_cast<std::size_t>(submesh)];
  s.topology = topology;
  s.indices.clear();
  std::size_t per = topology == MeshTopology::Triangles ? 3 : 2;
  // Rounds down to whole primitives: 8 triangle indices give 6, and the 2 left over count as
  // dropped.
  std::size_t whole = indices.size() - indices.size() % per;
  bool dropped = whole != indices.size();
  auto n = static_cast<std::int32_t>(vertices_.size());
  for (std::size_t i = 0; i < whole; i += per) {
    bool ok = true;
    // With 4 vertices, the triangle 0, 1, 4 is dropped whole; removing the 4 alone would shift the
    // grouping of all indices after it.
    for (std::size_t k = 0; k < per; ++k) ok = ok && indices[i + k] >= 0 && indices[i + k] < n;
    if (!ok) {
      dropped = true;
      continue;
    }
    s.indices.insert(s.indices.end(), indices.begin() + static_cast<std::ptrdiff_t>(i),
                     indices.begin() + static_cast<std::ptrdiff_t>(i + per));
  }
  if (dropped) Log::Error("Mesh '" + name_ + "': indices outside the vertices were dropped");
  ++uploads_.indices;
  revision_ = NextRevision();
  // Overwrites bounds given through SetBounds, so custom bounds must be set after the indices.
  RecalculateBounds();
}

std::vector<std::int32_t> Mesh::triangles() const {
  std::vector<std::int32_t> out;
  for (const SubMesh& s : subMeshes_)
    if (s.topology == MeshTopology::Triangles)
      out.insert(out.end(), s.indices.begin(), s.indices.end());
  return out;
}

void Mesh::Clear() {
  vertices_.clear();
  colors_.clear();
  uv_.clear();
  uv2_.clear();
  // The sub-meshes keep their number and topology, and the upload counters are not reset.
  for (SubMesh& s : subMeshes_) s.indices.clear();
  bounds_ = Bounds();
  revision_ = NextRevision();
}

void Mesh::RecalculateBounds() {
  if (vertices_.empty()) {
    bounds_ = Bounds();
    return;
  }
  // Starting from a vertex keeps the origin out of the box: x values from 2 to 5 give 2 to 5, not
  // 0 to 5.
  Vector3 lo = vertices_[0], hi = vertices_[0];
  for (const Vector3& v : vertices_) {
    lo = Vector3::Min(lo, v);
    hi = Vector3::Max(hi, v);
  }
  bounds_.SetMinMax(lo, hi);
}

}  // namespace engine
