/*
 * Keeps the lists of renderers, cameras and steppers and runs two passes over them each frame: the
 * animation phase steps, the render phase draws and then reports visibility changes. Removal only
 * blanks a list entry; Compact closes the gaps when the next pass starts, so callbacks may remove
 * items during a loop. Drawing a camera goes through Collect, which fills the shared draw list,
 * then the back end, then any image effects, which pass temporary textures along. Drawing marks
 * renderers in seen_, and Notify compares that with visible_.
 */
#include "platform/render/RenderSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Resources.h"
#include "platform/objects/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/FrameStepper.h"
#include "platform/render/ImageEffect.h"
#include "platform/render/Material.h"
#include "platform/render/RecordingRenderBackend.h"
#include "platform/render/Renderer.h"
#include "platform/render/VisibilityListener.h"

namespace engine {

namespace {

// Where a renderer's view changes are looked for. Positions are read afresh each frame; a
// transform change notice can replace this without touching the passes.
Bounds WorldBoundsOf(const Renderer& r) { return r.bounds(); }

// The six clip planes of a view (w + x, w - x, w + y, w - y, w + z, w - z as rows over world
// points): a box is outside when it lies wholly below one of them, which is where all eight of
// its corners would fall beyond that clip plane.
struct ClipPlanes {
  float p[6][4];
};

// Adding or subtracting whole matrix rows turns each clip inequality into one plane over world
// points. With an identity matrix the first plane is (1, 0, 0, 1), which is x + 1 >= 0.
ClipPlanes PlanesOf(const Matrix4x4& vp) {
  ClipPlanes out;
  for (int j = 0; j < 4; ++j) {
    float x = vp(0, j), y = vp(1, j), z = vp(2, j), w = vp(3, j);
    out.p[0][j] = w + x;
    out.p[1][j] = w - x;
    out.p[2][j] = w + y;
    out.p[3][j] = w - y;
    out.p[4][j] = w + z;
    out.p[5][j] = w - z;
  }
  return out;
}

// distance is the plane's value at the box center and reach the most the box can add to it; only
// the sign counts, so the planes need no normalizing. For plane (1, 0, 0, 1), a box at x = -3 with
// extent 1 gives -2 + 1 = -1 and is outside; with extent 2 it gives 0 and is kept. A box near a
// corner of the view may be kept though no part of it shows.
bool OutsideView(const ClipPlanes& planes, const Bounds& b) {
  const Vector3& c = b.center;
  const Vector3& e = b.extents;
  for (const auto& p : planes.p) {
    float distance = p[0] * c.x + p[1] * c.y + p[2] * c.z + p[3];
    float reach = std::abs(p[0]) * e.x + std::abs(p[1]) * e.y + std::abs(p[2]) * e.z;
    if (distance + reach < 0) return true;
  }
  return false;
}

// Moves items down in place, keeping their order, and rewrites each slot, because removal finds an
// item by its slot. [a, null, b] becomes [a, b], and b's slot goes from 2 to 1.
template <class T, class Slot>
void CompactList(std::vector<T*>& list, std::size_t& holes, Slot slotOf) {
  if (holes == 0) return;
  std::size_t out = 0;
  for (T* item : list) {
    if (!item) continue;
    slotOf(item) = static_cast<std::int32_t>(out);
    list[out++] = item;
  }
  list.resize(out);
  holes = 0;
}

}  // namespace

RenderSystem::RenderSystem() {
  static std::uint64_t made = 0;
  serial_ = ++made;
  SetBackend(nullptr);
}

RenderSystem::~RenderSystem() = default;

RenderSystem& RenderSystem::Get() { return Runtime::Require().System<RenderSystem>(); }

RenderSystem* RenderSystem::Find() {
  Runtime* rt = Runtime::Current();
  return rt ? rt->FindSystem<RenderSystem>() : nullptr;
}

void RenderSystem::SetBackend(std::unique_ptr<RenderBackend> backend) {
  if (!backend) {
    auto rec = std::make_unique<RecordingRenderBackend>();
    recording_ = rec.get();
    backend_ = std::move(rec);
    return;
  }
  // recording_ does not own anything; it must change together with backend_ or it would point at a
  // destroyed back end.
  recording_ = dynamic_cast<RecordingRenderBackend*>(backend.get());
  backend_ = std::move(backend);
}

void RenderSystem::SetScreenSize(int width, int height) {
  screenWidth_ = std::clamp(width, 1, 16384);
  screenHeight_ = std::clamp(height, 1, 16384);
}

void RenderSystem::SetSortingLayers(std::vector<std::string> names) {
  // Unknown names map to index 0, so the list must keep at least one entry.
  if (names.empty()) names.emplace_back("Default");
  sortingLayers_ = std::move(names);
  // Renderers cache their layer index along with this epoch; raising it makes them look their name
  // up again.
  ++sortingLayerEpoch_;
}

int RenderSystem::SortingLayerIndex(std::string_view name) const {
  for (std::size_t i = 0; i < sortingLayers_.size(); ++i)
    if (sortingLayers_[i] == name) return static_cast<int>(i);
  return 0;
}

void RenderSystem::Add(Renderer* r) {
  if (r->renderSlot_ >= 0) return;
  // Given once and kept through disabling, so a renderer switched off and on returns to its old
  // place among equals.
  if (r->renderSeq_ == 0) r->renderSeq_ = nextSeq_++;
  r->renderSlot_ = static_cast<std::int32_t>(renderers_.size());
  renderers_.push_back(r);
}

void RenderSystem::Remove(Renderer* r) {
  std::int32_t i = r->renderSlot_;
  if (i < 0 || static_cast<std::size_t>(i) >= renderers_.size() || renderers_[i] != r) return;
  // Blanked rather than erased, so the slots of the others and a loop under way stay valid.
  renderers_[static_cast<std::size_t>(i)] = nullptr;
  ++rendererHoles_;
  r->renderSlot_ = -1;
  r->seen_ = false;
  // Notify walks only listed renderers, so one that leaves while visible gets its event here.
  if (r->visible_) {
    r->visible_ = false;
    for (auto* l : r->GetComponents<VisibilityListener>())
      Runtime::Guard("OnBecameInvisible", [l] { l->OnBecameInvisible(); });
  }
}

void RenderSystem::Add(Camera* c) {
  if (std::find(cameras_.begin(), cameras_.end(), c) != cameras_.end()) return;
  if (c->cameraSeq_ == 0) c->cameraSeq_ = nextSeq_++;
  cameras_.push_back(c);
}

void RenderSystem::Remove(Camera* c) {
  auto it = std::find(cameras_.begin(), cameras_.end(), c);
  // Cameras have no slots or hole count; the null entry stays until Compact erases it.
  if (it != cameras_.end()) *it = nullptr;
}

void RenderSystem::AddStepper(FrameStepper* s) {
  if (s->stepSlot_ >= 0) return;
  s->stepSlot_ = static_cast<std::int32_t>(steppers_.size());
  steppers_.push_back(s);
}

void RenderSystem::RemoveStepper(FrameStepper* s) {
  std::int32_t i = s->stepSlot_;
  if (i < 0 || static_cast<std::size_t>(i) >= steppers_.size() || steppers_[i] != s) return;
  steppers_[static_cast<std::size_t>(i)] = nullptr;
  ++stepperHoles_;
  s->stepSlot_ = -1;
}

void RenderSystem::OnFrame(FramePhase phase) {
  if (phase == FramePhase::Animation) Step();
  if (phase == FramePhase::Render) Draw();
}

// Moving entries under a running loop would make it skip or repeat items, so Step and Draw call
// this before their loops begin.
void RenderSystem::Compact() {
  CompactList(renderers_, rendererHoles_,
              [](Renderer* r) -> std::int32_t& { return r->renderSlot_; });
  CompactList(steppers_, stepperHoles_,
              [](FrameStepper* s) -> std::int32_t& { return s->stepSlot_; });
  std::erase(cameras_, nullptr);
}

void RenderSystem::Step() {
  Compact();
  float dt = Time::deltaTime();
  // Steppers enrolled during the pass wait for the next frame.
  std::size_t n = steppers_.size();
  // Goes by index because a step may enroll another stepper and make the vector reallocate; one
  // removed during the pass reads as null.
  for (std::size_t i = 0; i < n; ++i) {
    FrameStepper* s = steppers_[i];
    if (!s) continue;
    Runtime::Guard("animation step", [s, dt] { s->StepFrame(dt); });
  }
}

void RenderSystem::Collect(const Camera& camera) {
  items_.clear();
  ClipPlanes planes = PlanesOf(camera.projectionMatrix() * camera.worldToCameraMatrix());
  for (Renderer* r : renderers_) {
    if (!r || !camera.Culls(r->layer())) continue;
    if (OutsideView(planes, WorldBoundsOf(*r))) continue;
    const auto& mats = r->sharedMaterials();
    // Without a first material the renderer sorts with the geometry queue, 2000.
    int queue = !mats.empty() && mats.front() ? mats.front()->renderQueue() : 2000;
    items_.push_back({r->sortingLayerIndex(), r->sortingOrder(), queue, r->renderSeq_, r});
  }
  // Sequence numbers are unique, so ties cannot occur and the result does not vary between frames.
  // Order 1 with queue 3000 comes before order 2 with queue 2000, as the queue only settles equal
  // orders.
  std::sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.queue != b.queue) return a.queue < b.queue;
    return a.seq < b.seq;
  });
  drawList_.clear();
  for (const DrawItem& item : items_) {
    drawList_.push_back(item.renderer);
    // Draw clears these marks before its own cameras, so an on-demand render between frames causes
    // no visibility event.
    item.renderer->seen_ = true;
  }
}

