#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "data/tables/PropertyType.h"
#include "data/team/CombinAttribute.h"
#include "data/team/PropertyName.h"
#include "platform/base/Delegate.h"
#include "stages/PlayerStage.h"
#include "world/views/TownInputListener.h"

namespace varnos {

class CombinInfo;
class GameEventInfo;
class HandbookInfo;
class ItemInfo;
class TitleInfo;
namespace Message {
class LiveSkillAck;
}

// The stage every map runs in, town or dungeon: the map stage with the map's input, the floating
// damage texts and the map's reactions to the game's announcements (the main play screen and the
// windows due on arrival, toasts for gained resources, attribute changes and crafting levels,
// quick-use offers for new items, the NPCs' talk contests and mini-games, and the server's
// answer to a life skill on the map). While a
// reconnection is under way the toasts and offers stay quiet.
class TownStage : public PlayerStage {
  ENGINE_COMPONENT(TownStage, PlayerStage)

 public:
  static constexpr const char* kGrowSound = "growsuccess";
  static constexpr std::int32_t kMakeLevelNotice = 117;
  static constexpr std::int32_t kUseLevelNotice = 118;
  static constexpr std::int32_t kLiveSkillFailedNotice = 80;

  TownInputListener* townInputListener() const { return mTownInputListener.get(); }

  void OnTeamPropertyChange(PropertyName name, std::int32_t old, std::int32_t value);
  void OnMasterPartnerAttributeChange(PropertyType property, std::int32_t old, std::int32_t value);
  void OnItemChange(const std::shared_ptr<ItemInfo>& item, std::int32_t addcount);
  void OnCombinAttributeChange(CombinInfo* recipe, CombinAttribute attribute);
  void OnOpenCombinInfo(CombinInfo* recipe);
  void OnEventInfoFinish(GameEventInfo* event);
  void OnTitleGet(TitleInfo* title);
  void OnHandBookOpen(HandbookInfo* entry);
  void OnHangUpGet(const EventArgs* record);
  // The bus keys TalkBurst and PlayGame, each carrying its acknowledgement.
  void OnTalkBurst(const EventArgs* record);
  void OnPlayGame(const EventArgs* record);
  void OnLiveSkillAck(Message::LiveSkillAck& ack);

 protected:
  void OnDestroy() override;
  void OnInitScene(std::function<void()> completion) override;
  void OnRunStart() override;
  bool OnResetScene() override;
  void OnRunUpdate() override;

 private:
  void Detach();
  // Whether a reconnection is under way (the reactions stay quiet).
  static bool Reconnecting();

  std::unique_ptr<TownInputListener> mTownInputListener;
  // The change callbacks' removals, run by Detach.
  std::vector<std::function<void()>> mDetach;
};

}  // namespace varnos
