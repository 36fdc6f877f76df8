#pragma once

#include <memory>
#include <string_view>

#include "core/pools/ObjectPool.h"
#include "platform/sprite/BaseSprite.h"

namespace engine {
class ClippedSprite;
class SlicedSprite;
class SpriteAnimator;
}  // namespace engine

namespace varnos {

class SceneSprite;

// Free-standing toolkit sprites and sprite animators for reuse, under six fixed keys instead of
// resource paths: plain (scene), clipped and sliced sprites, each alone or with an animator on
// its object. It makes its objects itself. A resumed sprite stands at the scene root with a
// neutral transform. Its objects go back only through its own return operations: the general
// return registry does not know this pool.
class SpritePool final : public ObjectPool<engine::BaseSprite> {
 public:
  static constexpr const char* kSprite = "2dSprite";
  static constexpr const char* kClippedSprite = "2dClippedSprite";
  static constexpr const char* kSlicedSprite = "2dSlicedSprite";
  static constexpr const char* kSpriteAnimator = "2dSpriteAnimator";
  static constexpr const char* kClippedSpriteAnimator = "2dClippedSpriteAnimator";
  static constexpr const char* kSlicedSpriteAnimator = "2dSlicedSpriteAnimator";

  // The current runtime's pool, made on first use.
  static SpritePool& Instance();
  ~SpritePool() override;

  SceneSprite* GetSprite();
  engine::ClippedSprite* GetClippedSprite();
  engine::SlicedSprite* GetSlicedSprite();
  // The animators, each on the object of its sprite.
  engine::SpriteAnimator* GetSpriteAnimatior();
  engine::SpriteAnimator* GetClippedSpriteAnimator();
  engine::SpriteAnimator* GetSlicedSpriteAnimator();

  void RevertSprite(SceneSprite* sprite);
  void RevertClippedSprite(engine::ClippedSprite* sprite);
  void RevertSlicedSprite(engine::SlicedSprite* sprite);
  // The animator's sprite goes back, animator included.
  void RevertSpriteAnimatior(engine::SpriteAnimator* animator);
  void RevertClippedSpriteAnimator(engine::SpriteAnimator* animator);
  void RevertSlicedSpriteAnimator(engine::SpriteAnimator* animator);

  // The general registry's return: its objects go back only through the operations above.
  void RevertEngineObject(std::string_view, engine::Object*, bool) override {}

 protected:
  engine::BaseSprite* OnCreateObject(std::string_view key) override;
  void OnResumeObject(engine::BaseSprite* sprite) override;
  void OnRevertObject(engine::BaseSprite* sprite) override;
  void OnDestoryObject(engine::BaseSprite* sprite) override;

 private:
  SpritePool() : ObjectPool("SpritePool") {}
  engine::SpriteAnimator* GetAnimator(std::string_view key);
  void RevertAnimator(std::string_view key, engine::SpriteAnimator* animator);
  struct Holder {
    std::unique_ptr<SpritePool> mInstance;
  };
};

}  // namespace varnos
