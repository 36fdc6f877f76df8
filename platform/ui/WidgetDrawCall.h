#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Color32.h"
#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"
#include "platform/base/Vector4.h"
#include "platform/ui/Widget.h"

namespace engine {

class Mesh;
class MeshRenderer;
class WidgetPanel;

// One batch of a panel: neighbouring widgets (by depth) that share a material and texture, their
// quads in the panel's space, and the render queue that orders it among all draw calls.
class WidgetDrawCall {
 public:
  explicit WidgetDrawCall(WidgetPanel* panel) : panel_(panel) {}
  ~WidgetDrawCall();
  WidgetDrawCall(const WidgetDrawCall&) = delete;
  WidgetDrawCall& operator=(const WidgetDrawCall&) = delete;

  WidgetPanel* panel() const { return panel_; }
  Material* baseMaterial() const { return material_; }
  const Texture* mainTexture() const { return texture_; }
  int renderQueue() const { return renderQueue_; }
  int depthStart() const { return depthStart_; }
  int depthEnd() const { return depthEnd_; }
  int widgetCount() const { return widgetCount_; }
  Widget* firstWidget() const { return first_; }
  // True when the draw call draws this widget and nothing else.
  bool HoldsOnly(const Widget* w) const { return widgetCount_ == 1 && first_ == w; }

  const std::vector<Vector3>& verts() const { return verts_; }
  const std::vector<Vector2>& uvs() const { return uvs_; }
  const std::vector<Color32>& cols() const { return cols_; }
  int quadCount() const { return static_cast<int>(verts_.size() / 4); }

  // The clip rectangles of the panel chain, innermost first: centre and half size (x, y, z, w)
  // in the panel's space, and the softness of each.
  int clipCount() const { return clipCount_; }
  const Vector4& clipRange(int i) const { return clipRange_[i]; }
  const Vector2& clipSoftness(int i) const { return clipSoft_[i]; }

  // Runs the render callbacks of its widgets, with the material it draws with.
  void OnRender(Material* material) const;
  Widget::RenderCallback onRender;

  // What the renderer draws: the base material's copy with this call's render queue, texture
  // and clip regions (the shader's clipping variant, "Hidden/<shader> <clip count>", when the
  // panels clip), on a mesh of the quads, on an object placed where the panel is and on its layer.
  Material* dynamicMaterial() const { return dynamicMaterial_.get(); }
  MeshRenderer* renderer() const { return renderer_.get(); }
  const Mesh* mesh() const { return mesh_.get(); }

 private:
  friend class WidgetPanel;
  static constexpr int kMaxClips = 4;

  void Reset(Material* m, const Texture* t);
  void Add(Widget* w);
  // Uploads the quads after a re-batch.
  void UploadMesh();
  // Brings the renderer in line with the panel once a frame: placement, layer, sorting order,
  // render queue, clip regions; then runs the render callback.
  void UpdateRenderer();
  void Hide();
  void MakeMaterial();

  // The clip ranges and arguments last set on clipsSetOn_.
  const Material* clipsSetOn_ = nullptr;
  bool clipsSet_[kMaxClips] = {};
  Vector4 rangeSet_[kMaxClips];
  Vector4 argsSet_[kMaxClips];
  WidgetPanel* panel_;
  Material* material_ = nullptr;
  const Texture* texture_ = nullptr;
  int renderQueue_ = 3000;
  int depthStart_ = 0;
  int depthEnd_ = 0;
  int widgetCount_ = 0;
  Widget* first_ = nullptr;
  std::vector<Vector3> verts_;
  std::vector<Vector2> uvs_;
  std::vector<Color32> cols_;
  int clipCount_ = 0;
  Vector4 clipRange_[kMaxClips];
  Vector2 clipSoft_[kMaxClips];

  Ref<GameObject> object_;
  Ref<MeshRenderer> renderer_;
  std::shared_ptr<Mesh> mesh_;
  std::shared_ptr<Material> dynamicMaterial_;
  Material* materialFrom_ = nullptr;  // the base the dynamic material was made from
  const Texture* textureFrom_ = nullptr;
  int materialClips_ = -1;
  std::vector<std::int32_t> indices_;
};

}  // namespace engine
