/*
 * Hands out and takes back sprite objects, where the key decides which sprite class is made and
 * whether an animator sits beside it. What is pooled is the BaseSprite, so the sprite getters cast
 * it down, while the animator getters look up the animator on the sprite's object and the animator
 * returns walk back to the sprite. Returned objects wait inactive under cacheRoot, and the resume
 * hook detaches them and switches them on again.
 */
#include "render/sprite/SpritePool.h"

#include <string>

#include "platform/objects/GameObject.h"
#include "platform/objects/Runtime.h"
#include "platform/objects/Transform.h"
#include "platform/sprite/ClippedSprite.h"
#include "platform/sprite/SlicedSprite.h"
#include "platform/sprite/SpriteAnimator.h"
#include "render/sprite/SceneSprite.h"

namespace varnos {

// The pool's constructor is private, so the runtime service is the small Holder and the pool is
// built here. Its unique_ptr owns the pool, which therefore ends with the Holder.
SpritePool& SpritePool::Instance() {
  Holder& holder = engine::Runtime::Service<Holder>();
  if (!holder.mInstance) holder.mInstance.reset(new SpritePool());
  return *holder.mInstance;
}

// The root is torn down only while a runtime is current; without one it is left alone.
SpritePool::~SpritePool() {
  if (engine::GameObject* root = cacheRoot(); root && engine::Runtime::Current())
    engine::Object::DestroyImmediate(root);
}

// The cast fits because OnCreateObject makes a SceneSprite for this key; a null from GetObject
// stays null.
SceneSprite* SpritePool::GetSprite() { return dynamic_cast<SceneSprite*>(GetObject(kSprite)); }

engine::ClippedSprite* SpritePool::GetClippedSprite() {
  return dynamic_cast<engine::ClippedSprite*>(GetObject(kClippedSprite));
}

engine::SlicedSprite* SpritePool::GetSlicedSprite() {
  return dynamic_cast<engine::SlicedSprite*>(GetObject(kSlicedSprite));
}

engine::SpriteAnimator* SpritePool::GetAnimator(std::string_view key) {
  engine::BaseSprite* sprite = GetObject(key);
  return sprite ? sprite->gameObject()->GetComponent<engine::SpriteAnimator>() : nullptr;
}

engine::SpriteAnimator* SpritePool::GetSpriteAnimatior() { return GetAnimator(kSpriteAnimator); }
engine::SpriteAnimator* SpritePool::GetClippedSpriteAnimator() {
  return GetAnimator(kClippedSpriteAnimator);
}
engine::SpriteAnimator* SpritePool::GetSlicedSpriteAnimator() {
  return GetAnimator(kSlicedSpriteAnimator);
}

void SpritePool::RevertSprite(SceneSprite* sprite) { RevertObject(kSprite, sprite, true); }
void SpritePool::RevertClippedSprite(engine::ClippedSprite* sprite) {
  RevertObject(kClippedSprite, sprite, true);
}
void SpritePool::RevertSlicedSprite(engine::SlicedSprite* sprite) {
  RevertObject(kSlicedSprite, sprite, true);
}

// The key must be the one the animator was taken under, because the key stands for the sprite
// class. A null or destroyed animator is ignored before its object is touched.
void SpritePool::RevertAnimator(std::string_view key, engine::SpriteAnimator* animator) {
  if (!animator || animator->destroyed()) return;
  RevertObject(key, animator->gameObject()->GetComponent<engine::BaseSprite>(), true);
}

void SpritePool::RevertSpriteAnimatior(engine::SpriteAnimator* animator) {
  RevertAnimator(kSpriteAnimator, animator);
}
void SpritePool::RevertClippedSpriteAnimator(engine::SpriteAnimator* animator) {
  RevertAnimator(kClippedSpriteAnimator, animator);
}
void SpritePool::RevertSlicedSpriteAnimator(engine::SpriteAnimator* animator) {
  RevertAnimator(kSlicedSpriteAnimator, animator);
}

namespace {
// Returns the sprite even when an animator is added, since the pool keeps sprites; GetAnimator
// finds the animator again through the shared object.
template <class S>
engine::BaseSprite* Make(const char* name, bool animator) {
  engine::GameObject* go = engine::GameObject::Create(name);
  S* sprite = go->AddComponent<S>();
  if (animator) go->AddComponent<engine::SpriteAnimator>();
  return sprite;
}
}  // namespace

// Keys are compared by content, not by pointer. An unknown key gives null, which GetAnimator
// passes on as a null animator.
engine::BaseSprite* SpritePool::OnCreateObject(std::string_view key) {
  if (key == kSprite) return Make<SceneSprite>("SceneSprite", false);
  if (key == kClippedSprite) return Make<engine::ClippedSprite>("ClippedSprite", false);
  if (key == kSlicedSprite) return Make<engine::SlicedSprite>("SlicedSprite", false);
  if (key == kSpriteAnimator) return Make<SceneSprite>("SpriteAnimator", true);
  if (key == kClippedSpriteAnimator)
    return Make<engine::ClippedSprite>("ClippedSpriteAnimator", true);
  if (key == kSlicedSpriteAnimator) return Make<engine::SlicedSprite>("SlicedSpriteAnimator", true);
  return nullptr;
}

// Resets the transform and the active state only: colour, frame or callbacks left by the previous
// user are not touched here. Activation comes last, so the object becomes active with its neutral
// transform already in place.
void SpritePool::OnResumeObject(engine::BaseSprite* sprite) {
  engine::Transform* t = sprite->transform();
  t->SetParent(nullptr, false);
  t->SetLocalScale(engine::Vector3::one());
  t->SetLocalRotation(engine::Quaternion::identity());
  t->SetLocalPosition(engine::Vector3::zero());
  sprite->gameObject()->SetActive(true);
}

void SpritePool::OnRevertObject(engine::BaseSprite* sprite) {
  sprite->transform()->SetParent(cacheRoot()->transform(), false);
  sprite->gameObject()->SetActive(false);
}

// Destroys the whole object rather than the sprite component, so an animator on it goes too.
void SpritePool::OnDestoryObject(engine::BaseSprite* sprite) {
  engine::Object::Destroy(sprite->gameObject());
}

}  // namespace varnos
