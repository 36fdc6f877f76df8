#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "abilities/SceneObjRef.h"
#include "actors/NPC.h"
#include "actors/NpcDialog.h"

namespace varnos {

class DialogChoiceData;
class GameEventInfo;

// What a chosen NPC dialog option does: its preconditions in a fixed order, each failing one
// ending the choice with its notice or confirmation; then the request it sends or the feature
// window it opens. A window of a feature not built yet is logged and the choice ends. The
// dispatcher keeps the NPC it was made for (gone NPCs end the options that name it). Made for
// every dialog an NPC opens. Main thread only.
class NpcOptionDispatcher {
 public:
  // Notices and confirmations.
  static constexpr std::int32_t kLackItemNotice = 1;
  static constexpr std::int32_t kLackGoldNotice = 3;
  static constexpr std::int32_t kRepairConfirm = 26;
  static constexpr std::int32_t kNoWishNotice = 29;
  static constexpr std::int32_t kTalkBurstMpConfirm = 34;
  static constexpr std::int32_t kTalkBurstPropertyConfirm = 35;
  static constexpr std::int32_t kSleepConfirm = 42;
  static constexpr std::int32_t kTransferLockedConfirm = 58;
  static constexpr std::int32_t kWishGoldNotice = 87;
  static constexpr std::int32_t kTaskUnfinishedNotice = 126;
  static constexpr std::int32_t kDreamlandFreeConfirm = 127;
  static constexpr std::int32_t kDreamlandItemConfirm = 128;
  // Progress bar texts and the tips of the dreamland.
  static constexpr std::int32_t kRepairText = 98;
  static constexpr std::int32_t kQiDaoText = 63;
  static constexpr std::int32_t kWishText = 117;
  static constexpr std::int32_t kDreamlandHelpTitle = 74150;
  static constexpr std::int32_t kDreamlandHelpText = 74151;
  static constexpr float kProcessSeconds = 1.0f;
  static constexpr float kTransferDelay = 1.0f;
  // Talk contests need both properties above this.
  static constexpr std::int32_t kTalkBurstProperty = 4;

  explicit NpcOptionDispatcher(NPC* npc) : mNpc(npc) {}

  // The dialog's handler, keeping the NPC.
  static NpcDialog::OptionHandler Make(NPC* npc);

  void Dispatch(const std::shared_ptr<GameEventInfo>& event,
                const std::shared_ptr<const DialogChoiceData>& choice);

  // The option parameter as a decimal number; nullopt (logged) when it is none.
  static std::optional<std::int32_t> Number(const DialogChoiceData& choice);

 private:
  void Repair();
  void Sleep();
  void Transfer(const DialogChoiceData& choice);
  void TalkBurst();
  void MiniGame(const DialogChoiceData& choice);
  void Wish();
  void Endless();
  void SubmitTask(const DialogChoiceData& choice);
  void DailyTaskSubmit();
  void Dreamland();

  SceneObjRef<NPC> mNpc;
};

}  // namespace varnos
