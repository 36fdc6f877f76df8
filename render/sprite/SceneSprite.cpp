/*
 * Animates a sprite and its attached decorations and lights inside one mesh. Build copies the
 * definition's texture coordinates into meshUV; Update then moves the vertex ranges of the playing
 * sprites to their current frames and uploads the list once. Variants of an attachment are
 * switched through positions instead: the shown one gets its real vertices and the others are
 * collapsed out of view. Frame counters, timers and chosen variants live in runTimeData, which a
 * rebuild resets.
 */
#include "render/sprite/SceneSprite.h"

#include <algorithm>

#include "platform/objects/GameObject.h"
#include "platform/objects/Time.h"
#include "platform/objects/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "render/sprite/GameSpriteDefinition.h"

namespace varnos {

namespace {

using engine::WrapMode;

// Frames per grid, 0 for a grid that cannot animate (a side of 0 or less).
int GridFrames(const engine::SpriteDefinition& d, int& h, int& v) {
  h = GameSpriteDefinition::Horizontal(d);
  v = GameSpriteDefinition::Vertical(d);
  if (h <= 0 || v <= 0) return 0;
  return h * v;
}

// The main sprite's step.
void FrameChange(VerticesRunTimeData& s, int n) {
  int& f = s.curFrame;
  switch (s.wrapMode) {
    case WrapMode::Once:
    case WrapMode::ClampForever: {
      // With four frames, a step from frame 3 ends the run. Once stays at 3, while ClampForever
      // sets the counter to 0 for the next run; the mesh goes on showing frame 3, because nothing
      // is written while play is off.
      int next = f + 1;
      f = std::min(next, n - 1);
      if (next >= n) {
        s.play = false;
        s.trigger = true;
        if (s.wrapMode == WrapMode::ClampForever) f = 0;
      }
      break;
    }
    case WrapMode::Loop:
      f = (f + 1) % n;
      break;
    case WrapMode::PingPong:
      // The end frames are not repeated: four frames run 0, 1, 2, 3, 2, 1, 0, 1. The max and min
      // keep the turning point inside very short grids.
      if (s.pingpongup) {
        if (++f >= n) {
          f = std::max(n - 2, 0);
          s.pingpongup = false;
        }
      } else if (--f < 0) {
        f = std::min(1, n - 1);
        s.pingpongup = true;
      }
      break;
    default:
      break;
  }
}

// An attached sprite's step: no completion; ping-pong and others stay.
void FrameTileSpriteChange(TileSpriteTime& t, int n) {
  int& f = t.curFrame;
  switch (t.wrapMode) {
    case WrapMode::Once:
    case WrapMode::ClampForever: {
      int next = f + 1;
      f = std::min(next, n - 1);
      if (next >= n) {
        t.play = false;
        if (t.wrapMode == WrapMode::ClampForever) f = 0;
      }
      break;
    }
    case WrapMode::Loop:
      f = (f + 1) % n;
      break;
    default:
      break;
  }
}

// Timers are matched to attachments by position in the list, so a different count discards them
// all. The new slots are empty and get filled on first use.
void FitTimers(std::optional<VerticesRunTimeData::Timers>& timers, std::size_t count) {
  if (!timers || timers->size() != count) timers.emplace(count);
}

engine::Routine DropColliders(engine::GameObject* object) {
  // Waiting a frame also catches colliders added during the rest of the current one.
  co_await engine::NextFrame{};
  if (auto* mesh = object->GetComponent<engine::MeshCollider>())
    engine::Object::DestroyImmediate(mesh);
  if (auto* box = object->GetComponent<engine::BoxCollider>())
    engine::Object::DestroyImmediate(box);
}

}  // namespace

// An index past the end appends at the end, whatever its value: index 5 on a list of three becomes
// entry 3. Filling in ascending order from 0, as CopyDefinitionUVs does, therefore keeps each
// value at its index.
void SceneSprite::AddVector2(std::vector<engine::Vector2>& list, int index, engine::Vector2 value) {
  if (index < 0) return;
  if (static_cast<std::size_t>(index) < list.size())
    list[static_cast<std::size_t>(index)] = value;
  else
    list.push_back(value);
}

// Only shortens; a list that is already short enough stays as it is.
void SceneSprite::ResetVector2(std::vector<engine::Vector2>& list, int size) {
  if (size >= 0 && list.size() > static_cast<std::size_t>(size))
    list.resize(static_cast<std::size_t>(size));
}

// Playback goes on from the current frame; call StopSprite first to start from frame 0.
void SceneSprite::PlaySprite(engine::WrapMode wrapMode, std::function<void()> complete) {
  runTimeData.play = true;
  runTimeData.wrapMode = wrapMode;
  // The other modes never finish, so a callback given with them is dropped.
  bool keeps = wrapMode == WrapMode::Once || wrapMode == WrapMode::ClampForever;
  runTimeData.complete = keeps ? std::move(complete) : nullptr;
}

void SceneSprite::StopSprite() {
  runTimeData.play = false;
  runTimeData.curFrame = 0;
}

// Dropping the timers returns attachments to their authored variant and wrap mode, undoing
// SetAttachShow. The main sprite's wrap mode and callback are kept.
void SceneSprite::ResetRuntime() {
  runTimeData.play = true;
  runTimeData.curFrame = 0;
  runTimeData.backAttachSpriteTime.reset();
  runTimeData.frontAttachSpriteTime.reset();
}

// Leaves meshUV exactly as long as the definition's own list, reusing its storage.
void SceneSprite::CopyDefinitionUVs() {
  const engine::SpriteDefinition* d = CurrentSprite();
  int n = d ? static_cast<int>(d->uvs.size()) : 0;
  for (int i = 0; i < n; ++i) AddVector2(meshUV, i, d->uvs[static_cast<std::size_t>(i)]);
  ResetVector2(meshUV, n);
}

void SceneSprite::Build() {
  if (!mesh()) return;
  // The reset precedes ResetAttach, so that the authored variants are the ones shown. ResetAttach
  // comes last because it overwrites positions that the base build lays out.
  ResetRuntime();
  BaseSprite::Build();
  CopyDefinitionUVs();
  mesh_->SetUVs(0, meshUV);
  ResetAttach();
}

void SceneSprite::UpdateGeometry() {
  // A change of sprite rebuilds in full, so that meshUV follows the new definition's vertex
  // count and the next animation write hands the mesh a list of its own length.
  Build();
}

void SceneSprite::UpdateVertices() {
  ResetRuntime();
  BaseSprite::UpdateVertices();
  // The recomputed positions show every variant again; hide all but the shown ones.
  ResetAttach();
}

void SceneSprite::CreateCollider() {
  if (createCollider) BaseSprite::CreateCollider();
}

void SceneSprite::DontCreateCollider() {
  // The flag is cleared first, so that a rebuild while the routine waits does not create colliders
  // through CreateCollider again.
  createCollider = false;
  StartRoutine(DropColliders(gameObject()));
}

void SceneSprite::Update() { StepAnimation(); }

// Moves the vertices from first on to a frame's cell by adding an offset to the definition's
// coordinates, not to the current ones, so repeated writes do not accumulate.
void SceneSprite::WriteFrame(const engine::SpriteDefinition& grid, int frame, int first,
                             int count) {
  int h = 0, v = 0;
  if (GridFrames(grid, h, v) == 0) return;
  engine::Vector2 size = GameSpriteDefinition::Of(grid).uvSize();
  engine::Vector2 cell(size.x / static_cast<float>(h), size.y / static_cast<float>(v));
  int column = 0, row = 0;
  // Unflipped, frames run along x, starting in the row farthest from uv0.y: in a grid of h = 4 and
  // v = 2, frame 5 is column 1, row 0. For a rotated sheet h and v arrive swapped, as 2 and 4, and
  // the same frame is column 0, row 1.
  if (grid.flipped == 0) {
    column = frame % h;
    row = v - 1 - frame / h;
  } else {
    column = h - 1 - frame / v;
    row = frame % v;
  }
  engine::Vector2 offset(cell.x * static_cast<float>(column), cell.y * static_cast<float>(row));
  // The end is the smallest of three limits, so authored ranges that are too long neither write
  // past meshUV nor read past the definition's list.
  int end = std::min(
      {first + count, static_cast<int>(meshUV.size()), first + static_cast<int>(grid.uvs.size())});
  for (int i = std::max(first, 0); i < end; ++i)
    meshUV[static_cast<std::size_t>(i)] = grid.uvs[static_cast<std::size_t>(i - first)] + offset;
}

void SceneSprite::StepAnimation() {
  if (!visible || !mesh()) return;
  const engine::SpriteCollectionData* c = collection();
  if (!c || spriteId() >= c->Count()) return;
  const engine::SpriteDefinition* d = c->Definition(spriteId());
  if (!d) return;
  const GameSpriteDefinition& g = GameSpriteDefinition::Of(*d);
  VerticesRunTimeData& s = runTimeData;
  bool changed = false;
  int h = 0, v = 0;
  int n = GridFrames(*d, h, v);
  // A grid of fewer than two frames has nothing to animate and keeps the coordinates from Build.
  if (s.play && n >= 2) {
    // Written before the counter moves on, so a new frame appears at the next update.
    WriteFrame(*d, s.curFrame, g.vertexIndex, g.vertexCount);
    float now = engine::Time::time();
    // At most one frame passes per update: with an interval of 0.5, a pause of 1.2 seconds still
    // advances by one, and timing restarts from now.
    if (now - s.time >= g.intervalTime) {
      s.time = now;
      FrameChange(s, n);
    }
    changed = true;
  }
  if (AttachSpritePlay(*c, s.backAttachSpriteTime, g.backSprite)) changed = true;
  if (AttachSpritePlay(*c, s.frontAttachSpriteTime, g.frontSprite)) changed = true;
  // The main sprite and both attachment lists share meshUV, so one upload covers them all.
  if (changed) mesh_->SetUVs(0, meshUV);
  if (s.trigger && s.complete) {
    // The trigger is cleared and the callback copied before the call, because the callback may
    // call PlaySprite, which replaces the stored function and may start a new run.
    s.trigger = false;
    std::function<void()> done = s.complete;
    done();
  }
}

// Steps one list of attachments and returns whether meshUV was written, leaving the upload to the
// caller.
bool SceneSprite::AttachSpritePlay(const engine::SpriteCollectionData& collection,
                                   std::optional<Timers>& timers,
                                   const std::vector<AttachedSprite>& list) {
  FitTimers(timers, list.size());
  bool changed = false;
  float now = engine::Time::time();
  for (std::size_t i = 0; i < list.size(); ++i) {
    const AttachedSprite& attached = list[i];
    std::optional<TileSpriteTime>& slot = (*timers)[i];
    // The first visit takes over the authored variant and mode; later changes live only in the
    // slot.
    if (!slot) {
      slot.emplace();
      slot->curIndex = attached.curIndex;
      slot->wrapMode = attached.wrapMode;
    }
    const AttachedSpriteIndex* entry = attached.GetCurSpriteIndex(slot->curIndex);
    if (!entry) continue;
    const engine::SpriteDefinition* a = collection.Definition(entry->spriteId);
    if (!a) continue;
    int h = 0, v = 0;
    int n = GridFrames(*a, h, v);
    if (n == 1 || n == 0 || !slot->play) continue;
    // SetAttchSprite changes the variant but keeps the frame, and the new grid may be smaller:
    // frame 7 becomes 3 in a grid of four.
    slot->curFrame = std::min(slot->curFrame, n - 1);
    WriteFrame(*a, slot->curFrame, entry->index, entry->count);
    if (now - slot->time >= GameSpriteDefinition::Of(*a).intervalTime) {
      slot->time = now;
      FrameTileSpriteChange(*slot, n);
    }
    changed = true;
  }
  return changed;
}

// Changes meshVertices only; the caller uploads. A shown index that matches no variant, such as 3
// among three, hides them all.
void SceneSprite::PlaceVariants(const engine::SpriteDefinition& d, const AttachedSprite& attached,
                                int shown) {
  if (d.positions.empty()) return;
  engine::Vector3 s = EffectiveScale();
  // All vertices of a hidden variant meet at this one point, so its triangles have no area.
  engine::Vector3 hidden(d.positions[0].x, d.positions[0].y, 1000);
  int limit = static_cast<int>(std::min(meshVertices.size(), d.positions.size()));
  for (std::size_t k = 0; k < attached.spriteIndexs.size(); ++k) {
    const AttachedSpriteIndex& variant = attached.spriteIndexs[k];
    // The limit keeps authored ranges inside both position lists.
    int end = std::min(variant.index + variant.count, limit);
    for (int vtx = std::max(variant.index, 0); vtx < end; ++vtx) {
      auto at = static_cast<std::size_t>(vtx);
      meshVertices[at] =
          static_cast<int>(k) == shown ? engine::Vector3::Scale(d.positions[at], s) : hidden;
    }
  }
}

// Returns whether a slot changed, so that SetAttachShow uploads only when needed.
bool SceneSprite::SetAttchSprite(std::optional<Timers>& timers,
                                 const std::vector<AttachedSprite>& list, AttachType type,
                                 int index) {
  if (list.empty()) return false;
  const engine::SpriteDefinition* d = CurrentSprite();
  FitTimers(timers, list.size());
  bool changed = false;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const AttachedSprite& attached = list[i];
    if (attached.attachType != type) continue;
    std::optional<TileSpriteTime>& slot = (*timers)[i];
    if (!slot) slot.emplace();
    // A slot already at this index needs no new positions.
    if (slot->curIndex == index) continue;
    slot->curIndex = index;
    slot->wrapMode = attached.wrapMode;
    if (d) PlaceVariants(*d, attached, index);
    changed = true;
  }
  return changed;
}

