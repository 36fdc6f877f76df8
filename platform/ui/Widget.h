#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/base/Color.h"
#include "platform/base/Matrix4x4.h"
#include "platform/base/Vector2.h"
#include "platform/base/Vector4.h"
#include "platform/ui/AnchoredRect.h"
#include "platform/ui/WidgetGeometry.h"

namespace engine {

class Material;
class Texture;
class WidgetDrawCall;

ENGINE_ENUM(WidgetPivot, std::uint8_t, TopLeft = 0, Top = 1, TopRight = 2, Left = 3, Center = 4,
            Right = 5, BottomLeft = 6, Bottom = 7, BottomRight = 8)

// The base of everything drawn: a rectangle of width by height pixels around its pivot, with a
// colour and a depth that orders it within its panel. It fills its geometry (four vertices per
// quad) when marked as changed; its panel batches it into draw calls.
class Widget : public AnchoredRect {
  ENGINE_COMPONENT(Widget, AnchoredRect)
 public:
  // Called after the widget filled its quads: the widget, the index of its first vertex in the
  // buffers, and the buffers.
  using PostFill = std::function<void(Widget*, int bufferOffset, std::vector<Vector3>& verts,
                                      std::vector<Vector2>& uvs, std::vector<Color32>& cols)>;
  // Called when a draw call holding this widget is handed to the renderer, with its material.
  using RenderCallback = std::function<void(Material*)>;

  bool autoResizeBoxCollider = false;
  bool hideIfOffScreen = false;
  bool alwaysVisiable = false;  // counts as visible whatever the panel, alpha or depth say
  PostFill onPostFill;

  // Appearance
  const Color& color() const { return color_; }
  void SetColor(const Color& c);
  float alpha() const override { return color_.a; }
  void SetAlpha(float a) override;
  float finalAlpha() const override;
  WidgetPivot pivot() const { return pivot_; }
  void SetPivot(WidgetPivot p);
  // The pivot as fractions of the size: (0, 0) bottom-left, (1, 1) top-right.
  Vector2 pivotOffset() const;
  int depth() const { return depth_; }
  void SetDepth(int d);
  int width() const { return width_; }
  int height() const { return height_; }
  void SetWidth(int w);
  void SetHeight(int h);
  void SetDimensions(int w, int h);
  // Smallest size the widget accepts (labels and sliced sprites need their borders).
  virtual int minWidth() const { return 2; }
  virtual int minHeight() const { return 2; }
  // Part of the rect drawn, as fractions: left, bottom, right, top.
  const Vector4& drawRegion() const { return drawRegion_; }
  void SetDrawRegion(const Vector4& r);
  // The drawn rectangle in the widget's space: left, bottom, right, top.
  virtual Vector4 drawingDimensions() const;
  std::array<Vector3, 4> localCorners() const override;
  Vector2 localSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }

  // What the widget draws with; a draw call batches neighbours with the same pair.
  virtual Material* material() const { return nullptr; }
  virtual const Texture* mainTexture() const { return nullptr; }

  RenderCallback onRender;
  WidgetPanel* panel() const { return panel_; }
  WidgetDrawCall* drawCall() const { return drawCall_; }
  WidgetGeometry& geometry() { return geometry_; }
  const WidgetGeometry& geometry() const { return geometry_; }

  // Asks for a new fill (and a re-batch) at the panel's next update.
  void MarkAsChanged();
  bool isChanged() const { return changed_; }
  // Visible: in its panel's clip area, alpha above zero, active.
  virtual bool isVisible() const;
  bool isVisibleByPanel() const { return visibleByPanel_; }
  bool hasVertices() const { return geometry_.hasVertices(); }

  // True when the geometry filled last no longer holds though nothing marked the widget changed
  // (the texture it points into grew).
  virtual bool fillOutdated() const { return false; }
  // Fills the geometry: quads of four vertices in the widget's space.
  virtual void OnFill(std::vector<Vector3>& verts, std::vector<Vector2>& uvs,
                      std::vector<Color32>& cols);
  // Snaps the size to whole pixels (sprites: their natural size).
  virtual void MakePixelPerfect();

  // Re-fills when changed and moves the geometry into the panel's space when the widget moved.
  // True when the batched vertices must be rebuilt. Called by the panel.
  bool UpdateGeometry(const Matrix4x4& worldToPanel, bool forceTransform);
  // Sorting: depth, then nothing else (equal depths keep their order).
  static int FullCompare(const Widget* a, const Widget* b);

  // "Root/Parent/Object", for messages.
  static std::string HierarchyPath(const GameObject* go);

  void Reflect(Fields& f) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnAnchor(float lft, float bottom, float rgt, float top) override;
  // After width or height changed.
  virtual void OnDimensionsChanged() {}
  // The colour vertices take: the widget colour with its final alpha.
  Color32 drawingColor() const;
  // The panel the widget belongs to: the nearest above it, made on the root when none exists.
  void FindPanel();
  void RemoveFromPanel();

 private:
  friend class WidgetPanel;

  Color color_ = Color::white();
  WidgetPivot pivot_ = WidgetPivot::Center;
  std::int32_t width_ = 100;
  std::int32_t height_ = 100;
  std::int32_t depth_ = 0;
  Vector4 drawRegion_{0, 0, 1, 1};

  WidgetPanel* panel_ = nullptr;
  WidgetDrawCall* drawCall_ = nullptr;
  WidgetGeometry geometry_;
  Matrix4x4 lastMatrix_;
  bool changed_ = true;
  bool moved_ = true;
  bool visibleByPanel_ = true;
  bool hasMatrix_ = false;
  float lastAlpha_ = -1;
  std::uint64_t alphaSeen_ = 0;  // the alpha epoch lastAlpha_ was worked out at
  // The panel and the placement under it (the largest local version up to it) that lastMatrix_
  // was taken at: moving the panel alone leaves the geometry in its space as it was.
  const Transform* placedIn_ = nullptr;
  std::uint64_t placedAt_ = 0;
  AnchoredRect* parentRect_ = nullptr;
};

}  // namespace engine
