#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Bounds.h"
#include "platform/base/Color32.h"
#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"

namespace engine {

enum class MeshTopology : std::uint8_t { Triangles, Lines };

// Geometry as CPU arrays: positions, 32-bit colours, two texture-coordinate channels and
// sub-meshes of triangles or lines. Each Set counts as one upload of that array, so tests and
// benchmarks can see that a colour change re-uploads the colours alone.
class Mesh {
 public:
  struct SubMesh {
    MeshTopology topology = MeshTopology::Triangles;
    std::vector<std::int32_t> indices;
  };
  struct Uploads {
    int vertices = 0;
    int colors = 0;
    int uvs = 0;
    int indices = 0;
  };

  Mesh() = default;
  explicit Mesh(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  const std::vector<Vector3>& vertices() const { return vertices_; }
  const std::vector<Color32>& colors32() const { return colors_; }
  const std::vector<Vector2>& uv() const { return uv_; }
  const std::vector<Vector2>& uv2() const { return uv2_; }
  int vertexCount() const { return static_cast<int>(vertices_.size()); }

  void SetVertices(const std::vector<Vector3>& v);
  void SetColors(const std::vector<Color32>& c);
  // Channel 0 is uv, 1 is uv2.
  void SetUVs(int channel, const std::vector<Vector2>& uvs);
  // Indices outside the vertex list are dropped with the rest of their primitive (logged). Setting
  // indices recalculates the bounds.
  void SetTriangles(const std::vector<std::int32_t>& triangles, int submesh = 0);
  void SetIndices(const std::vector<std::int32_t>& indices, MeshTopology topology, int submesh);
  int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
  void SetSubMeshCount(int count);
  const SubMesh& subMesh(int index) const;
  // The triangle indices of every triangle sub-mesh, in order.
  std::vector<std::int32_t> triangles() const;

  void Clear();
  void MarkDynamic() { dynamic_ = true; }
  bool isDynamic() const { return dynamic_; }

  const Bounds& bounds() const { return bounds_; }
  void SetBounds(const Bounds& b) { bounds_ = b; }
  void RecalculateBounds();

  const Uploads& uploads() const { return uploads_; }
  // Taken afresh on every change of what is drawn (arrays, sub-meshes) from a count of the whole
  // process, so that a back end can tell a mesh it has seen, unchanged, from any other.
  std::uint64_t revision() const { return revision_; }

 private:
  static std::uint64_t NextRevision();

  std::string name_;
  std::vector<Vector3> vertices_;
  std::vector<Color32> colors_;
  std::vector<Vector2> uv_;
  std::vector<Vector2> uv2_;
  std::vector<SubMesh> subMeshes_;
  Bounds bounds_;
  bool dynamic_ = false;
  Uploads uploads_;
  std::uint64_t revision_ = NextRevision();
};

}  // namespace engine