void SceneSprite::SetAttachShow(AttachType attachType, int index) {
  const engine::SpriteDefinition* d = CurrentSprite();
  if (!d || !mesh()) return;
  const GameSpriteDefinition& g = GameSpriteDefinition::Of(*d);
  // Both results are stored before being combined; calling the functions inside the || would skip
  // the back list whenever the front one changed.
  bool front = SetAttchSprite(runTimeData.frontAttachSpriteTime, g.frontSprite, attachType, index);
  bool back = SetAttchSprite(runTimeData.backAttachSpriteTime, g.backSprite, attachType, index);
  if (front || back) mesh_->SetVertices(meshVertices);
}

// Applies variant visibility to freshly laid out positions, for both lists, with a single upload
// at the end.
void SceneSprite::ResetAttach() {
  const engine::SpriteDefinition* d = CurrentSprite();
  if (!d || !mesh()) return;
  const GameSpriteDefinition& g = GameSpriteDefinition::Of(*d);
  bool any = false;
  auto reset = [&](const std::vector<AttachedSprite>& list, const std::optional<Timers>& timers) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      int shown = list[i].curIndex;
      // A variant chosen at run time takes precedence over the authored one.
      if (timers && i < timers->size() && (*timers)[i]) shown = (*timers)[i]->curIndex;
      PlaceVariants(*d, list[i], shown);
      any = true;
    }
  };
  reset(g.frontSprite, runTimeData.frontAttachSpriteTime);
  reset(g.backSprite, runTimeData.backAttachSpriteTime);
  if (any) mesh_->SetVertices(meshVertices);
}

