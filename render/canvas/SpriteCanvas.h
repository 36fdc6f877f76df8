#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "platform/base/Color.h"
#include "platform/sprite/SpriteCollectionData.h"
#include "render/canvas/CanvasRender.h"
#include "render/sprite/SceneSprite.h"

namespace engine {
class BaseSprite;
class BoxCollider;
class MeshRenderer;
}  // namespace engine

namespace varnos {

// The canvas of a map object drawn as one scene sprite: the sprite's colour, collection, sprite
// (a raw tile value with its flips and rotation), scale, frame animation and placing points.
class SpriteCanvas : public CanvasRender {
  ENGINE_COMPONENT(SpriteCanvas, CanvasRender)

 public:
  // Bits of a raw tile value: the sprite id below, then the tile flags; -1 is no sprite.
  static constexpr std::int32_t kIdMask = 0xFFFFFF;
  static constexpr std::int32_t kFlipX = 0x1000000;
  static constexpr std::int32_t kFlipY = 0x2000000;
  static constexpr std::int32_t kRotate = 0x4000000;

  std::function<void(SceneSprite*)> spriteChanged;

  SceneSprite* sprite() const { return mSprite; }
  // White without a sprite.
  engine::Color color() const;
  void SetColor(const engine::Color& c);
  void Alpha(float alpha) override;
  const engine::SpriteCollectionData* collectionData() const;
  void SetCollectionData(std::shared_ptr<const engine::SpriteCollectionData> c);
  int spriteId() const;
  // Takes a raw tile value: sets the flags, the id, and rebuilds the sprite.
  void SetSpriteId(std::int32_t raw);
  // Applies the flags of a raw tile value, keeping the id.
  void SetHeadtag(std::int32_t raw);
  // An unknown name gives id -1 (the collection's first sprite).
  void SetSprite(std::string_view spriteName);
  // (1, 1, 1) without a sprite.
  engine::Vector3 scale() const;
  void SetScale(const engine::Vector3& s);
  engine::MeshRenderer* CachedRenderer() const;
  engine::BoxCollider* GetCollider() const;
  // Loops the sprite's own frame animation, or stops it.
  void Play(bool play);
  engine::Vector3 GetPutPoint() const;

  engine::Vector3 GetHeadLocalPosition() override;
  engine::Vector3 GetHeadPoint() override;
  engine::Vector3 GetCenter() override;
  engine::Vector3 GetFootPoint() override;

  void SpriteChange(engine::BaseSprite* changed);

 protected:
  void Awake() override;

 private:
  void ApplyFlags(std::int32_t raw);
  bool HasBounds() const;
  SceneSprite* mSprite = nullptr;
};

}  // namespace varnos
