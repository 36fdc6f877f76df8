#pragma once

#include <cstdint>
#include <unordered_map>

#include "data/tables/AttributeProtectSet.h"
#include "data/tables/BuffStatus.h"
#include "data/tables/PropertyAtkType.h"
#include "data/tables/PropertyType.h"
#include "data/team/ITallyBook.h"

namespace varnos {

class LifeTarget;

// The combat ledger of one living target: what a round's planning has settled for it before the
// perform nodes show it. Planning reads and writes the planned hit points, cell and status flags
// here, and the provisional buff stacks that were planned but not yet applied to the actor; the
// nodes later bring the target in line, and each round of an actor starts by copying the real
// state back (the owner's ResetTallyBook). Also the combat value of a property from the owner's
// parts and the provisional buff sums. 32-bit arithmetic, truncating division. Main thread
// only.
class TallyBook : public ITallyBook {
 public:
  TallyBook() = default;
  TallyBook(const TallyBook&) = delete;
  TallyBook& operator=(const TallyBook&) = delete;

  // Binds the ledger to its owner and copies the owner's cell; hit points are not touched.
  void SetLifeTarget(LifeTarget* target);
  LifeTarget* lifeTarget() const { return mLifeTarget; }

  std::int32_t curHp() const { return mCurHp; }
  // Clamped to 0 .. the owner's maximum (0 without an owner).
  void set_curHp(std::int32_t value);
  std::int32_t curXpos() const { return mCurXpos; }
  void set_curXpos(std::int32_t value) { mCurXpos = value; }
  std::int32_t curYpos() const { return mCurYpos; }
  void set_curYpos(std::int32_t value) { mCurYpos = value; }

  bool isSleep() const { return mIsSleep > 0; }
  void set_isSleep(bool value) { mIsSleep = value ? 1 : 0; }
  bool isSpuriousDeath() const { return mIsSpuriousDeath > 0; }
  void set_isSpuriousDeath(bool value) { mIsSpuriousDeath = value ? 1 : 0; }
  bool isImmobility() const { return mIsImmobility > 0; }
  void set_isImmobility(bool value) { mIsImmobility = value ? 1 : 0; }
  bool isChenmo() const { return mIsChenmo > 0; }
  void set_isChenmo(bool value) { mIsChenmo = value ? 1 : 0; }
  bool isBingDong() const { return mIsBingDong > 0; }
  void set_isBingDong(bool value) { mIsBingDong = value ? 1 : 0; }
  bool isMabi() const { return mIsMabi > 0; }
  void set_isMabi(bool value) { mIsMabi = value ? 1 : 0; }
  bool isDeath() const { return mCurHp < 1; }

  // Empties the provisional buff sums and stack counts; nothing else changes.
  void ResetTallyBook();
  // Moves the owner's occupancy entries of the loaded map from its shown cell to its ledger cell
  // (nothing when they are equal or no map is loaded); RestoreWalkable moves them back.
  void UpdataWalkable();
  void RestoreWalkable();

  // The basic part, plus the basic part times the rate counterpart (all parts and the buff
  // sum) / 10000, plus the additional part and the buff sum.
  std::int32_t GetProperty(PropertyType type) const override;
  std::int32_t GetItemFixAtk(PropertyAtkType type) const;

  std::int32_t GetBuffOverlay(std::int32_t buffId) const;
  const AttributeProtectSet& buffProperty() const { return mBuffProperty; }
  // `count` provisional stacks of a buff, its row's property set `count` times.
  void AddBuffProperty(std::int32_t buffId, std::int32_t count);
  // Once the real buff is applied: `count` stacks off (nothing when fewer are held) and the
  // buff's status flag on.
  void RemoveBuffCount(std::int32_t buffId, std::int32_t count);
  // Every provisional stack of the buff off and its status flag off (nothing when none is held).
  void RemoveBuff(std::int32_t buffId);

 private:
  // The flag of a stun, freeze, paralysis or silence; other kinds have none.
  void SetStatusFlag(BuffStatus status, bool on);

  LifeTarget* mLifeTarget = nullptr;
  std::int32_t mCurHp = 0;
  std::int32_t mCurXpos = 0;
  std::int32_t mCurYpos = 0;
  std::int32_t mIsSleep = 0;
  std::int32_t mIsSpuriousDeath = 0;
  std::int32_t mIsImmobility = 0;
  std::int32_t mIsChenmo = 0;
  std::int32_t mIsBingDong = 0;
  std::int32_t mIsMabi = 0;
  AttributeProtectSet mBuffProperty;
  std::unordered_map<std::int32_t, std::int32_t> mDicBuffOverlay;
};

}  // namespace varnos