// Looks at the definition alone, so a light counts even while its variant is hidden.
bool SceneSprite::HasLight() const {
  const engine::SpriteDefinition* d = CurrentSprite();
  if (!d) return false;
  const GameSpriteDefinition& g = GameSpriteDefinition::Of(*d);
  auto light = [](const AttachedSprite& a) { return a.attachType == AttachType::Light; };
  return std::any_of(g.frontSprite.begin(), g.frontSprite.end(), light) ||
         std::any_of(g.backSprite.begin(), g.backSprite.end(), light);
}

// Finds a world point inside the sprite's first quad, with vertices 0 and 3 as opposite corners.
// From (-1, 0, 0) and (1, 2, 0), a ratio of 0.5 in x and y gives the local point (0, 1, 0). The
// ratio's z is not used.
engine::Vector3 SceneSprite::GetSendPoint(const engine::Vector3& ratio) const {
  const std::vector<engine::Vector3>& vs = mesh() ? mesh()->vertices() : meshVertices;
  // Without a full quad, the object's own position is the answer.
  if (vs.size() < 4) return transform()->position();
  engine::Vector3 c0 = vs[0];
  engine::Vector3 dd = vs[3] - c0;
  engine::Vector3 local =
      c0 + engine::Vector3(ratio.x * std::abs(dd.x), ratio.y * std::abs(dd.y), dd.z);
  return transform()->localToWorldMatrix().MultiplyPoint3x4(local);
}

// Returns the authored point as stored; unlike GetSendPoint, it applies no transform.
engine::Vector3 SceneSprite::GetPutPoint() const {
  const engine::SpriteDefinition* d = CurrentSprite();
  if (!d) return engine::Vector3::zero();
  const GameSpriteDefinition& g = GameSpriteDefinition::Of(*d);
  return {g.putPoint.x, g.putPoint.y, 0};
}

}  // namespace varnos
