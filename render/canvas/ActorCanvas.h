#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/MoveDirection.h"
#include "core/timers/TimerCtrl.h"
#include "platform/base/Quaternion.h"
#include "platform/base/Ref.h"
#include "platform/base/Vector3.h"
#include "render/canvas/AnimationTrigger.h"
#include "render/canvas/CanvasRender.h"

namespace engine {
class Animation;
class BoxCollider;
class GameObject;
class SkinnedMeshRenderer;
class Transform;
struct AnimationEvent;
}  // namespace engine

namespace varnos {

class AnimationEventReceiver;

// The canvas of an actor drawn as a 3D model: plays the model's named clips with cross-fades and
// per-clip trigger and completion callbacks, turns the model to the four facings, carries a
// weapon, sinks into the ground and rises, and pushes the model in depth by its cell so that
// models on the map overlap in draw order. Previews switch the ordering off (canRenderOrder).
class ActorCanvas : public CanvasRender {
  ENGINE_COMPONENT(ActorCanvas, CanvasRender)

 public:
  using Callback = std::function<void()>;

  static constexpr float kCrossFade = 0.1f;
  static constexpr float kTurnTime = 0.1f;
  static constexpr float kSinkTime = 0.25f;
  // The model root's tilt towards the map camera, about x.
  static constexpr float kRootTilt = -22.5f;

  // Set in the template.
  engine::Ref<engine::SkinnedMeshRenderer> skinnedMeshRenderer;
  engine::Ref<engine::Animation> actorAnimation;
  engine::Ref<engine::Transform> actorFBX;
  engine::Ref<engine::Transform> fbxRoot;
  engine::Ref<engine::Transform> weaponPoint;
  engine::Ref<engine::Transform> headTrasn;
  engine::Ref<engine::Transform> footTrans;
  engine::Ref<engine::Transform> centerTrans;
  engine::Vector3 bulletPos;
  engine::Ref<AnimationEventReceiver> animationEvent;

  // Cleared by ResetData; true makes the canvas follow sorting orders.
  bool canRenderOrder = true;

  MoveDirection curDirection() const { return curDirection_; }
  const std::string& curClipName() const { return curClipName_; }
  engine::Transform* handPoint() const { return handPoint_.get(); }
  engine::GameObject* weaponGO() const { return weaponGO_.get(); }
  // The record of a clip's pending callbacks, or nullptr.
  const AnimationTrigger* animationTrigger(std::string_view clip) const;
  std::int64_t rotationCurveID() const { return mRotationCurveID; }

  void RenderOrder(std::int32_t order) override;
  void ResetData() override;

  // Cross-fades to the clip (speed not above 0 plays at 1) and arms the callbacks: the trigger
  // runs at the clip's trigger event, both run when the clip's time is over or another clip
  // interrupts it. For a clip the model lacks they run in the next frame.
  void Play(std::string_view name, float speed, Callback trigger = nullptr,
            Callback complete = nullptr);
  // At once, without fade, callbacks or a change of the current clip.
  void ForcePlay(std::string_view name);
  void Stop();

  void SetDirection(MoveDirection direction);
  // Turns over kTurnTime; a new turn replaces a running one.
  void SetCurveDirection(MoveDirection direction);

  // Replaces the weapon (none only removes it); its active renderers draw one step above the
  // model.
  void AddWeapon(engine::GameObject* weapon);
  // Hands the weapon back to its pool.
  void RemoveWeapon();
  void HideWeapon();
  void ShowWeapon();

  // Into the ground by the model's height and back, over kSinkTime; without a mesh the callback
  // runs at once.
  void Sink(Callback complete);
  void RiseUp(Callback complete);

  // The height of the box collider, 0 without one.
  float hight() const;
  float scale() const;
  void SetScale(float v);

  engine::Vector3 GetHeadLocalPosition() override;
  engine::Vector3 GetHeadPoint() override;
  engine::Vector3 GetCenter() override;
  engine::Vector3 GetFootPoint() override;

  void OnComplete(const engine::AnimationEvent& e);
  void OnAnimationTrigger(const engine::AnimationEvent& e);

  void Reflect(engine::Fields& f) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void TurnTo(MoveDirection direction);
  void StartSink(float from, float to, Callback complete);
  void ApplySink(float v);
  void CancelTriggers();
  std::shared_ptr<AnimationTrigger> ArmTrigger(std::string_view name, Callback trigger,
                                               Callback complete);

  MoveDirection curDirection_ = MoveDirection::Backward;
  engine::Ref<engine::Transform> handPoint_;
  std::map<std::string, std::shared_ptr<AnimationTrigger>, std::less<>> animationTrigger_;
  engine::Ref<engine::BoxCollider> mBoxCollider;
  std::string curClipName_;
  engine::Ref<engine::GameObject> weaponGO_;
  TimerCtrl timerCtrl_;
  std::int64_t mRotationCurveID = 0;
  // The turn the rotation tween plays, from one facing to the other.
  engine::Quaternion turnFrom_ = engine::Quaternion::identity();
  engine::Quaternion turnTo_ = engine::Quaternion::identity();
};

}  // namespace varnos
