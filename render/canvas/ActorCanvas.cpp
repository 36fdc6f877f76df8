/*
 * Drives an actor's model: animation clips with their callbacks, facing, depth order, a held
 * weapon, and sinking into or rising from the ground. Playing a clip arms a trigger record under
 * the clip's name, which then fires from an animation event, a timer, or the interruption by
 * another clip. Callbacks may reset or release the model while they run, so the code holds records
 * and the canvas through counted or checked references. Resetting returns the model to its
 * starting state and cancels what is still armed, ready for another owner.
 */
#include "render/canvas/ActorCanvas.h"

#include <utility>

#include "core/Utils.h"
#include "core/curves/Curve.h"
#include "core/pools/PoolCtrl.h"
#include "platform/base/Quaternion.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Animation.h"
#include "platform/render/AnimationEvent.h"
#include "platform/render/Material.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "render/canvas/AnimationEventReceiver.h"
#include "render/canvas/CanvasOrderCtrl.h"

namespace varnos {

namespace {

engine::Quaternion Facing(float angle) { return engine::Quaternion::Euler(0, angle, 0); }

struct ClipMode {
  const char* name;
  engine::WrapMode mode;
};
// Start applies these modes to the clips the model has; a clip not named here keeps its own mode.
constexpr ClipMode kClipModes[] = {
    {"move", engine::WrapMode::Loop},  {"stand", engine::WrapMode::Loop},
    {"caiji", engine::WrapMode::Loop}, {"attack01", engine::WrapMode::Once},
    {"die", engine::WrapMode::Once},
};

const std::string& ClipOf(const engine::AnimationEvent& e) {
  // The function returns a reference, so an event without a state needs an empty string that
  // outlives the call.
  static const std::string none;
  return e.animationState ? e.animationState->name() : none;
}

}  // namespace

void ActorCanvas::Reflect(engine::Fields& f) {
  CanvasRender::Reflect(f);
  f("skinnedMeshRenderer", skinnedMeshRenderer)("actorAnimation", actorAnimation);
  f("actorFBX", actorFBX)("fbxRoot", fbxRoot)("weaponPoint", weaponPoint);
  f("headTrasn", headTrasn)("footTrans", footTrans)("centerTrans", centerTrans);
  f("bulletPos", bulletPos)("animationEvent", animationEvent);
}

void ActorCanvas::Awake() {
  CanvasRender::Awake();
  mBoxCollider = GetComponent<engine::BoxCollider>();
  if (AnimationEventReceiver* receiver = animationEvent.get()) {
    // The receiver's callbacks hold a checked reference, so an event that arrives after the canvas
    // is gone does nothing.
    engine::Ref<ActorCanvas> self(this);
    receiver->complete = [self](const engine::AnimationEvent& e) {
      if (ActorCanvas* c = self.get()) c->OnComplete(e);
    };
    receiver->eventTrigger = [self](const engine::AnimationEvent& e) {
      if (ActorCanvas* c = self.get()) c->OnAnimationTrigger(e);
    };
  }
  curDirection_ = MoveDirection::Backward;
  // TurnTo is called directly because SetDirection returns early when the direction is already the
  // current one.
  TurnTo(curDirection_);
  if (engine::Transform* hand = weaponPoint.get()) {
    // Weapons hang on this extra child, so hiding it does not affect anything else attached to the
    // weapon point.
    engine::GameObject* point = engine::GameObject::Create("handPoint");
    engine::Transform* t = point->transform();
    t->SetParent(hand, false);
    t->SetLocalPosition(engine::Vector3::zero());
    t->SetLocalRotation(engine::Quaternion::identity());
    t->SetLocalScale(engine::Vector3::one());
    handPoint_ = t;
  }
}

void ActorCanvas::Start() {
  if (engine::SkinnedMeshRenderer* mesh = skinnedMeshRenderer.get()) mesh->material();
  if (engine::Animation* anim = actorAnimation.get()) {
    for (const ClipMode& c : kClipModes)
      if (engine::AnimationState* s = (*anim)[c.name]) s->SetWrapMode(c.mode);
  }
}

void ActorCanvas::OnDestroy() {
  CancelTriggers();
  // An id of 0 means no turn was ever started. The turn's callback holds a bare pointer to this
  // canvas, so it has to be removed before the canvas goes.
  if (mRotationCurveID != 0) Curve::RemoverCurveQuiet(mRotationCurveID);
  CanvasRender::OnDestroy();
}

const AnimationTrigger* ActorCanvas::animationTrigger(std::string_view clip) const {
  auto it = animationTrigger_.find(clip);
  return it == animationTrigger_.end() ? nullptr : it->second.get();
}

void ActorCanvas::RenderOrder(std::int32_t order) {
  if (!canRenderOrder) return;
  CanvasRender::RenderOrder(order);
  engine::Transform* root = fbxRoot.get();
  if (!root) return;
  CanvasOrderCtrl* ctrl = CanvasOrderCtrl::instance();
  int minX = ctrl ? ctrl->minX() : 0, minY = ctrl ? ctrl->minY() : 0;
  int maxX = ctrl ? ctrl->maxX() : 0;
  // Cells are numbered row by row: with both minimums 0 and maxX 10, cell (3, 2) gives 2 * 10 + 3
  // = 23, which becomes the world z. The 64-bit casts keep the product from overflowing an int.
  // Without a controller the row width is 0 and the index is just x.
  long long index =
      (static_cast<long long>(y()) - minY) * (maxX - minX) + (static_cast<long long>(x()) - minX);
  engine::Vector3 p = root->position();
  p.z = static_cast<float>(index);
  root->SetPosition(p);
}

void ActorCanvas::CancelTriggers() {
  // Cancelled, not left to run: the callbacks belong to the model's previous owner.
  for (auto& [name, record] : animationTrigger_) record->Cancel();
  animationTrigger_.clear();
}

void ActorCanvas::ResetData() {
  CanvasRender::ResetData();
  curDirection_ = MoveDirection::Backward;
  // A turn still running would leave the mesh facing away from curDirection.
  if (mRotationCurveID != 0) Curve::RemoverCurveQuiet(mRotationCurveID);
  TurnTo(curDirection_);
  if (engine::Transform* root = fbxRoot.get()) root->SetLocalScale(engine::Vector3::one());
  // The clip name goes together with the trigger records, so the next Play finds no earlier clip
  // to force.
  curClipName_.clear();
  timerCtrl_.StopAll();
  canRenderOrder = true;
  CancelTriggers();
}

std::shared_ptr<AnimationTrigger> ActorCanvas::ArmTrigger(std::string_view name, Callback trigger,
                                                          Callback complete) {
  // With no callbacks nothing is armed, and a record already held under this name is left as it
  // is.
  if (!trigger && !complete) return nullptr;
  auto it = animationTrigger_.find(name);
  if (it == animationTrigger_.end())
    it = animationTrigger_.emplace(std::string(name), std::make_shared<AnimationTrigger>()).first;
  // One record serves each clip name: playing the clip again with callbacks puts the new pair into
  // the same record.
  std::shared_ptr<AnimationTrigger> record = it->second;
  record->SetEvent(std::move(trigger), std::move(complete));
  return record;
}

// The order matters: first the interrupted clip's callbacks run, then the new ones are armed, then
// the cross-fade starts, and last the timer.
void ActorCanvas::Play(std::string_view name, float speed, Callback trigger, Callback complete) {
  engine::Animation* anim = actorAnimation.get();
  if (!anim) {
    // No clip can play, but callers wait for their callbacks: as for a missing clip.
    if (auto record = ArmTrigger(name, std::move(trigger), std::move(complete)))
      record->StartNextFrame();
    return;
  }
  // Only a different clip counts as an interruption; replaying the current one does not force its
  // callbacks.
  if (name != curClipName_ && anim->IsPlaying(curClipName_)) {
    auto it = animationTrigger_.find(curClipName_);
    if (it != animationTrigger_.end()) {
      engine::Ref<ActorCanvas> self(this);
      // This copy keeps the record alive if its own callback clears the map, for example through
      // ResetData.
      std::shared_ptr<AnimationTrigger> interrupted = it->second;
      interrupted->ForceTrigger();
      // The interrupted clip's callbacks may have let the model go.
      if (!self || destroyed()) return;
      anim = actorAnimation.get();
      if (!anim) return;
    }
  }
  // Arming waits until the interrupted callbacks have run, because a reset inside them would
  // cancel a record armed earlier.
  std::shared_ptr<AnimationTrigger> record =
      ArmTrigger(name, std::move(trigger), std::move(complete));
  curClipName_ = std::string(name);
  engine::AnimationState* state = (*anim)[name];
  if (!state) {
    // Nothing would ever end this clip: run what was armed in the next frame.
    if (record) record->StartNextFrame();
    return;
  }
  // A zero or negative speed is played at 1, which also keeps the division below valid. A clip of
  // 1.2 seconds at speed 2 gets a timer of 0.6 seconds.
  float effective = speed > 0 ? speed : 1;
  state->SetSpeed(effective);
  anim->CrossFade(name, kCrossFade);
  if (record) record->StartTimer(state->length() / effective);
}

void ActorCanvas::ForcePlay(std::string_view name) {
  // This bypasses the bookkeeping of Play: no callbacks are armed or forced, and the current clip
  // name stays as it was.
  if (engine::Animation* anim = actorAnimation.get()) anim->Play(name);
}

void ActorCanvas::Stop() {
  // Armed records and their timers are not cancelled here; CancelTriggers does that.
  if (engine::Animation* anim = actorAnimation.get()) anim->Stop();
}

void ActorCanvas::OnComplete(const engine::AnimationEvent& e) {
  const std::string& clip = ClipOf(e);
  // During a cross-fade the old clip can still report its end, and that must not clear the name of
  // the new one.
  if (clip.empty() || clip != curClipName_) return;
  engine::Animation* anim = actorAnimation.get();
  engine::AnimationState* state = anim ? (*anim)[clip] : nullptr;
  // A looping clip stays current after a completion event; any other clip is finished and gives up
  // the name.
  if (state && state->wrapMode() != engine::WrapMode::Loop) curClipName_.clear();
}

void ActorCanvas::OnAnimationTrigger(const engine::AnimationEvent& e) {
  auto it = animationTrigger_.find(ClipOf(e));
  if (it == animationTrigger_.end() || !it->second->exeTrigger()) return;
  // The copy keeps the record alive while its callback runs, since that callback may clear the
  // map.
  std::shared_ptr<AnimationTrigger> record = it->second;
  record->Trigger();
}

void ActorCanvas::TurnTo(MoveDirection direction) {
  if (engine::Transform* mesh = actorFBX.get())
    mesh->SetLocalRotation(Facing(Utils::MoveDirectionAngle(direction)));
}

void ActorCanvas::SetDirection(MoveDirection direction) {
  if (direction == curDirection_) return;
  curDirection_ = direction;
  TurnTo(direction);
}

void ActorCanvas::SetCurveDirection(MoveDirection direction) {
  if (direction == curDirection_) return;
  // The new direction counts from now on, although the mesh is still turning towards it.
  curDirection_ = direction;
  engine::Transform* mesh = actorFBX.get();
  // The turn starts from the angle the mesh has now, so changing direction halfway through a turn
  // causes no jump.
  float startAngle = mesh ? mesh->localEulerAngles().y : 0;
  // One id is kept for all turns of this canvas, which lets ResetData and OnDestroy end a running
  // one.
  if (mRotationCurveID == 0) mRotationCurveID = Curve::GenerInstanceID();
  turnFrom_ = Facing(startAngle);
  turnTo_ = Facing(Utils::MoveDirectionAngle(direction));
  // The canvas ends its turn when it goes, so the callback holds the canvas alone: a turn
  // started allocates nothing.
  Curve::StartCurve(mRotationCurveID, Ease::Type::Linear, 0.0f, 1.0f, kTurnTime, [this](float v) {
    if (engine::Transform* t = actorFBX.get())
      t->SetLocalRotation(engine::Quaternion::Lerp(turnFrom_, turnTo_, v));
  });
}

void ActorCanvas::AddWeapon(engine::GameObject* weapon) {
  // The previous weapon goes back to the pool first, so the hand holds at most one.
  RemoveWeapon();
  if (!weapon) {
    weaponGO_.reset();
    return;
  }
  weaponGO_ = weapon;
  engine::Transform* t = weapon->transform();
  t->SetParent(handPoint_.get(), false);
  t->SetLocalPosition(engine::Vector3::zero());
  t->SetLocalRotation(engine::Quaternion::identity());
  t->SetLocalScale(engine::Vector3::one());
  // The weapon's renderers join those of the canvas; RemoveWeapon takes them out again before the
  // weapon leaves.
  for (engine::Renderer* r : weapon->GetComponentsInChildren<engine::Renderer>(false))
    AddRenderer(r, 1);
}

void ActorCanvas::RemoveWeapon() {
  engine::GameObject* weapon = weaponGO_.get();
  if (!weapon) {
    weaponGO_.reset();
    return;
  }
  for (engine::Renderer* r : weapon->GetComponentsInChildren<engine::Renderer>(false)) {
    RemoverRenderer(r);
    r->gameObject()->SetLayer(0);
  }
  // The reference is dropped before the hand-over, so the canvas no longer points at the weapon
  // once the pool has it.
  weaponGO_.reset();
  PoolCtrl::Revert(weapon);
}

void ActorCanvas::HideWeapon() {
  // The hand point is switched off, not the weapon, so a weapon added while hidden stays hidden
  // until ShowWeapon.
  if (engine::Transform* hand = handPoint_.get()) hand->gameObject()->SetActive(false);
}

void ActorCanvas::ShowWeapon() {
  if (engine::Transform* hand = handPoint_.get()) hand->gameObject()->SetActive(true);
}

void ActorCanvas::Sink(Callback complete) { StartSink(0, 1, std::move(complete)); }

void ActorCanvas::RiseUp(Callback complete) { StartSink(1, 0, std::move(complete)); }

void ActorCanvas::StartSink(float from, float to, Callback complete) {
  // Without a skinned mesh there is nothing to animate, and the callback runs at once, before this
  // call returns.
  if (!skinnedMeshRenderer.get()) {
    if (complete) complete();
    return;
  }
  // No id is kept for this curve, so OnDestroy cannot remove it; the checked reference makes its
  // later steps harmless once the canvas is gone.
  engine::Ref<ActorCanvas> self(this);
  Curve::StartCurve(
      Ease::Type::Linear, from, to, kSinkTime,
      [self](float v) {
        if (ActorCanvas* c = self.get()) c->ApplySink(v);
      },
      std::move(complete));
}

void ActorCanvas::ApplySink(float v) {
  if (engine::Transform* mesh = actorFBX.get()) {
    engine::Vector3 p = mesh->localPosition();
    // The depth is set from v each time, not added up: with a collider 2 units high, v = 0.5 puts
    // the mesh at y = -1, and v = 0 brings it back to 0.
    p.y = -hight() * v;
    mesh->SetLocalPosition(p);
  }
  // The material gets the same value as the movement, so both run from 0 when raised to 1 when
  // fully sunk.
  if (engine::SkinnedMeshRenderer* r = skinnedMeshRenderer.get())
    if (auto material = r->material()) material->SetFloat("_Range", v);
}

float ActorCanvas::hight() const {
  engine::BoxCollider* box = mBoxCollider.get();
  // Without a collider the height is 0, so a sink changes the material but leaves the mesh at y =
  // 0.
  return box ? box->size().y : 0;
}

float ActorCanvas::scale() const {
  engine::Transform* root = fbxRoot.get();
  // Reading x is enough for a scale set through SetScale, which writes the same value to all three
  // axes.
  return root ? root->localScale().x : 0;
}

void ActorCanvas::SetScale(float v) {
  if (engine::Transform* root = fbxRoot.get()) root->SetLocalScale({v, v, v});
}

engine::Vector3 ActorCanvas::GetHeadLocalPosition() {
  engine::Transform* t = headTrasn.get();
  // The result is relative to the parent of whichever transform is used, so it is not a world
  // position as in GetHeadPoint.
  return (t ? t : transform())->localPosition();
}

engine::Vector3 ActorCanvas::GetHeadPoint() {
  engine::Transform* t = headTrasn.get();
  return (t ? t : transform())->position();
}

engine::Vector3 ActorCanvas::GetCenter() {
  engine::Transform* t = centerTrans.get();
  // A model without a centre point falls back to the canvas's own position, as the head and foot
  // points do.
  return (t ? t : transform())->position();
}

engine::Vector3 ActorCanvas::GetFootPoint() {
  engine::Transform* t = footTrans.get();
  return (t ? t : transform())->position();
}

}  // namespace varnos
