#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "data/save/IGameData.h"
#include "data/team/ITechnology.h"
#include "platform/objects/PerRuntime.h"

namespace varnos {

// The studied level of every technology and the bonus numbers other features read (it is the
// runtime's ITechnology while it lives). Studying takes technology points, item 1008 of the bag.
// One of the per-connection managers. Main thread only.
class TechnologyManager : public IGameData, public ITechnology {
 public:
  static constexpr const char* kFullName = "TechnologyManager";
  static constexpr int kRegistrationOrder = 14;
  static constexpr std::int32_t kPointItem = 1008;

  static TechnologyManager* Instance() {
    TechnologyManager* const* found = instance_.find();
    return found ? *found : nullptr;
  }
  static void Register();

  ~TechnologyManager() override;
  void Init() override;
  void Clear() override { mLevels.clear(); }

  std::int32_t GetTechnologyCount() const;
  std::int32_t GetTechnologyLevelById(std::int32_t id) const;
  // Studied, and at least at `level`.
  bool IsTechnologyItemOpen(std::int32_t id, std::int32_t level) const;
  // The level row's bonus of the studied level; 0 unstudied or without the row.
  std::int32_t GetTechnologyNumById(std::int32_t id) const override;
  std::int32_t GetTechnologyFishTime() const override { return GetTechnologyNumById(14); }
  std::int32_t GetTechnologyAddVP() const { return GetTechnologyNumById(12); }
  std::int32_t GetTechnologyVPItemAddVP() const { return GetTechnologyNumById(13); }
  std::int32_t GetTechnologyAddVPRate() const { return GetTechnologyNumById(16); }
  std::int32_t GetTechnologyAddNumCopyMaterialt() const { return GetTechnologyNumById(19); }
  std::int32_t GetTechnologyAddNumCopyExp() const { return GetTechnologyNumById(20); }
  std::int32_t GetTechnologyAddNumCopyGold() const { return GetTechnologyNumById(21); }
  std::int32_t GetTechnologyAddNumCopyMomey() const { return GetTechnologyNumById(22); }
  // The vitality item's description with technology 13's bonus added to its first coloured
  // number ("[colour]n[-]"); unchanged without a bonus or such a number.
  std::string GetDesTechnologyVPItemAddVP(std::string_view des) const;

  // Replaces every level from "id,level;..." (entries of fewer than two fields ignored); an
  // empty text changes nothing. A field that is no number throws before anything changes.
  void OnLoadTechnologyUpgradeStatus(std::string_view data);
  // One technology's new level; the technology windows that exist are told. An id without a
  // technology row is logged and ignored.
  void OnTechnologyUpgradeStausChange(std::int32_t configId, std::int32_t level);

  const std::map<std::int32_t, std::int32_t>& levels() const { return mLevels; }

 private:
  static inline engine::PerRuntime<TechnologyManager*> instance_;
  std::map<std::int32_t, std::int32_t> mLevels;
};

}  // namespace varnos
