/*
 * Keeps a weapon sprite in step with a character sprite. Awake hooks the character texture's
 * spriteChange, so each new character sprite leads through SpriteChange to EquipWeapon, which
 * looks up the matching weapon sprite and fits it over the character. The weapon object is created
 * when first needed and then reused, hidden or shown. Play drives the animator separately; any
 * effect on the weapon comes through the sprite change callback.
 */
#include "ui/widgets/SpritePreview.h"

#include "platform/objects/GameObject.h"
#include "platform/objects/Resources.h"
#include "platform/objects/Transform.h"
#include "platform/sprite/SpriteAnimation.h"
#include "platform/sprite/SpriteCollectionData.h"
#include "render/sprite/GameSpriteDefinition.h"
#include "ui/widgets/UICollectionTexture.h"
#include "ui/widgets/UITextureAnimator.h"

namespace varnos {

namespace {
// The centre of a definition's untrimmed bounds over its scale.
engine::Vector2 Key(const engine::SpriteDefinition& d, const engine::Vector3& scale) {
  return {d.untrimmedBoundsCenter.x / scale.x, d.untrimmedBoundsCenter.y / scale.y};
}
engine::Vector3 ScaleOf(const engine::SpriteDefinition& d) {
  // The scale serves as a divisor in Key and in the size ratios, so a zero axis counts as 1, as it
  // does in UICollectionTexture::FillMesh.
  engine::Vector3 s = GameSpriteDefinition::Of(d).scale;
  if (s.x == 0) s.x = 1;
  if (s.y == 0) s.y = 1;
  return s;
}
}  // namespace

void SpritePreview::Reflect(engine::Fields& f) {
  Component::Reflect(f);
  f("animator", animator)("weaponName", weaponName);
}

void SpritePreview::Awake() {
  collectionTexture_ =
      engine::Ref<UICollectionTexture>(gameObject()->GetComponent<UICollectionTexture>());
  if (UICollectionTexture* c = collectionTexture_.get()) {
    // The callback holds a Ref instead of a bare pointer and checks it on each call, because the
    // texture may raise a change when this component is gone.
    engine::Ref<SpritePreview> self(this);
    c->spriteChange = [self](const engine::SpriteCollectionData*, int) {
      if (SpritePreview* p = self.get()) p->SpriteChange();
    };
  }
}

void SpritePreview::Play(std::string_view collectionName, std::string_view clipNames) {
  UITextureAnimator* a = animator.get();
  if (!a) return;
  auto lib = engine::Resources::Load<engine::SpriteAnimation>(
      std::string(engine::SpriteAnimation::kFolder) + std::string(collectionName));
  if (!lib) {
    a->gameObject()->SetActive(false);
    return;
  }
  a->gameObject()->SetActive(true);
  a->SetLibrary(lib);
  a->Play(clipNames);
}

void SpritePreview::SpriteChange() { EquipWeapon(weaponName); }

void SpritePreview::EquipWeapon(const std::string& name) {
  UICollectionTexture* weapon = weaponTexture_.get();
  if (name.empty()) {
    if (weapon) weapon->gameObject()->SetActive(false);
    return;
  }
  UICollectionTexture* character = collectionTexture_.get();
  if (!character) return;
  // The first non-empty name builds the weapon object as a child of the character, one depth above
  // it; later calls find it through weaponTexture_.
  if (!weapon) {
    engine::GameObject* go = engine::GameObject::Create("weapon", character->transform());
    go->SetLayer(character->gameObject()->layer());
    weapon = go->AddComponent<UICollectionTexture>();
    weapon->SetCollection(engine::SpriteCollectionData::Find(kWeaponCollection));
    weapon->SetDepth(character->depth() + 1);
    engine::Transform* t = go->transform();
    t->SetLocalPosition(engine::Vector3::zero());
    t->SetLocalRotation(engine::Quaternion::identity());
    t->SetLocalScale(engine::Vector3::one());
    weaponTexture_ = engine::Ref<UICollectionTexture>(weapon);
  }
  const engine::SpriteDefinition* c = character->definition();
  const engine::SpriteCollectionData* weapons = weapon->collection().get();
  // For name "sword" and character sprite "run1" the lookup is "sword_run1"; -1 covers a missing
  // character sprite or weapon collection and leads to hiding the weapon.
  int id = c && weapons ? weapons->GetSpriteIdByName(name + "_" + c->name) : -1;
  const engine::SpriteDefinition* w = id >= 0 ? weapons->Definition(id) : nullptr;
  if (!w) {
    weapon->gameObject()->SetActive(false);
    return;
  }
  weapon->gameObject()->SetActive(true);
  weapon->SetSpriteId(id);
  engine::Vector3 cs = ScaleOf(*c), ws = ScaleOf(*w);
  engine::Vector3 sc = c->untrimmedBoundsSize, sw = w->untrimmedBoundsSize;
  // FillMesh divides by each definition's own scale, so ws / cs cancels that difference. With both
  // scales 1, a character 2 wide and a weapon 4 wide give x = 0.5; a weapon of zero width keeps 1.
  float x = sw.x != 0 ? sc.x / sw.x * ws.x / cs.x : 1.0f;
  float y = sw.y != 0 ? sc.y / sw.y * ws.y / cs.y : 1.0f;
  weapon->SetScale(x, y);
  engine::Vector2 k = (Key(*c, cs) - Key(*w, ws)) * UICollectionTexture::kUnitsPerSpriteUnit;
  weapon->transform()->SetLocalPosition({k.x, k.y, 0});
}

}  // namespace varnos
