/*
 * Turns a chosen dialog option into a request, a feature window or a confirmation. Make wraps a
 * dispatcher in the handler a dialog calls, and Dispatch routes the choice to a short action or a
 * private method. Those methods check the client's own data first, and what passes goes out
 * through Send, at once or from the callback of a confirmation, progress bar or timer. Dispatch
 * tests TeamManager for null once and the private methods rely on that, so they must be entered
 * through it. Deferred callbacks capture plain values, not the dispatcher.
 */
#include "features/guide/NpcOptionDispatcher.h"

#include <charconv>
#include <functional>
#include <string>
#include <vector>

#include "actors/Player.h"
#include "core/base/Debuger.h"
#include "core/text/LanguageManager.h"
#include "core/timers/TimerManager.h"
#include "data/assets/LoaderManager.h"
#include "data/tables/GameParamData.h"
#include "data/tables/MapRows.h"
#include "data/tables/TextRows.h"
#include "data/team/GameEventInfo.h"
#include "data/team/GameUtils.h"
#include "data/team/IBagCounts.h"
#include "data/team/IGameNotice.h"
#include "data/team/ISoundPlayer.h"
#include "data/team/TeamManager.h"
#include "features/items/BagManager.h"
#include "features/items/BagWindow.h"
#include "features/items/BagWndTab.h"
#include "net/messages/DailyTaskAccepttReq.h"
#include "net/messages/DreamLandEnterReq.h"
#include "net/messages/PartnerSleepReq.h"
#include "net/messages/PlayGameReq.h"
#include "net/messages/QiDaoReq.h"
#include "net/messages/RepairEquipReq.h"
#include "net/messages/TalkBurstReq.h"
#include "net/messages/TaskSubmitReq.h"
#include "net/messages/XuYuanReq.h"
#include "net/transport/NetworkManager.h"
#include "platform/base/Text.h"
#include "ui/notice/TipsWindow.h"
#include "ui/window/UIManager.h"
#include "ui/windows/ProcessWindow.h"
#include "world/manager/MapMessages.h"

