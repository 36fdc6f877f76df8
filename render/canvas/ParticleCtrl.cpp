/*
 * Plays, pauses, stops and times out an effect made of particles, animations, meshes, animators
 * and sprite animations. Awake gathers these parts into lists, and the playback methods then work
 * through the lists, skipping entries that no longer resolve. SetTurnOn starts the clock that
 * Update checks; running out of time leads to DestroyParticle, which stops the parts, calls the
 * hook and destroys the object if so configured. Strike hides one part and restarts the clock with
 * a shorter or longer remaining time.
 */
#include "render/canvas/ParticleCtrl.h"

#include "platform/objects/GameObject.h"
#include "platform/objects/Time.h"
#include "platform/objects/Transform.h"
#include "platform/render/Animation.h"
#include "platform/render/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ParticleSystemRenderer.h"
#include "platform/sprite/SpriteAnimator.h"

namespace varnos {

namespace {
template <class T>
void Gather(engine::Transform* root, std::vector<engine::Ref<T>>& list) {
  for (T* c : root->GetComponentsInChildren<T>(false)) list.emplace_back(c);
}
}  // namespace

void ParticleCtrl::Reflect(engine::Fields& f) {
  CanvasRender::Reflect(f);
  f("destroyGO", destroyGO)("rootTr", rootTr)("destroyTime", destroyTime)("destroy", destroy);
  f("duration", duration);
}

void ParticleCtrl::Awake() {
  // The base must wake first, as it records the renderers' default orders before this class starts
  // switching parts.
  CanvasRender::Awake();
  Init();
}

void ParticleCtrl::Init() {
  mListChildParticleControl.clear();
  mListChildParticle.clear();
  mListChildAnimation.clear();
  mListChildMeshRenderer.clear();
  SetLists(transform());
}

void ParticleCtrl::SetLists(engine::Transform* trans) {
  if (!trans) return;
  Gather(trans, mListChildParticleControl);
  Gather(trans, mListChildParticle);
  Gather(trans, mListChildAnimation);
  Gather(trans, mListChildMeshRenderer);
  Gather(trans, mListChildAnimatorList);
  Gather(trans, mListChildSpriteAnimation);
}

void ParticleCtrl::SetTurnOn(bool on) {
  turnOn_ = on;
  if (on) {
    // The start time is taken on each turn-on, so a reused effect is timed from its latest start.
    start = engine::Time::time();
    PlayParticle();
  } else {
    StopParticle(true);
  }
}

void ParticleCtrl::PlayParticle() {
  for (const auto& c : mListChildParticleControl)
    if (c) c->turnOn_ = true;
  for (const auto& ps : mListChildParticle) {
    if (!ps) continue;
    SwitchParticleRender(ps.get(), true);
    // Stopping before playing makes an effect that is still running start over.
    ps->Stop();
    ps->Play();
  }
  for (const auto& a : mListChildAnimation) {
    if (!a) continue;
    a->Stop();
    // Every state is rewound, so the animation does not continue from where it was stopped.
    for (const auto& state : a->states()) state->SetTime(0);
    a->Play();
  }
  for (const auto& r : mListChildMeshRenderer)
    if (r) r->SetEnabled(true);
  for (const auto& an : mListChildAnimatorList) {
    if (!an) continue;
    an->StopPlayback();
    an->StartPlayback();
    for (int layer = 0; layer < an->layerCount(); ++layer) an->Play(0, layer, 0);
  }
  for (const auto& s : mListChildSpriteAnimation) {
    if (!s) continue;
    if (engine::GameObject* go = s->gameObject()) go->SetActive(true);
    s->Play();
  }
}

// The flag governs only mesh renderers and the renderer beside an animation; particle renderers
// are switched off either way.
void ParticleCtrl::StopParticle(bool stopRenderer) {
  if (destroyed()) return;
  // The list can hold this control itself, and without the identity test the call would recurse
  // into itself without end.
  for (const auto& c : mListChildParticleControl)
    if (c && c.get() != this) c->StopParticle(stopRenderer);
  for (const auto& ps : mListChildParticle) {
    if (!ps) continue;
    SwitchParticleRender(ps.get(), false);
    ps->Stop(true);
  }
  for (const auto& a : mListChildAnimation) {
    if (!a) continue;
    if (stopRenderer) {
      if (auto* r = a->GetComponent<engine::Renderer>()) r->SetEnabled(false);
    }
    a->Stop();
  }
  if (stopRenderer) {
    for (const auto& r : mListChildMeshRenderer)
      if (r) r->SetEnabled(false);
  }
  for (const auto& an : mListChildAnimatorList)
    if (an) an->StopPlayback();
  for (const auto& s : mListChildSpriteAnimation)
    if (s) s->Stop();
}

// Clearing turnOn_ on the listed controls keeps their Update from timing them out during the
// pause. The given time is also added to the lifetime: with a duration of 2 and a pause time of
// 1.5, the effect ends once more than 3.5 seconds have passed since start.
void ParticleCtrl::PauseParticle(float pauseTime) {
  pauseDuration = pauseTime;
  for (const auto& c : mListChildParticleControl)
    if (c) c->turnOn_ = false;
  for (const auto& ps : mListChildParticle)
    if (ps) ps->Pause(true);
  for (const auto& a : mListChildAnimation) {
    if (!a) continue;
    for (const auto& state : a->states())
      if (state->enabled()) state->SetSpeed(0);
  }
  for (const auto& an : mListChildAnimatorList)
    if (an) an->SetSpeed(0);
  for (const auto& s : mListChildSpriteAnimation)
    if (s) s->Pause();
}

// Speeds return to 1, not to the value they had before the pause. The start time is not moved; the
// allowance stored by PauseParticle makes up for the time spent paused.
void ParticleCtrl::ResumeParticle() {
  for (const auto& c : mListChildParticleControl)
    if (c) c->turnOn_ = true;
  for (const auto& ps : mListChildParticle)
    if (ps) ps->Play(true);
  for (const auto& a : mListChildAnimation) {
    if (!a) continue;
    for (const auto& state : a->states())
      if (state->enabled()) state->SetSpeed(1);
  }
  for (const auto& an : mListChildAnimatorList)
    if (an) an->SetSpeed(1);
  for (const auto& s : mListChildSpriteAnimation)
    if (s) s->Resume();
}

// The order matters: the effect is switched off and stopped before the hook runs, so whoever
// receives it gets an idle effect, and the object is destroyed only after the hook returns.
void ParticleCtrl::DestroyParticle() {
  if (destroyed()) return;
  turnOn_ = false;
  StopParticle(true);
  if (actionDestroy) {
    // The hook may hand the effect to the next user: it runs on a copy.
    auto hook = actionDestroy;
    hook(this);
  }
  if (destroy && gameObject()) engine::Object::Destroy(gameObject());
}

// Without a part to hide, the effect ends at once. Otherwise the rest plays on for destroyTime
// from now: with 0.5 it ends after more than half a second, plus any pause allowance.
void ParticleCtrl::Strike() {
  engine::GameObject* part = destroyGO.get();
  if (!part) {
    DestroyParticle();
    return;
  }
  part->SetActive(false);
  duration = destroyTime;
  start = engine::Time::time();
}

void ParticleCtrl::SetOffPos(const engine::Vector3& pos) {
  if (engine::Transform* t = rootTr.get()) t->SetLocalPosition(pos);
}

void ParticleCtrl::SwitchParticleRender(engine::ParticleSystem* ps, bool on) {
  if (!ps) return;
  if (auto* r = ps->renderer()) r->SetEnabled(on);
}

void ParticleCtrl::Update() {
  // While the destroyGO part is active the timeout is held back, so such an effect runs until
  // Strike or other code hides the part.
  if (engine::GameObject* part = destroyGO.get(); part && part->activeSelf()) return;
  if (!turnOn_ || !EndsByTime(duration)) return;
  // The comparison is strict, so an effect whose elapsed time exactly equals its limit lives until
  // a later frame.
  if (engine::Time::time() - start > duration + pauseDuration) {
    turnOn_ = false;
    StopParticle(true);
    DestroyParticle();
  }
}

}  // namespace varnos
