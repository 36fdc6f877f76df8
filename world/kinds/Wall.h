#pragma once

#include <cstdint>
#include <memory>

#include "actors/LifeTarget.h"
#include "data/tables/AttributeProtectSet.h"
#include "platform/base/Color.h"
#include "platform/base/Ref.h"
#include "render/canvas/SpriteCanvas.h"

namespace engine {
class Collider;
}

namespace varnos {

class BagItemData;

// An obstacle of layer 3 with hit points: rock, crates, doors and the dreamland's chests. Its
// resource row (that of its sprite) and the property row it names give its combat properties;
// it fades while the hero stands behind it, may wobble and crack surface pieces off onto its
// neighbours after enough melee strikes, may give way to a spreading floor and may put a buff
// on melee attackers. It never acts.
class Wall : public LifeTarget {
 public:
  static constexpr float kFadeTime = 0.3f;
  static constexpr float kBehindAlpha = 0.4f;
  static constexpr std::int32_t kCrackingWall = 3;
  static constexpr const char* kWobbleCurve = "Curver8";
  static constexpr float kWobbleTime = 0.8f;

  Wall();

  std::shared_ptr<const BagItemData> mItemData;
  bool mbHasCut = false;
  engine::Ref<SpriteCanvas> mSpriteCanvas;
  std::int64_t mWallCurveId = 0;
  AttributeProtectSet mAttributeSet;
  // The server's id of a dreamland chest wall.
  std::int64_t serverId = 0;
  // Faded because the hero stands behind it.
  bool mbViable = false;
  // Melee strikes taken in this life.
  std::int32_t mCountCount = 0;

  void OnCreateByItem(SceneObj* actor, std::shared_ptr<const BagItemData> itemData) override;
  void OnDissolve(SceneObj* obj) override;
  NFMsg::SceneObjDynamic* GetSceneObjDynamic() override;
  std::int32_t GetPartProperty(PropertyType type, PropertyPart part) const override;
  void OnDeath() override;
  PerformNodePtr PerformStartHurt(Actor* attacker) override;
  void OnHurt(Actor* actor) override;

  void OnTriggerEnter(engine::Collider* other);
  void OnTriggerStay(engine::Collider* other);
  void OnTriggerExit(engine::Collider* other);

 protected:
  void OnCreateByRelevanceID(std::int32_t configID) override;
  void OnInit() override;

 private:
  // Every field of one life starts afresh: a reused wall keeps nothing of its last.
  void StartLife();
  // The property set of the resource row's property row (empty without either), hit points
  // from the restored record or full.
  void ReadRows();
  // Whether the collider is the hero's canvas (or under it), and so whether the hero is behind.
  bool IsHero(engine::Collider* other, bool& behind) const;
  void Fade(const engine::Color& to);
};

}  // namespace varnos
