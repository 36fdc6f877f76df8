#pragma once

#include <string>
#include <string_view>

#include "platform/base/Ref.h"
#include "platform/objects/Component.h"

namespace varnos {

class UICollectionTexture;
class UITextureAnimator;

// A character sprite shown in a window: it plays the character's sprite animations and lays a
// weapon over the character, the weapon's sprite "<weapon>_<character sprite>" of the collection
// "Weapon", scaled and placed so that the untrimmed bounds of both sprites match. The weapon
// follows every change of the character's sprite.
class SpritePreview : public engine::Component {
  ENGINE_COMPONENT(SpritePreview, engine::Component)

 public:
  static constexpr const char* kWeaponCollection = "Weapon";

  engine::Ref<UITextureAnimator> animator;
  std::string weaponName;

  UICollectionTexture* collectionTexture() const { return collectionTexture_.get(); }
  UICollectionTexture* weaponTexture() const { return weaponTexture_.get(); }

  // Plays a clip of the library "SpriteAnimation/<collectionName>"; a missing library hides the
  // animator's object.
  void Play(std::string_view collectionName, std::string_view clipNames);
  // An empty name hides the weapon; so does a weapon without a sprite for the current one.
  void EquipWeapon(const std::string& name);

  void Reflect(engine::Fields& f) override;

 protected:
  void Awake() override;

 private:
  void SpriteChange();

  engine::Ref<UICollectionTexture> collectionTexture_;
  engine::Ref<UICollectionTexture> weaponTexture_;
};

}  // namespace varnos
