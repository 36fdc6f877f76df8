#pragma once

#include <functional>
#include <limits>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/base/Vector3.h"
#include "render/canvas/CanvasRender.h"

namespace engine {
class Animation;
class Animator;
class GameObject;
class MeshRenderer;
class ParticleSystem;
class SpriteAnimator;
class Transform;
}  // namespace engine

namespace varnos {

// An effect on the map or in a preview: drives every animated part under its root together
// (particle systems, legacy animations, animators, sprite animators, mesh renderers and nested
// controllers) and sorts its renderers with the map as a canvas; ends by itself after its duration
// unless its destroy part is shown, can be struck to let a tail play out, and hands itself back
// (actionDestroy) when it ends.
class ParticleCtrl : public CanvasRender {
  ENGINE_COMPONENT(ParticleCtrl, CanvasRender)

 public:
  // A duration callers give so that the effect runs until it is hidden; every duration not above
  // the smallest normal float (this one included) never ends by time.
  static constexpr float kUntilHidden = std::numeric_limits<float>::denorm_min();
  static bool EndsByTime(float duration) { return duration > std::numeric_limits<float>::min(); }

  engine::Ref<engine::GameObject> destroyGO;
  engine::Ref<engine::Transform> rootTr;
  float destroyTime = 2;
  std::vector<engine::Ref<ParticleCtrl>> mListChildParticleControl;
  std::vector<engine::Ref<engine::ParticleSystem>> mListChildParticle;
  std::vector<engine::Ref<engine::Animation>> mListChildAnimation;
  std::vector<engine::Ref<engine::MeshRenderer>> mListChildMeshRenderer;
  std::vector<engine::Ref<engine::Animator>> mListChildAnimatorList;
  std::vector<engine::Ref<engine::SpriteAnimator>> mListChildSpriteAnimation;
  std::function<void(ParticleCtrl*)> actionDestroy;
  bool destroy = false;
  float duration = 0;
  float start = 0;
  float pauseDuration = 0;

  bool turnOn() const { return turnOn_; }
  // On: the clock restarts and every part plays from its start. Off: every part stops.
  void SetTurnOn(bool on);

  void Init();
  void SetLists(engine::Transform* trans);
  void PlayParticle();
  void StopParticle(bool stopRenderer);
  void PauseParticle(float pauseTime);
  void ResumeParticle();
  // Stops, hands the effect back (actionDestroy) and destroys it when its template says so.
  void DestroyParticle();
  void Strike();
  void SetOffPos(const engine::Vector3& pos);
  static void SwitchParticleRender(engine::ParticleSystem* ps, bool on);

  void Reflect(engine::Fields& f) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  friend class ParticlePool;
  void SetTurnOnFlag(bool on) { turnOn_ = on; }
  bool turnOn_ = false;
};

}  // namespace varnos
