#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/base/AttributeEvent.h"
#include "data/save/IGameData.h"
#include "data/team/PropertyName.h"
#include "features/quests/GloryWarInstruct.h"
#include "features/quests/GloryWarOpType.h"
#include "features/quests/GloryWarResult.h"
#include "platform/base/Delegate.h"
#include "platform/objects/PerRuntime.h"

namespace varnos {

// The state of a glory war: both sides' monster level and count as the server reports them, and
// the server's orders for the player's map (a buff for the hero, monsters placed on free cells)
// waiting until the player may act. Orders that arrive before the hero exists wait for it; the
// queue is emptied by a new war, by the war's result and by Clear. The result opens the win or
// the fail window, whatever is open. One of the per-connection managers; keeps nothing in the
// save. Main thread only.
class GloryWarManager : public IGameData {
 public:
  static constexpr const char* kFullName = "GloryWarManager";
  static constexpr int kRegistrationOrder = 10;
  static constexpr const char* kWinWindow = "GloryWarWinWindow";
  static constexpr const char* kFailWindow = "GloryWarFailWindow";

  static GloryWarManager* Instance() {
    GloryWarManager* const* found = instance_.find();
    return found ? *found : nullptr;
  }
  // Joins the per-connection managers of the current runtime.
  static void Register();

  ~GloryWarManager() override;
  void Init() override;
  void Clear() override;

  std::int32_t myLevel() const { return Get(PropertyName::GloryWarMyLevel); }
  std::int32_t myCount() const { return Get(PropertyName::GloryWarMyCount); }
  std::int32_t otherLevel() const { return Get(PropertyName::GloryWarOtherbLevel); }
  std::int32_t otherCount() const { return Get(PropertyName::GloryWarOtherCount); }
  void set_myLevel(std::int32_t v) { Set(PropertyName::GloryWarMyLevel, v); }
  void set_myCount(std::int32_t v) { Set(PropertyName::GloryWarMyCount, v); }
  void set_otherLevel(std::int32_t v) { Set(PropertyName::GloryWarOtherbLevel, v); }
  void set_otherCount(std::int32_t v) { Set(PropertyName::GloryWarOtherCount, v); }

  // A new war: both sides at level 1 with no monsters, no orders waiting.
  void StartWar();
  // One side's level and count ("sGloryWarInfo"): the player's own id names the player's side,
  // the first other id after the start the opponent's; any further id is logged and ignored.
  void OnGloryWarInfo(std::int64_t id, std::int32_t level, std::int32_t count);
  // `count` monsters of the player's own level's row; a negative count is logged and ignored.
  void OnGloryWarMob(std::int32_t count);
  // Performs the order now when the hero may act (the orders waiting first), else queues it.
  void OnGloryWarInstruct(GloryWarInstructType op, std::int32_t param, std::int32_t count);
  // Performs one order on the loaded map.
  void OnDoneInstruct(GloryWarInstructType op, std::int32_t param, std::int32_t count);
  // Performs every waiting order in arrival order, while a hero exists.
  void OnDoneInstruct();
  // The price of an operation at the opponent's level; 0 without its row.
  std::int32_t GetCostGold(GloryWarOpType op) const;
  // The name of the highest rank whose points the total reaches; "??" below every rank.
  static std::string GetRankName(std::int32_t point);
  void OnGloryWarResult(GloryWarResult result);

  const std::vector<GloryWarInstruct>& instructs() const { return mListInstruct; }

  engine::Action<PropertyName, std::int32_t, std::int32_t> actionPropertyChange;
  engine::Action<GloryWarResult> actionGloryWarResult;

 private:
  std::int32_t Get(PropertyName name) const { return mAttributeEvent.GetAttribute(name); }
  void Set(PropertyName name, std::int32_t value) { mAttributeEvent.SetAttribute(name, value); }
  void OnTeamPropertyChange(PropertyName name, std::int32_t old, std::int32_t value) {
    actionPropertyChange(name, old, value);
  }

  static inline engine::PerRuntime<GloryWarManager*> instance_;
  AttributeEvent<PropertyName> mAttributeEvent;
  std::vector<GloryWarInstruct> mListInstruct;
  std::optional<std::int64_t> mOtherId;
  bool mSubscribed = false;
};

}  // namespace varnos
