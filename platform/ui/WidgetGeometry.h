#pragma once

#include <vector>

#include "platform/base/Color32.h"
#include "platform/base/Matrix4x4.h"
#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"

namespace engine {

// A widget's vertices, four per quad: as filled (widget space) and moved into its panel's space.
// The buffers keep their capacity, so a widget rebuilt with the same shape allocates nothing.
class WidgetGeometry {
 public:
  std::vector<Vector3> verts;
  std::vector<Vector2> uvs;
  std::vector<Color32> cols;

  bool hasVertices() const { return !verts.empty(); }
  bool hasTransformed() const { return !panelVerts_.empty(); }
  const std::vector<Vector3>& panelVerts() const { return panelVerts_; }

  void Clear();
  // Moves the vertices into panel space with the widget-to-panel matrix.
  void ApplyTransform(const Matrix4x4& widgetToPanel);
  // Appends the panel-space vertices, texture coordinates and colours to a draw call's buffers.
  void WriteToBuffers(std::vector<Vector3>& v, std::vector<Vector2>& u,
                      std::vector<Color32>& c) const;

 private:
  std::vector<Vector3> panelVerts_;
};

}  // namespace engine