// With two hooks and no target texture, the camera draws into temporary A, the first hook reads A
// and writes B, and the second reads B and writes to nullptr, the screen. Each source is released
// right after its hook has run.
void RenderSystem::DrawOne(Camera& camera, bool onDemand) {
  Collect(camera);
  // The image hooks of the camera's object, in component order.
  int hooks = 0;
  for (Component* c : camera.gameObject()->components())
    if (dynamic_cast<ImageEffect*>(c) && c->isActiveAndEnabled()) ++hooks;
  // With image hooks the camera draws into the first one's source; each writes the next one's
  // source, and the last what shows.
  auto temporary = [this, &camera] {
    return TakeTemporary(camera.pixelWidth(), camera.pixelHeight(), 0, RenderTextureFormat::ARGB32);
  };
  RenderTexture* target = camera.targetTexture();
  RenderTexture* source = hooks ? temporary() : nullptr;
  CameraDraw draw;
  draw.camera = &camera;
  draw.target = hooks ? source : target;
  draw.renderers = drawList_;
  draw.onDemand = onDemand;
  draw.effectsFollow = hooks > 0;
  backend_->DrawCamera(draw);
  if (!hooks) return;
  int run = 0;
  for (Component* c : camera.gameObject()->components()) {
    auto* effect = dynamic_cast<ImageEffect*>(c);
    // Once run reaches hooks, source is the camera's real target, which must not be released as a
    // temporary; a hook beyond the counted number is therefore left out.
    if (!effect || !c->isActiveAndEnabled() || run == hooks) continue;
    RenderTexture* destination = ++run < hooks ? temporary() : target;
    Runtime::Guard(*c, "OnRenderImage",
                   [effect, source, destination] { effect->OnRenderImage(source, destination); });
    ReleaseTemporary(source);
    source = destination;
  }
  // A hook switched off a later one: what the chain made still shows.
  if (run < hooks) {
    backend_->Blit(source, target, nullptr);
    ReleaseTemporary(source);
  }
}

