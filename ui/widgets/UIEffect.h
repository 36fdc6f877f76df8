#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/base/Vector2.h"
#include "platform/base/Vector4.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Widget.h"

namespace varnos {

// A widget hosting the renderers below it (particle effects and meshes): they draw in the
// render queue of its draw call, so at its depth in the panel, and inside a clipping panel
// their materials switch to clip-capable shaders fed with the panel's clip rectangle.
class UIEffect : public engine::Widget {
  ENGINE_COMPONENT(UIEffect, engine::Widget)
 public:
  // One hosted renderer and its two material variants.
  class RendererNode {
   public:
    static constexpr std::string_view newCopyName = "_newCopy";

    explicit RendererNode(engine::Renderer* r) : render(r) {}
    engine::Ref<engine::Renderer> render;
    // Plain-shader variant (unclipped panels).
    std::shared_ptr<engine::Material> mClipMat;
    // Clip-capable variant (clipping panels).
    std::shared_ptr<engine::Material> mNormalMat;

    std::shared_ptr<engine::Material> clipMat();
    std::shared_ptr<engine::Material> normalMat();
    void SetClip(bool clip, int renderQueue);

   private:
    std::shared_ptr<engine::Material> Variant(std::shared_ptr<engine::Material>& cached,
                                              const std::shared_ptr<engine::Material>& other,
                                              bool clipCapable);
  };

  // The clip-capable shader of a plain one, or the plain one of a clip-capable one; nullptr
  // for shaders outside the table.
  static const engine::Shader* ClipShaderOf(const engine::Shader* plain);
  static const engine::Shader* PlainShaderOf(const engine::Shader* clipCapable);

  std::shared_ptr<engine::Material> mMat;
  const engine::Shader* mShader = nullptr;
  bool mRebuildMat = false;
  int lastRenderQueue = 3000;
  int mClipCount = 0;
  std::vector<RendererNode> mRender;

  engine::Material* material() const override;
  const engine::Shader* shader() const;
  int renderQueue() const;

  void RebuildMaterial();
  // Callers call it after adding an effect below the widget; the argument is not used.
  void UpdateUIEffect(engine::GameObject* unused);
  void OnWinUVResetMat(engine::GameObject* unused) { UpdateUIEffect(unused); }
  void ClearMat(engine::GameObject* /*unused*/) {}
  RendererNode& FindRendererNode(engine::Renderer* renderer);

  void OnFill(std::vector<engine::Vector3>& verts, std::vector<engine::Vector2>& uvs,
              std::vector<engine::Color32>& cols) override;
  void UpdateMaterials();
  void UpdateRenderQueue();
  void RenderObject(engine::Material* material);
  void SetClipping(const engine::Vector4& range, const engine::Vector2& softness, float angle);

  void Reflect(engine::Fields& f) override;

 protected:
  void Awake() override;

 private:
  int PanelClipCount() const;
};

}  // namespace varnos
