#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/objects/PerRuntime.h"

namespace varnos {

class DialogChoiceData;
class GameEventInfo;
class NPC;

// Opens an NPC's dialog window ("DialogWindow") with the parameter list [the NPC's info
// (std::shared_ptr<NpcInfo>), the game event or none (std::shared_ptr<GameEventInfo>), the
// dialog id (std::int32_t), the option handler (OptionHandler)]. The window calls the handler
// once it has closed, with the game event and the chosen option (or none). Main thread only.
class NpcDialog {
 public:
  static constexpr const char* kDialogWindow = "DialogWindow";

  using OptionHandler = std::function<void(const std::shared_ptr<GameEventInfo>& gameEvent,
                                           const std::shared_ptr<const DialogChoiceData>& choice)>;
  // Makes the option handler acting for one NPC; installed by the NPC services. Without it the
  // window gets an empty handler and the chosen option does nothing.
  using Dispatcher = std::function<OptionHandler(NPC* npc)>;
  static inline engine::PerRuntime<Dispatcher> optionDispatcher;

  // Nothing opens for a missing NPC.
  static void OnNpcDialog(NPC* npc, std::shared_ptr<GameEventInfo> gameEvent,
                          std::int32_t dialogId);
};

}  // namespace varnos