void RenderSystem::RenderCamera(Camera& camera, bool onDemand) {
  Runtime::Guard(camera, "Render", [&] { DrawOne(camera, onDemand); });
}

void RenderSystem::Draw() {
  Compact();
  ++frame_;
  backend_->BeginFrame(frame_);
  // Needs the Compact above: the entries are used without a null check.
  for (Renderer* r : renderers_) r->seen_ = false;
  // The cameras are copied out, since an image hook may add or remove cameras while the frame is
  // being drawn.
  cameraOrder_.clear();
  for (Camera* c : cameras_)
    if (c && c->isActiveAndEnabled()) cameraOrder_.push_back(c);
  // By depth, then in the order they woke; std::sort, as a stable sort takes a buffer each time.
  std::sort(cameraOrder_.begin(), cameraOrder_.end(), [](const Camera* a, const Camera* b) {
    if (a->depth() != b->depth()) return a->depth() < b->depth();
    return a->cameraSeq_ < b->cameraSeq_;
  });
  // The copy may hold a camera that has been removed since, so cameras_ is searched before the
  // pointer is used.
  for (Camera* c : cameraOrder_) {
    // A camera disabled by an earlier camera's hook is skipped.
    if (std::find(cameras_.begin(), cameras_.end(), c) == cameras_.end() ||
        !c->isActiveAndEnabled())
      continue;
    RenderCamera(*c, false);
  }
  backend_->EndFrame();
  // Comes after EndFrame because listeners are game code that may end renderers, and the back end
  // may hold on to them until then.
  Notify();
}

