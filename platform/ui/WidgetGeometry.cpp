/*
 * Keeps two copies of the quads: the caller fills the widget-space one, ApplyTransform derives the
 * panel-space one, and WriteToBuffers appends the latter, so a refill must be transformed again
 * before it is written.
 */
#include "platform/ui/WidgetGeometry.h"

namespace engine {

void WidgetGeometry::Clear() {
  verts.clear();
  uvs.clear();
  cols.clear();
  panelVerts_.clear();
}

void WidgetGeometry::ApplyTransform(const Matrix4x4& widgetToPanel) {
  panelVerts_.resize(verts.size());
  for (std::size_t i = 0; i < verts.size(); ++i)
    panelVerts_[i] = widgetToPanel.MultiplyPoint3x4(verts[i]);
}

void WidgetGeometry::WriteToBuffers(std::vector<Vector3>& v, std::vector<Vector2>& u,
                                    std::vector<Color32>& c) const {
  v.insert(v.end(), panelVerts_.begin(), panelVerts_.end());
  u.insert(u.end(), uvs.begin(), uvs.end());
  c.insert(c.end(), cols.begin(), cols.end());
}

}  // namespace engine
