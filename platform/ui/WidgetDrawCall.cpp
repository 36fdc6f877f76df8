/*
 * Draws a run of widgets as one mesh under one material. Reset empties the batch, Add appends each
 * widget's transformed vertices, UploadMesh builds the mesh and, when its inputs changed, the
 * material, and UpdateRenderer then follows the panel's placement, sorting and clipping. The game
 * object, mesh and material copy outlive a Reset, so a draw call can be refilled without making
 * them again. Hide only deactivates the object, and the next upload wakes it.
 */
#include "platform/ui/WidgetDrawCall.h"

#include "platform/objects/GameObject.h"
#include "platform/objects/Runtime.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/WidgetPanel.h"

namespace engine {

namespace {
// Both tables are indexed by clip slot, so they need a name for every slot clipCount_ can reach.
const char* const kClipRange[] = {"_ClipRange0", "_ClipRange1", "_ClipRange2", "_ClipRange3"};
const char* const kClipArgs[] = {"_ClipArgs0", "_ClipArgs1", "_ClipArgs2", "_ClipArgs3"};

// One cached material serves all draw calls without their own; MakeMaterial copies it, so their
// changes do not meet in it.
std::shared_ptr<Material> DefaultMaterial() {
  return RenderSystem::Get().CachedMaterial(
      "ui/default", [] { return Material::Create("Unlit/Transparent Colored"); });
}
}  // namespace

WidgetDrawCall::~WidgetDrawCall() {
  // The object is destroyed only while a runtime exists, and there is none to destroy if nothing
  // was ever uploaded.
  if (GameObject* go = object_.get(); go && Runtime::Current()) Object::Destroy(go);
}

void WidgetDrawCall::Reset(Material* m, const Texture* t) {
  material_ = m;
  texture_ = t;
  widgetCount_ = 0;
  first_ = nullptr;
  onRender = nullptr;
  verts_.clear();
  uvs_.clear();
  cols_.clear();
}

// Expects widgets in depth order: the first sets the start and the latest the end, so depths 2, 5,
// 5 give 2 to 5. When several widgets have an onRender, the last one added is used.
void WidgetDrawCall::Add(Widget* w) {
  if (widgetCount_ == 0) {
    first_ = w;
    depthStart_ = w->depth();
  }
  depthEnd_ = w->depth();
  ++widgetCount_;
  if (w->onRender) onRender = w->onRender;
  w->geometry().WriteToBuffers(verts_, uvs_, cols_);
}

void WidgetDrawCall::OnRender(Material* material) const {
  if (onRender) onRender(material);
}

// Works on a copy, so the queue, clip values and shader set for this draw call do not leak into
// the material the widgets share.
void WidgetDrawCall::MakeMaterial() {
  std::shared_ptr<Material> base;
  // Held in a local so the default material stays alive while `from` refers to it.
  if (!material_) base = DefaultMaterial();
  const Material& from = material_ ? *material_ : *base;
  dynamicMaterial_ = Material::Copy(from);
  dynamicMaterial_->SetName(from.name() + " (UI)");
  // The pointer passed on owns nothing, so the texture must be kept alive elsewhere for as long as
  // this material draws it.
  if (texture_ && !from.mainTexture()) {
    // Widgets without a material of their own draw their texture through the default one.
    dynamicMaterial_->SetMainTexture(
        std::shared_ptr<const Texture>(std::shared_ptr<const Texture>(), texture_));
  }
  if (clipCount_ > 0 && from.shader()) {
    // Two clips on "Unlit/Transparent Colored" look for "Hidden/Unlit/Transparent Colored 2". If
    // there is no such shader, the copy keeps the one it has.
    std::string clipped =
        "Hidden/" + std::string(from.shader()->name) + " " + std::to_string(clipCount_);
    if (const Shader* s = Shader::Find(clipped)) dynamicMaterial_->SetShader(s);
  }
  materialFrom_ = material_;
  textureFrom_ = texture_;
  materialClips_ = clipCount_;
  // Forgets which material the clip values were set on. A new copy could land at the old one's
  // address, and UpdateRenderer would then skip values it still needs.
  clipsSetOn_ = nullptr;
  if (renderer_) renderer_->SetSharedMaterial(dynamicMaterial_);
}

void WidgetDrawCall::UploadMesh() {
  if (!Runtime::Current()) return;
  if (!object_) {
    GameObject* go = GameObject::Create("_DrawCall");
    go->DontDestroyOnLoad();
    object_ = Ref<GameObject>(go);
    mesh_ = std::make_shared<Mesh>("UI draw call");
    mesh_->MarkDynamic();
    go->AddComponent<MeshFilter>()->SetSharedMesh(mesh_);
    renderer_ = Ref<MeshRenderer>(go->AddComponent<MeshRenderer>());
    materialFrom_ = nullptr;
    // Dropping the old copy makes the check below call MakeMaterial, which is what gives the new
    // renderer its material.
    dynamicMaterial_.reset();
  }
  if (!object_->activeSelf()) object_->SetActive(true);
  if (!dynamicMaterial_ || materialFrom_ != material_ || textureFrom_ != texture_ ||
      materialClips_ != clipCount_)
    MakeMaterial();
  indices_.clear();
  // Two triangles share each quad's diagonal: quad 1 starts at vertex 4 and gives 4, 5, 6 and 6,
  // 7, 4. Eight vertices thus make twelve indices.
  for (std::int32_t q = 0, n = static_cast<std::int32_t>(verts_.size() / 4); q < n; ++q) {
    std::int32_t i = q * 4;
    indices_.insert(indices_.end(), {i, i + 1, i + 2, i + 2, i + 3, i});
  }
  mesh_->Clear();
  mesh_->SetVertices(verts_);
  mesh_->SetUVs(0, uvs_);
  mesh_->SetColors(cols_);
  mesh_->SetTriangles(indices_);
}

// The vertices are in the panel's space, so the object takes on the panel's world position,
// rotation and scale. Moving the panel then needs no new mesh. Does nothing until an upload has
// made the renderer.
void WidgetDrawCall::UpdateRenderer() {
  MeshRenderer* r = renderer_.get();
  if (!r) return;
  Transform* from = panel_->transform();
  Transform* to = r->transform();
  Vector3 p = from->position();
  Quaternion q = from->rotation();
  Vector3 s = from->lossyScale();
  if (!(to->localPosition() == p)) to->SetLocalPosition(p);
  if (!(to->localRotation() == q)) to->SetLocalRotation(q);
  if (!(to->localScale() == s)) to->SetLocalScale(s);
  GameObject* go = r->gameObject();
  if (go->layer() != panel_->gameObject()->layer()) go->SetLayer(panel_->gameObject()->layer());
  r->SetSortingOrder(panel_->sortingOrder());
  if (Material* m = dynamicMaterial_.get()) {
    if (m->renderQueue() != renderQueue_) m->SetRenderQueue(renderQueue_);
    // What this call set last is compared rather than read back by name each frame.
    if (m != clipsSetOn_) {
      clipsSetOn_ = m;
      // The remembered values belong to the previous material, so every slot must be checked again
      // on this one.
      for (int i = 0; i < kMaxClips; ++i) clipsSet_[i] = false;
    }
    for (int i = 0; i < clipCount_; ++i) {
      Vector2 soft = clipSoft_[i];
      // The range holds half sizes in z and w. A half width of 200 with a softness of 20 gives 10;
      // a softness of 0 takes the fixed value instead of dividing by zero.
      Vector2 half(clipRange_[i].z, clipRange_[i].w);
      // Sharpness of the soft edge: the clip half size over the softness (1000 when hard).
      Vector4 args(soft.x > 0 ? half.x / soft.x : 1000, soft.y > 0 ? half.y / soft.y : 1000, 0, 1);
      if (clipsSet_[i] && rangeSet_[i] == clipRange_[i] && argsSet_[i] == args) continue;
      if (!(m->GetVector(kClipRange[i]) == clipRange_[i]))
        m->SetVector(kClipRange[i], clipRange_[i]);
      if (!(m->GetVector(kClipArgs[i]) == args)) m->SetVector(kClipArgs[i], args);
      clipsSet_[i] = true;
      rangeSet_[i] = clipRange_[i];
      argsSet_[i] = args;
    }
  }
  // Runs last, so a callback finds the queue and clip values already in place and can override
  // them.
  OnRender(dynamicMaterial_.get());
}

void WidgetDrawCall::Hide() {
  if (GameObject* go = object_.get(); go && go->activeSelf()) go->SetActive(false);
}

}  // namespace engine
