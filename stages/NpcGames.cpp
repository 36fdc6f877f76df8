/*
 * Answers the server's talk-contest and mini-game messages for an NPC on the map. Both handlers
 * first resolve the NPC through FindNpc and stop if it fails, then open a window by name. A
 * mini-game also needs its dialog option row, which picks the game and is carried into the result
 * callback, so that a win can continue the dialog and be reported. The class keeps no state
 * between calls; what a running game needs lives in its callback.
 */
#include "stages/NpcGames.h"

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "abilities/SceneObjRef.h"
#include "actors/NPC.h"
#include "actors/NpcDialog.h"
#include "actors/Player.h"
#include "core/SceneObjType.h"
#include "core/base/Debuger.h"
#include "core/text/SharesUtil.h"
#include "data/assets/LoaderManager.h"
#include "data/tables/DialogChoiceType.h"
#include "data/tables/TextRows.h"
#include "data/team/GameUtils.h"
#include "data/team/PartnerInfo.h"
#include "net/messages/GameReslutReq.h"
#include "net/messages/PlayGameAck.h"
#include "net/messages/TalkBurstAck.h"
#include "net/transport/NetworkManager.h"
#include "ui/window/IGamblingGame.h"
#include "ui/window/INineGame.h"
#include "ui/window/UIManager.h"
#include "world/manager/TileMapManager.h"

namespace varnos {

namespace {

constexpr int kActorLayer = 3;

// The window by name; nullptr (logged) when it cannot be made.
MyWindow* Open(const char* name, const std::optional<UIManager::ParamList>& params = std::nullopt) {
  UIManager* ui = UIManager::Instance();
  MyWindow* window = ui ? ui->OpenWindowByName(name, params, false) : nullptr;
  if (!window) Debuger::LogError(std::string("NpcGames: no window ") + name);
  return window;
}

// A won game continues the NPC's dialog with the option's next one, then reports the win; a
// lost one does nothing.
std::function<void(bool)> ResultCallback(NPC* npc, std::shared_ptr<const DialogChoiceData> row) {
  // The game ends long after this call, so the callback keeps the NPC as a SceneObjRef rather than
  // a raw pointer, and shares ownership of the row.
  return [npc = SceneObjRef<NPC>(npc), row = std::move(row)](bool won) {
    if (!won) return;
    NpcDialog::OnNpcDialog(npc.get(), nullptr, row->nextDialog);
    Message::GameReslutReq req;
    req.configid = row->opType;
    req.reslut = NpcGames::kWon;
    NetworkManager::Instance().SendMsgToServer(req);
  };
}

}  // namespace

NPC* NpcGames::FindNpc(const TileMapManager& map, std::string_view handler, int x, int y,
                       std::int32_t npcID) {
  // An empty cell and an object that is not an NPC both give nullptr here and end in the position
  // error.
  auto* npc = dynamic_cast<NPC*>(map.GetSceneObj(kActorLayer, x, y, SceneObjType::NPC));
  if (!npc) {
    Debuger::LogError(std::string(handler) + " xpos ypos error !!");
    return nullptr;
  }
  if (npc->npcID() != npcID) {
    Debuger::LogError(std::string(handler) + " npcID error !!");
    return nullptr;
  }
  return npc;
}

void NpcGames::OnTalkBurst(const TileMapManager& map, const Message::TalkBurstAck& ack) {
  NPC* npc = FindNpc(map, "OnTalkBurst", ack.xpos, ack.ypos, ack.npcid);
  if (!npc) return;
  // std::any matches exact types: the window has to read the first parameter as NPC*, not as a
  // base class pointer.
  Open(kTalkBurstWindow,
       UIManager::ParamList{std::any(npc), std::any(SharesUtil::GetIntListByComma(ack.talkBurst)),
                            std::any(SharesUtil::GetIntListByComma(ack.param))});
}

void NpcGames::OnPlayGame(const TileMapManager& map, const Player* hero,
                          const Message::PlayGameAck& ack) {
  NPC* npc = FindNpc(map, "OnPlayGame", ack.xpos, ack.ypos, ack.npcid);
  if (!npc) return;
  LoaderManager* loader = LoaderManager::Instance();
  // The answer's gameID is the key of the option row; the row's opType, not gameID, goes back in
  // the win report.
  std::shared_ptr<const DialogChoiceData> row =
      loader ? loader->GetConfigData<DialogChoiceData>(ack.gameID) : nullptr;
  if (!row) return;
  switch (row->dialogChoiceType()) {
    case DialogChoiceType::gambling: {
      MyWindow* window = Open(kGamblingGameWindow);
      if (!window) return;
      // The count is drawn before the largest take.
      const int sum = GameUtils::Random(kSumMin, kSumMax);
      // The upper bounds are excluded, so the count is 20 to 59 and the largest take 3 to 6: one
      // take can never clear the whole count.
      const int perMax = GameUtils::Random(kPerMaxMin, kPerMaxMax);
      auto* game = dynamic_cast<IGamblingGame*>(window);
      if (!game) {
        Debuger::LogError(std::string("NpcGames: ") + kGamblingGameWindow + " takes no game");
        return;
      }
      // A missing hero or NPC info gives an empty name and the game still starts.
      std::shared_ptr<PartnerInfo> me = hero ? hero->partnerInfo() : nullptr;
      game->OnOpenGame(me ? me->name() : std::string(),
                       npc->npcInfo ? npc->npcInfo->name() : std::string(), sum, perMax,
                       ResultCallback(npc, row));
      break;
    }
    case DialogChoiceType::nine: {
      MyWindow* window = Open(kNineWindow);
      if (!window) return;
      auto* game = dynamic_cast<INineGame*>(window);
      if (!game) {
        Debuger::LogError(std::string("NpcGames: ") + kNineWindow + " takes no game");
        return;
      }
      game->OpenGame(ResultCallback(npc, row));
      break;
    }
    default:
      break;
  }
}

}  // namespace varnos
