#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "data/save/IGameData.h"
#include "data/team/MsgAchievement.h"
#include "features/quests/AchievementMainType.h"
#include "platform/base/Delegate.h"
#include "platform/objects/PerRuntime.h"

namespace varnos {

class AchievementInfo;
class AchievementTypeInfo;

// The achievements the client has heard of or shown, made on first use, and the kinds grouped
// by main type for the achievement window. An id without a row is remembered as absent, so its
// error is logged once. One of the per-connection managers. Main thread only.
class AchievementManager : public IGameData {
 public:
  static constexpr const char* kFullName = "AchievementManager";
  static constexpr int kRegistrationOrder = 5;

  static AchievementManager* Instance() {
    AchievementManager* const* found = instance_.find();
    return found ? *found : nullptr;
  }
  // Joins the per-connection managers of the current runtime.
  static void Register();

  ~AchievementManager() override;
  // Groups the kinds by main type; a kind of no main type is logged and left out.
  void Init() override;
  // The records live until the next login replaces the manager.
  void Clear() override {}

  // The record of an id, made on first request; nullptr for an id without a row.
  std::shared_ptr<AchievementInfo> FindAchievementInfo(std::int32_t id);
  void UpDataAchievementInfo(const std::vector<MsgAchievement>& list);
  void AddAchievementInfo(const MsgAchievement& msg);
  void OnAward(std::int32_t configid);
  // The kinds of a main type in table order; nullptr for a value that is no main type.
  const std::vector<std::shared_ptr<AchievementTypeInfo>>* GetAchievementTypes(
      AchievementMainType type) const;
  bool HasFinish(std::int32_t configid);

  engine::Action<> actionAchievementUpdate;
  engine::Action<AchievementInfo*> actionAchievementAward;

 private:
  static inline engine::PerRuntime<AchievementManager*> instance_;
  std::map<AchievementMainType, std::vector<std::shared_ptr<AchievementTypeInfo>>>
      mDicAchievementType;
  std::unordered_map<std::int32_t, std::shared_ptr<AchievementInfo>> mDicAchievementInfo;
};

}  // namespace varnos
