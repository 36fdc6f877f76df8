#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "actors/Actor.h"
#include "data/team/PartnerInfo.h"
#include "platform/base/Ref.h"
#include "platform/objects/PerRuntime.h"

namespace varnos {

class SpriteCanvas;
struct EventArgs;

// The hero: the one actor of the player's team on the map, whose record is the current lead
// partner's (level, hit points, abilities, buffs, equipment and weapon are that partner's). It
// reports its hurts, attacks and death to the server, follows changes of the lead partner, the
// worn title and the equipment, adds and removes the abilities of completed suits and opens
// the close-range dialog of monsters it approaches. One per loaded map (Instance).
class Player : public Actor {
 public:
  static constexpr int kCloseDialogRange = 5;

  // The hero of the loaded map, or nullptr.
  static Player* Instance();

  // Makes this object the hero of the partner: the partner's hit points, the partner camp, the
  // model and the initialisation.
  void CreatePlayer(std::shared_ptr<PartnerInfo> info);
  std::shared_ptr<PartnerInfo> partnerInfo() const;
  SpriteCanvas* minIcon() const { return mMinIcon.get(); }
  const std::set<std::int32_t>& closeDialogMobs() const { return mListHashMob; }

  // The target of automatic combat (an actor to attack or a life-skill object) and the path to
  // it; nullptr when none can be reached.
  SceneObj* FindAotoObject(std::vector<XyNode>& path);
  // The worn title in parentheses before the partner's short name.
  void RefreshName();
  void RefreshWeapon();

  void OnTeamPropertyChange(PropertyName name, std::int32_t old, std::int32_t value);
  void OnEquipChange(const EventArgs* e);
  void OnEquipEquipBreak(const EventArgs* e);
  void OnEquipSuitUpdate(const EventArgs* e);

  void OnDeath() override;
  void OnPropertyChange(PropertyName name, std::int32_t old, std::int32_t value) override;
  void OnAttack(Actor* target) override;
  std::shared_ptr<CombinInfo> GetCombinInfo(std::int32_t combinID) override;
  void TileChange(int x, int y, int lastX, int lastY) override;
  void MoveDirectionChange(MoveDirection old, MoveDirection now) override;

 protected:
  void OnInit() override;
  void OnDestroy() override;
  void Update() override;
  // Reports the hit points the ledger settled, after every hook and the minimum of a strike.
  void OnHurtSettled(Actor* attacker) override;
  void OnMovingChange(bool moving) override;

 private:
  // The lead partner changed: the hero is rebuilt on this object, at its cell.
  void UpdateModel();
  // A life-skill object on the cell, or nullptr.
  SceneObj* FindLiveSkillObject(int x, int y);

  static inline engine::PerRuntime<engine::Ref<Player>> instance_;

  engine::Ref<SpriteCanvas> mMinIcon;
  std::set<std::int32_t> mListHashMob;
  bool mTeamSubscribed = false;
};

}  // namespace varnos