void RenderSystem::Notify() {
  // Changes are gathered first, since listeners may alter renderers_ and upset a loop over it.
  changed_.clear();
  for (Renderer* r : renderers_)
    if (r && r->seen_ != r->visible_) changed_.push_back(r);
  for (Renderer* r : changed_) {
    if (r->renderSlot_ < 0) continue;  // disabled by an earlier listener
    // Set before the listeners run, so that one which disables the renderer makes Remove see it as
    // visible and send the matching event.
    r->visible_ = r->seen_;
    // A copy, because Remove may clear visible_ during the loop; the remaining listeners still get
    // the same event.
    bool visible = r->visible_;
    for (Component* c : r->gameObject()->components()) {
      auto* l = dynamic_cast<VisibilityListener*>(c);
      if (!l) continue;
      Runtime::Guard(*c, visible ? "OnBecameVisible" : "OnBecameInvisible", [l, visible] {
        if (visible)
          l->OnBecameVisible();
        else
          l->OnBecameInvisible();
      });
    }
  }
}

RenderTexture* RenderSystem::TakeTemporary(int width, int height, int depth,
                                           RenderTextureFormat format) {
  if (depth != 0 && depth != 16 && depth != 32) {
    // Rounds up to an allowed depth, or down to 32 above it: 8 gives 16, 24 gives 32, 40 gives 32
    // and -1 gives 0.
    int taken = depth < 0 ? 0 : depth <= 16 ? 16 : 32;
    Log::Warning("Render texture depth " + std::to_string(depth) + " taken as " +
                 std::to_string(taken));
    depth = taken;
  }
  auto t = std::make_unique<RenderTexture>(std::clamp(width, 1, 8192), std::clamp(height, 1, 8192),
                                           depth, format);
  t->temporary_ = true;
  t->created_ = true;
  // The system owns the texture; the caller's bare pointer is good until ReleaseTemporary, even
  // when this vector grows.
  temporaries_.push_back(std::move(t));
  return temporaries_.back().get();
}

void RenderSystem::ReleaseTemporary(RenderTexture* texture) {
  auto it = std::find_if(temporaries_.begin(), temporaries_.end(),
                         [texture](const auto& t) { return t.get() == texture; });
  // The search compares addresses only, so a pointer that is not in the list is logged without
  // being read.
  if (it == temporaries_.end()) {
    Log::Error("Released a render texture that is not a live temporary one");
    return;
  }
  // A camera still aimed at it would draw into freed memory.
  for (Camera* c : cameras_)
    if (c && c->targetTexture() == texture) c->SetTargetTexture(nullptr);
  temporaries_.erase(it);
}

std::shared_ptr<Material> RenderSystem::LoadMaterial(std::string_view path) {
  auto it = materials_.find(path);
  // The map is shared with CachedMaterial, so a path and a key with the same text mean the same
  // entry.
  if (it != materials_.end()) return it->second;
  auto record = Resources::Load<MaterialRecord>(path);
  // A failed load is not stored, so the next call tries again.
  if (!record) return nullptr;
  // Names the material after the last part of the path: "ui/icons/gold" gives "gold", and a path
  // without a slash is used whole.
  std::string name(
      path.substr(path.rfind('/') == std::string_view::npos ? 0 : path.rfind('/') + 1));
  auto m = record->Make(name);
  m->path_ = std::string(path);
  materials_.emplace(std::string(path), m);
  return m;
}

}  // namespace engine

namespace engine {

std::shared_ptr<Material> RenderSystem::CachedMaterial(
    std::string_view key, const std::function<std::shared_ptr<Material>()>& make) {
  auto it = materials_.find(key);
  if (it != materials_.end()) return it->second;
  auto m = make();
  // Whatever make returns is stored, so a null result is also kept and make is not called again
  // for that key.
  materials_.emplace(std::string(key), m);
  return m;
}

}  // namespace engine
