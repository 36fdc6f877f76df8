/*
 * Makes the renderers found under a widget take part in the UI's draw order and panel clipping.
 * RebuildMaterial gives each one a private material copy, with a plain or a clip-capable shader
 * depending on whether the panel clips. The onRender hook then runs RenderObject, which first
 * brings materials and render queue up to date, next finds the clipping panel, and last passes its
 * region to the materials through SetClipping. mClipCount and lastRenderQueue remember what was
 * last applied, so that changes are noticed.
 */
#include "ui/widgets/UIEffect.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/base/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/render/Screen.h"
#include "platform/render/Shader.h"
#include "platform/ui/WidgetDrawCall.h"
#include "platform/ui/WidgetPanel.h"
#include "platform/ui/WidgetRoot.h"

namespace varnos {

namespace {
struct ShaderPair {
  const char* plain;
  const char* clipCapable;  // the name after the toolkit's folder prefix
};
// Most names match on both sides, but "Mobile/Particles/Additive" pairs with
// "Hidden/Particles/MobileAdditive 1", so the clip name can't be derived from the plain one alone.
constexpr ShaderPair kShaderPairs[] = {
    {"Particles/Additive", "Particles/Additive"},
    {"Particles/Alpha Blended", "Particles/Alpha Blended"},
    {"Particles/Additive Mask", "Particles/Additive Mask"},
    {"Mobile/Particles/Additive", "Particles/MobileAdditive"},
};
// The toolkit names the one-clip variant of a shader "Hidden/<name> 1".
std::string ClipName(const char* name) { return std::string("Hidden/") + name + " 1"; }

// Brings an angle difference into -180 to 180, so 350 becomes -10 and a small turn across zero
// isn't taken for a large one.
float WrapAngle(float a) {
  while (a > 180) a -= 360;
  while (a < -180) a += 360;
  return a;
}
}  // namespace

const engine::Shader* UIEffect::ClipShaderOf(const engine::Shader* plain) {
  if (!plain) return nullptr;
  for (const ShaderPair& p : kShaderPairs)
    if (plain->name == p.plain) return engine::Shader::Find(ClipName(p.clipCapable));
  return nullptr;
}

const engine::Shader* UIEffect::PlainShaderOf(const engine::Shader* clipCapable) {
  if (!clipCapable) return nullptr;
  for (const ShaderPair& p : kShaderPairs)
    if (clipCapable->name == ClipName(p.clipCapable)) return engine::Shader::Find(p.plain);
  return nullptr;
}

// ---- RendererNode ----

std::shared_ptr<engine::Material> UIEffect::RendererNode::clipMat() {
  // Mind the names: mClipMat holds the plain shader and mNormalMat the clip-capable one.
  return Variant(mClipMat, mNormalMat, false);
}

std::shared_ptr<engine::Material> UIEffect::RendererNode::normalMat() {
  return Variant(mNormalMat, mClipMat, true);
}

// Returns the cached material or makes it from the renderer's current one. The shared material is
// copied first, because changing its shader or queue directly would affect its other users.
std::shared_ptr<engine::Material> UIEffect::RendererNode::Variant(
    std::shared_ptr<engine::Material>& cached, const std::shared_ptr<engine::Material>& other,
    bool clipCapable) {
  if (cached) return cached;
  engine::Renderer* r = render.get();
  if (!r) return nullptr;
  std::shared_ptr<engine::Material> shared = r->sharedMaterial();
  if (!shared) return nullptr;
  const engine::Shader* shader = shared->shader();
  const engine::Shader* swapped = clipCapable ? ClipShaderOf(shader) : PlainShaderOf(shader);
  // A shader without a counterpart in the table, or one already of the wanted kind, is kept.
  if (swapped) shader = swapped;
  // A copy already made for this renderer (by another host) is taken over; but never this
  // node's other variant, or both would become one material and stop switching shaders.
  if (shared->name() == newCopyName && shared != other) {
    cached = shared;
  } else {
    cached = engine::Material::Copy(*shared);
    // The name marks the material as a copy, which lets a later node recognise it and avoid
    // copying it again.
    cached->SetName(std::string(newCopyName));
  }
  cached->SetShader(shader);
  return cached;
}

void UIEffect::RendererNode::SetClip(bool clip, int renderQueue) {
  engine::Renderer* r = render.get();
  if (!r) return;
  std::shared_ptr<engine::Material> m = clip ? clipMat() : normalMat();
  if (!m) return;
  r->SetSharedMaterial(m);
  // The queue goes onto the variant just assigned; the other variant keeps its old queue until it
  // is chosen.
  m->SetRenderQueue(renderQueue);
}

// ---- UIEffect ----

engine::Material* UIEffect::material() const {
  auto* self = const_cast<UIEffect*>(this);
  // shader() is called while mMat is still empty, so it falls through to mShader and the two
  // getters don't call each other endlessly.
  if (!self->mMat) self->mMat = engine::Material::Create(shader());
  return mMat.get();
}

const engine::Shader* UIEffect::shader() const {
  if (mMat) return mMat->shader();
  auto* self = const_cast<UIEffect*>(this);
  if (!self->mShader) self->mShader = engine::Shader::Find("Unlit/Text");
  return mShader;
}

int UIEffect::renderQueue() const {
  const engine::WidgetDrawCall* dc = drawCall();
  // Without a draw call there is no queue to follow, so 3000 is used meanwhile.
  return dc ? dc->renderQueue() : 3000;
}

int UIEffect::PanelClipCount() const {
  const engine::WidgetPanel* p = panel();
  return p ? p->clipCount() : 0;
}

void UIEffect::Awake() {
  Widget::Awake();
  RebuildMaterial();
  onRender = [this](engine::Material* m) { RenderObject(m); };
}

void UIEffect::RebuildMaterial() {
  std::vector<engine::Renderer*> found =
      gameObject()->GetComponentsInChildren<engine::Renderer>(true);
  // Drops nodes whose renderer is gone or no longer under this object; nodes that remain keep
  // their cached materials.
  std::erase_if(mRender, [&](const RendererNode& node) {
    engine::Renderer* r = node.render.get();
    return !r || std::find(found.begin(), found.end(), r) == found.end();
  });
  mClipCount = PanelClipCount();
  int queue = renderQueue();
  for (engine::Renderer* r : found) {
    if (!r || !r->sharedMaterial()) continue;
    // A clip count of 0 passes true, which selects clipMat() and so the plain shader.
    FindRendererNode(r).SetClip(mClipCount == 0, queue);
  }
}

// Just sets a flag, so several calls before the next RenderObject cost one rebuild.
void UIEffect::UpdateUIEffect(engine::GameObject* /*unused*/) { mRebuildMat = true; }

UIEffect::RendererNode& UIEffect::FindRendererNode(engine::Renderer* renderer) {
  for (RendererNode& node : mRender)
    if (node.render.get() == renderer) return node;
  mRender.emplace_back(renderer);
  // The reference holds until mRender next grows, so use it at once as RebuildMaterial does.
  return mRender.back();
}

void UIEffect::OnFill(std::vector<engine::Vector3>& verts, std::vector<engine::Vector2>& uvs,
                      std::vector<engine::Color32>& cols) {
  // One quad that draws nothing: it earns the widget a draw call at its depth.
  for (int i = 0; i < 4; ++i) {
    verts.emplace_back(0.0f, 0.0f, 0.0f);
    uvs.emplace_back(0.0f, 0.0f);
    cols.emplace_back(255, 255, 255, 0);
  }
}

void UIEffect::UpdateMaterials() {
  if (mRebuildMat) {
    RebuildMaterial();
    mRebuildMat = false;
  } else if (PanelClipCount() != mClipCount) {
    RebuildMaterial();
  }
  // Runs after a possible rebuild, so that the queue reaches the materials now on the renderers.
  if (drawCall() && lastRenderQueue != renderQueue()) UpdateRenderQueue();
}

void UIEffect::UpdateRenderQueue() {
  int queue = renderQueue();
  for (RendererNode& node : mRender) {
    engine::Renderer* r = node.render.get();
    if (!r) continue;
    if (auto m = r->sharedMaterial()) m->SetRenderQueue(queue);
  }
  lastRenderQueue = queue;
}

void UIEffect::RenderObject(engine::Material* /*material*/) {
  UpdateMaterials();
  // With no clipping the plain shaders are in use and need no clip values.
  if (mRender.empty() || mClipCount == 0) return;
  engine::WidgetPanel* own = panel();
  engine::WidgetPanel* clipping = own;
  while (clipping && !clipping->hasClipping()) clipping = clipping->parentPanel();
  if (!clipping) return;

  engine::Vector4 region = clipping->finalClipRegion();
  // Keeps the centre and halves the size, because SetClipping works with half extents.
  engine::Vector4 range(region.x, region.y, region.z * 0.5f, region.w * 0.5f);

  float angle = 0;
  // The region belongs to an ancestor panel here, so its rotation relative to the widget's own
  // panel has to be passed on; for the own panel the angle stays 0.
  if (clipping != own) {
    engine::Vector3 a = clipping->transform()->rotation().eulerAngles();
    engine::Vector3 b = own->transform()->rotation().eulerAngles();
    engine::Vector3 diff(WrapAngle(a.x - b.x), WrapAngle(a.y - b.y), WrapAngle(a.z - b.z));
    if (std::fabs(diff.x) > 0.001f || std::fabs(diff.y) > 0.001f)
      engine::Log::Warning("Panel can only be clipped properly if X and Y rotation is left at 0");
    angle = diff.z;
  }

  const auto& roots = engine::WidgetRoot::list();
  if (!roots.empty()) {
    engine::WidgetRoot* root = roots.front();
    // Moves the region's centre by the clipping panel's position in the root's space.
    engine::Vector3 offset =
        root->transform()->worldToLocalMatrix().MultiplyPoint3x4(clipping->transform()->position());
    range.x += offset.x;
    range.y += offset.y;
    // Screen pixels per root unit: a screen height of 1080 over an active height of 720 gives 1.5.
    // The lower limit of 1 prevents division by zero.
    float adjust = static_cast<float>(engine::Screen::height()) /
                   static_cast<float>(std::max(root->activeHeight(), 1));
    range = engine::Vector4(range.x * adjust, range.y * adjust, range.z * adjust, range.w * adjust);
  }
  SetClipping(range, clipping->clipSoftness(), angle);
}

void UIEffect::SetClipping(const engine::Vector4& range, const engine::Vector2& softness,
                           float angle) {
  // Sharpness is half extent over softness, so 200 over 20 gives 10. An axis without softness
  // keeps 1000, a nearly hard edge.
  engine::Vector2 sharp(1000, 1000);
  if (softness.x > 0) sharp.x = range.z / softness.x;
  if (softness.y > 0) sharp.y = range.w / softness.y;
  // Converts degrees to radians and reverses the sign, so 90 becomes about -1.571.
  float a = angle * -0.017453292f;
  // The centre is negated and measured in half extents: x = 100 with a half width of 200 gives
  // -0.5. On a screen 1000 wide the third value is 1000 / 400 = 2.5.
  engine::Vector4 clipRange(-range.x / range.z, -range.y / range.w,
                            static_cast<float>(engine::Screen::width()) / (2 * range.z),
                            static_cast<float>(engine::Screen::height()) / (2 * range.w));
  engine::Vector4 clipArgs(sharp.x, sharp.y, std::sin(a), std::cos(a));
  for (RendererNode& node : mRender) {
    engine::Renderer* r = node.render.get();
    if (!r) continue;
    if (auto m = r->sharedMaterial()) {
      m->SetVector("_ClipRange0", clipRange);
      m->SetVector("_ClipArgs0", clipArgs);
    }
  }
}

void UIEffect::Reflect(engine::Fields& f) {
  Widget::Reflect(f);
  f("material", mMat)("mRebuildMat", mRebuildMat);
}

}  // namespace varnos