namespace varnos {
namespace {

constexpr const char* kFormationWindow = "FormationWindow";
constexpr const char* kShopWindow = "ShopWindow";
constexpr const char* kSellWindow = "SellWindow";
constexpr const char* kChallengeWindow = "ChallengeWindow";
constexpr const char* kScienceWindow = "ScienceWindow";
constexpr const char* kBraveTaskWindow = "BraveTaskWindow";
constexpr const char* kEndlessWindow = "EndlessWindow";
constexpr const char* kTransferSound = "chuansong";
constexpr const char* kRepairSound = "datie";
constexpr const char* kWishSound = "caijiguocheng";

template <class R>
void Send(const R& req) {
  NetworkManager::Instance().SendMsgToServer(req);
}

// A clip started with loop set needs a StopSound with the same name later, as Wish does.
void PlaySound(const char* clip, bool loop = false) {
  if (ISoundPlayer* sound = ISoundPlayer::current()) sound->PlaySound(clip, loop);
}

// A feature window by name; one whose template does not exist yet ends the option.
void OpenFeatureWindow(const char* name, std::optional<MyWindow::ParamList> params = {}) {
  if (!LoaderManager::GetUIPrefab(name)) {
    Debuger::LogWarning(std::string("NPC option: the window ") + name +
                        " is not built yet; the option ends");
    return;
  }
  if (UIManager* ui = UIManager::Instance()) ui->OpenWindowByName(name, params, false);
}

// The progress bar that runs `then` once full.
void ShowProcess(std::int32_t textId, std::function<void()> then) {
  if (UIManager* ui = UIManager::Instance())
    ui->OpenWindowByParamList<ProcessWindow>(MyWindow::ParamList{
        // The window reads these by position, so the order stays duration, text, callback.
        NpcOptionDispatcher::kProcessSeconds, LanguageManager::Instance().GetLanguage(textId),
        ProcessWindow::Callback(std::move(then))});
}

// Callers that only explain a refusal pass a null confirm, so that OK has nothing to run.
void Confirm(std::int32_t id, std::function<void()> confirm, std::vector<std::string> args = {}) {
  IGameNotice::Confirm(id, std::move(confirm), args);
}

void Notice(std::int32_t id, std::vector<std::string> params = {}) {
  IGameNotice::Notice(id, params);
}

// The price's confirmation; its OK checks the gold again (it may have changed meanwhile) and
// pays through `then`.
void ConfirmGold(std::int32_t id, std::int32_t price, std::function<void()> then) {
  // The price is captured by value, so the amount checked on OK is the amount the text showed.
  // With a price of 120, gold of 120 goes on to `then`, while gold that has dropped to 119 ends in
  // the lack-of-gold notice.
  Confirm(id,
          [price, then] {
            // The answer comes after this function has returned, so the team is fetched and tested
            // again rather than captured.
            TeamManager* now = TeamManager::Instance();
            if (!now) return;
            if (now->gold() < price) {
              Notice(NpcOptionDispatcher::kLackGoldNotice);
              return;
            }
            // No gold is subtracted on this side; `then` leads to a request.
            then();
          },
          {std::to_string(price)});
}

std::shared_ptr<const MapData> MapOf(const std::string& scene) {
  LoaderManager* loader = LoaderManager::Instance();
  return loader ? loader->GetStringConfigData<MapData>(scene) : nullptr;
}

// The current scene's town number; 0 without a map row.
std::int32_t TownNumber(const TeamManager& team) {
  // The scene name may be unset, so it is tested before it is dereferenced. Both callers refuse a
  // result below 1, which makes 0 a plain "no town here".
  auto map = team.nowSceneName ? MapOf(*team.nowSceneName) : nullptr;
  return map ? map->Number : 0;
}

}  // namespace

// A std::function must be copyable, so the dispatcher sits in a shared_ptr: copies of the handler
// share one dispatcher, which lives until the last copy is gone.
NpcDialog::OptionHandler NpcOptionDispatcher::Make(NPC* npc) {
  auto dispatcher = std::make_shared<NpcOptionDispatcher>(npc);
  return [dispatcher](const std::shared_ptr<GameEventInfo>& event,
                      const std::shared_ptr<const DialogChoiceData>& choice) {
    dispatcher->Dispatch(event, choice);
  };
}

// The whole text has to be one decimal number that fits 32 bits. "12" gives 12 and "-5" gives -5,
// while an empty text, "12a", " 12", "+12" and "3000000000" give nullopt.
std::optional<std::int32_t> NpcOptionDispatcher::Number(const DialogChoiceData& choice) {
  const std::string& text = choice.opParam;
  std::int32_t value = 0;
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
  // The end pointer matters as much as the error code: for "12a" from_chars reports success with
  // 12 and stops at the "a", and only the comparison with the end rejects it.
  if (!text.empty() && ec == std::errc() && p == text.data() + text.size()) return value;
  Debuger::LogError("DialogChoiceData " + std::to_string(choice.id) +
                    ": its parameter is not a number; the option ends");
  return std::nullopt;
}

void NpcOptionDispatcher::Dispatch(const std::shared_ptr<GameEventInfo>& event,
                                   const std::shared_ptr<const DialogChoiceData>& choice) {
  if (!choice || choice->dialogChoiceType() == DialogChoiceType::none) return;
  TeamManager* team = TeamManager::Instance();
  if (!team) return;
  const DialogChoiceData& c = *choice;
  using T = DialogChoiceType;
  // When the dialog supplies an event, that event is started directly and the option's parameter
  // is not read. Options of other types do nothing in this case.
  if (event) {
    if (c.dialogChoiceType() == T::done) GameUtils::OnStartGameEvent(*event);
    return;
  }
  switch (c.dialogChoiceType()) {
    case T::done:
      // Without a supplied event the parameter is the event's id. An id the team does not know
      // ends the option silently.
      if (auto id = Number(c))
        if (auto info = team->GetGameEventInfo(*id)) GameUtils::OnStartGameEvent(*info);
      return;
    case T::partner:
      OpenFeatureWindow(kFormationWindow);
      return;
    case T::shop:
      if (auto id = Number(c)) OpenFeatureWindow(kShopWindow, MyWindow::ParamList{*id});
      return;
    case T::repair:
      Repair();
      return;
    case T::sleep:
      Sleep();
      return;
    case T::transfer:
      Transfer(c);
      return;
    case T::warehouse:
      if (UIManager* ui = UIManager::Instance())
        ui->OpenWindowByParamList<BagWindow>(MyWindow::ParamList{BagWndTab::warehouse});
      return;
    case T::sell:
      if (auto id = Number(c)) OpenFeatureWindow(kSellWindow, MyWindow::ParamList{*id});
      return;
    case T::talkBurst:
      TalkBurst();
      return;
    case T::qiDao:
      // The prayer has no precondition here; its request leaves once the bar is full.
      ShowProcess(kQiDaoText, [] { Send(Message::QiDaoReq()); });
      return;
    // The three games share one request, and the choice's id sent with it tells them apart.
    case T::gambling:
    case T::nine:
    case T::cardgame:
      MiniGame(c);
      return;
    case T::xuyuan:
      Wish();
      return;
    case T::challenge:
      OpenFeatureWindow(kChallengeWindow);
      return;
    case T::science:
      OpenFeatureWindow(kScienceWindow);
      return;
    case T::fenjie:
      if (UIManager* ui = UIManager::Instance())
        ui->OpenWindowByParamList<BagWindow>(MyWindow::ParamList{BagWndTab::bagToFenJie});
      return;
    case T::bravetask:
      OpenFeatureWindow(kBraveTaskWindow);
      return;
    case T::endless:
      Endless();
      return;
    case T::task:
      SubmitTask(c);
      return;
    case T::dailyTaskAccept:
      // The request goes out only while no daily task is held, so choosing the option again with
      // one in hand does nothing.
      if (!team->GetDayilTask(TaskType::daily)) {
        Message::DailyTaskAccepttReq req;
        req.config = 0;
        Send(req);
      }
      return;
    case T::dailyTaskSubmit:
      DailyTaskSubmit();
      return;
    case T::dreamland:
      Dreamland();
      return;
    case T::dreamlandHelp:
      if (UIManager* ui = UIManager::Instance())
        if (auto* tips = ui->OpenWindow<TipsWindow>())
          tips->ShowTips(kDreamlandHelpTitle, kDreamlandHelpText);
      return;
    // Types without a case above end here; the log gives the raw number from the table, so the row
    // can be found.
    default:
      Debuger::LogError("DialogChoiceData " + std::to_string(c.id) + ": unknown option type " +
                        std::to_string(c.opType));
      return;
  }
}

void NpcOptionDispatcher::Repair() {
  TeamManager* team = TeamManager::Instance();
  BagManager* bag = BagManager::Instance();
  // The price adds the team's cost to the bag's, for example 30 and 12 make 42; without a bag
  // manager the bag's part is 0. It is worked out once, when the option is chosen.
  const std::int32_t price = team->GetRepairEquipCost() + (bag ? bag->GetRepairEquipCost() : 0);
  // After OK the sound and the bar start together, and the request follows only when the bar is
  // full.
  ConfirmGold(kRepairConfirm, price, [] {
    PlaySound(kRepairSound);
    ShowProcess(kRepairText, [] { Send(Message::RepairEquipReq()); });
  });
}

void NpcOptionDispatcher::Sleep() {
  ConfirmGold(kSleepConfirm, TeamManager::Instance()->sleepGold(),
              [] { Send(Message::PartnerSleepReq()); });
}

void NpcOptionDispatcher::Transfer(const DialogChoiceData& choice) {
  const std::string& scene = choice.opParam;
  // An empty scene ends silently, whereas a scene name without a map row is logged below as a data
  // error.
  if (scene.empty()) return;
  auto map = MapOf(scene);
  if (!map) {
    Debuger::LogError("DialogChoiceData " + std::to_string(choice.id) + ": no map row of " + scene +
                      "; the transfer ends");
    return;
  }
  TeamManager* team = TeamManager::Instance();
  // A value of 0 means the map asks for no challenge. Otherwise the challenge must be passed, or
  // the player is told which one is missing.
  if (map->needPassChallenge != 0 && !team->HasPassChallenge(map->needPassChallenge)) {
    auto challenge = team->GetChallengeInfo(map->needPassChallenge);
    // The arguments fill the text by position: the challenge's map first, then the destination. A
    // challenge without info leaves the first one empty instead of stopping the message.
    Confirm(kTransferLockedConfirm, nullptr,
            {challenge ? challenge->mapName() : std::string(), GameUtils::GetSceneName(*map)});
    return;
  }
  // The flag is set before the timer starts, so it already holds during the wait for the map
  // request.
  team->set_isForceOperation(true);
  if (Player* hero = Player::Instance())
    hero->ShowEffect(ActorPlace::bottom, kTransferSound, false);
  PlaySound(kTransferSound);
  // The timer fires after this method has returned, so the scene is captured as a copy; the
  // reference into the choice might no longer be valid by then.
  TimerManager::StartTimer(kTransferDelay, TimeMode::Once, [scene] {
    MapMessages::Instance().SendEnterMapReq(scene, 0, 0, false);
  });
}

void NpcOptionDispatcher::TalkBurst() {
  TeamManager* team = TeamManager::Instance();
  std::shared_ptr<PartnerInfo> lead = team->nowPartner();
  if (!lead) return;
  // Without the parameter table the contest needs 0 mp, so a lead with no mp left still gets past
  // this check.
  const std::int32_t needMp = GameParamData::Instance ? GameParamData::Instance->talkBurstMp : 0;
  if (lead->mp() < needMp) {
    Confirm(kTalkBurstMpConfirm, nullptr);
    return;
  }
  // The limit itself is refused: 4 in either property ends the contest, 5 in both lets it go on.
  if (lead->GetProperty(PropertyType::XinTai) <= kTalkBurstProperty ||
      lead->GetProperty(PropertyType::JiQiao) <= kTalkBurstProperty) {
    Confirm(kTalkBurstPropertyConfirm, nullptr);
    return;
  }
  // The NPC can disappear while its dialog is open, so it is resolved only now, right before its
  // id and position are needed.
  NPC* npc = mNpc.get();
  if (!npc) {
    Debuger::LogWarning("NPC option: the NPC is gone; the talk contest ends");
    return;
  }
  Message::TalkBurstReq req;
  req.npcid = npc->npcID();
  req.xpos = npc->xPos();
  req.ypos = npc->yPos();
  Send(req);
}

void NpcOptionDispatcher::MiniGame(const DialogChoiceData& choice) {
  // An empty parameter means the game asks for no item, and the check is skipped entirely.
  if (!choice.opParam.empty()) {
    std::vector<std::int32_t> cost;
    // The parameter is an item id and a count: "12,3" asks for three of item 12. Parsing stops at
    // the first part that is not a number, so "12,x" leaves one value and is refused by the size
    // test.
    for (std::string_view part : engine::Split(choice.opParam, ",", engine::EmptyFields::Drop)) {
      std::int32_t v = 0;
      auto [p, ec] = std::from_chars(part.data(), part.data() + part.size(), v, 10);
      if (ec != std::errc() || p != part.data() + part.size()) break;
      cost.push_back(v);
    }
    if (cost.size() != 2) {
      Debuger::LogError("DialogChoiceData " + std::to_string(choice.id) +
                        ": its cost is not an item id and a count; the option ends");
      return;
    }
    // Holding exactly the count is enough. Nothing is taken from the bag here; this only spares a
    // request that lacks its item.
    if (IBagCounts::BagCount(cost[0]) < cost[1]) {
      Notice(kLackItemNotice);
      return;
    }
  }
  NPC* npc = mNpc.get();
  if (!npc) {
    Debuger::LogWarning("NPC option: the NPC is gone; the game ends");
    return;
  }
  Message::PlayGameReq req;
  // This is the id of the dialog choice, not a number for the kind of game.
  req.gameID = choice.id;
  req.xpos = npc->xPos();
  req.ypos = npc->yPos();
  req.npcid = npc->npcID();
  Send(req);
}

void NpcOptionDispatcher::Wish() {
  TeamManager* team = TeamManager::Instance();
  // The remaining wishes are checked before the gold, so a player short of both sees only the
  // notice about wishes.
  if (team->wish_count() < 1) {
    Notice(kNoWishNotice);
    return;
  }
  const std::int32_t price = team->xuyuanGold();
  // Unlike repair and sleep, a wish asks for no confirmation; gold equal to the price is enough to
  // start the bar.
  if (team->gold() < price) {
    Notice(kWishGoldNotice, {std::to_string(price)});
    return;
  }
  // The sound loops while the bar fills, so the bar's callback stops it by the same name before it
  // sends the request.
  PlaySound(kWishSound, true);
  ShowProcess(kWishText, [] {
    if (ISoundPlayer* sound = ISoundPlayer::current()) sound->StopSound(kWishSound);
    Send(Message::XuYuanReq());
  });
}

void NpcOptionDispatcher::Endless() {
  const std::int32_t town = TownNumber(*TeamManager::Instance());
  // The window needs a town; in a scene without a town number the option ends without a word.
  if (town >= 1) OpenFeatureWindow(kEndlessWindow, MyWindow::ParamList{town});
}

void NpcOptionDispatcher::SubmitTask(const DialogChoiceData& choice) {
  // Tested before Number, which would log an empty parameter as an error.
  if (choice.opParam.empty()) return;
  auto id = Number(choice);
  if (!id) return;
  auto task = TeamManager::Instance()->GetTaskInfo(*id);
  // A task the team does not hold gets the same notice as one still in progress.
  if (!task || !task->isFinish()) {
    Notice(kTaskUnfinishedNotice);
    return;
  }
  Message::TaskSubmitReq req;
  req.task = *id;
  Send(req);
}

// The id comes from the daily task the team holds, not from the option's parameter as in
// SubmitTask.
void NpcOptionDispatcher::DailyTaskSubmit() {
  auto task = TeamManager::Instance()->GetDayilTask(TaskType::daily);
  if (!task || !task->isFinish()) {
    Notice(kTaskUnfinishedNotice);
    return;
  }
  Message::TaskSubmitReq req;
  req.task = task->configID();
  Send(req);
}

void NpcOptionDispatcher::Dreamland() {
  TeamManager* team = TeamManager::Instance();
  const std::int32_t town = TownNumber(*team);
  if (town < 1) return;
  // The town is captured by value, so the request names the town in which the option was chosen.
  // Both confirmations below share this action.
  auto enter = [town] {
    Message::DreamLandEnterReq req;
    req.townNumber = town;
    Send(req);
  };
  // With a count of 0 the entry item is not looked at; any other count requires one.
  if (team->dreamland_count() == 0) {
    Confirm(kDreamlandFreeConfirm, enter);
    return;
  }
  LoaderManager* loader = LoaderManager::Instance();
  // Rows are keyed by the town number times 100, so town 3 reads row 300. A town without a row
  // ends the option silently.
  auto row = loader ? loader->GetConfigData<DreamlandData>(town * 100) : nullptr;
  if (!row) return;
  // One item is enough, and it is only counted here, not removed.
  if (IBagCounts::BagCount(row->itemid) < 1) {
    Notice(kLackItemNotice);
    return;
  }
  Confirm(kDreamlandItemConfirm, enter);
}

}  // namespace varnos
