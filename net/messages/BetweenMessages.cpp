/*
 * Connects the acknowledgements for hang-up, mercenaries and brave tasks to handlers that pass
 * their data to TeamManager, show a notice, open a window or fire an event. Static registrars tie
 * each message to its handler through Install. Handlers that parse record text do so before they
 * look up the team, so malformed text fails before any state changes. The helpers tolerate a
 * missing team, loader, notice or UI manager, and the step that needed it is then skipped.
 */
#include "net/messages/BetweenMessages.h"

#include <any>
#include <string>

#include "core/base/Debuger.h"
#include "core/events/EventGenerator.h"
#include "core/text/LanguageManager.h"
#include "data/assets/LoaderManager.h"
#include "data/tables/QuestRows.h"
#include "data/team/HangUpInfo.h"
#include "data/team/IGameNotice.h"
#include "data/team/TeamManager.h"
#include "net/messages/AcceptBraveTaskAck.h"
#include "net/messages/BraveTaskAuctionAck.h"
#include "net/messages/BraveTaskQueryAck.h"
#include "net/messages/BraveTaskRewardAck.h"
#include "net/messages/HangUpAck.h"
#include "net/messages/HangUpReq.h"
#include "net/messages/HungUpGetAck.h"
#include "net/messages/MercenaryAwardAck.h"
#include "net/messages/MercenaryQueryAck.h"
#include "net/messages/MercenarySetAck.h"
#include "net/messages/ReleaseTaskAck.h"
#include "net/transport/MsgManager.h"
#include "net/transport/MsgMgr.h"
#include "net/transport/NetworkManager.h"
#include "platform/objects/Runtime.h"
#include "ui/window/UIManager.h"

namespace varnos {
namespace {

using namespace Message;

constexpr std::int32_t kTakenNotice = 107, kLowNotice = 108, kHighNotice = 109;
constexpr std::int32_t kAcceptedNotice = 112;

// The handler is a template argument, so the lambda captures nothing and each handler gets its own
// Install function, whose plain address a registrar can hold. The service instance is looked up
// for each message.
template <class A, void (BetweenMessages::*handler)(A&)>
void Install() {
  MsgMgr::Instance().RegisterMsgHandler<A>(
      [](A& msg) { (BetweenMessages::Instance().*handler)(msg); });
}

// Message:: is required here: varnos has a HangUpAck of its own, and with the using directive
// above the bare name would be ambiguous.
const MsgManager::Registrar kHangUp(69,
                                    &Install<Message::HangUpAck, &BetweenMessages::OnHangUpAck>);
const MsgManager::Registrar kHungUpGet(70,
                                       &Install<HungUpGetAck, &BetweenMessages::OnHungUpGetAck>);
const MsgManager::Registrar kReleaseTask(
    76, &Install<ReleaseTaskAck, &BetweenMessages::OnReleaseTaskAck>);
const MsgManager::Registrar kBraveTaskQuery(
    77, &Install<BraveTaskQueryAck, &BetweenMessages::OnBraveTaskQueryAck>);
const MsgManager::Registrar kBraveTaskAuction(
    78, &Install<BraveTaskAuctionAck, &BetweenMessages::OnBraveTaskAuctionAck>);
const MsgManager::Registrar kBraveTaskReward(
    79, &Install<BraveTaskRewardAck, &BetweenMessages::OnBraveTaskRewardAck>);
const MsgManager::Registrar kAcceptBraveTask(
    80, &Install<AcceptBraveTaskAck, &BetweenMessages::OnAcceptBraveTaskAck>);
const MsgManager::Registrar kMercenaryQuery(
    89, &Install<MercenaryQueryAck, &BetweenMessages::OnMercenaryQueryAck>);
const MsgManager::Registrar kMercenarySet(
    90, &Install<MercenarySetAck, &BetweenMessages::OnMercenarySetAck>);
const MsgManager::Registrar kMercenaryAward(
    91, &Install<MercenaryAwardAck, &BetweenMessages::OnMercenaryAwardAck>);

// Gives nullptr after logging the tag when there is no team yet, so every caller tests the result.
TeamManager* Team(const char* tag) {
  TeamManager* team = TeamManager::Instance();
  if (!team) Debuger::LogError(std::string(tag) + ": no team state yet, the line is skipped");
  return team;
}

// May be null, at the least when no loader exists; callers then leave out the notice.
std::shared_ptr<const BraveTaskData> BraveRow(std::int32_t id) {
  LoaderManager* loader = LoaderManager::Instance();
  return loader ? loader->GetConfigData<BraveTaskData>(id) : nullptr;
}

void Notice(std::int32_t id, const std::vector<std::string>& args = {}) {
  if (IGameNotice* notice = IGameNotice::current()) notice->ShowNotcie(id, args);
}

void Open(std::string_view window, UIManager::ParamList params) {
  if (UIManager* ui = UIManager::TryGetInstance())
    ui->OpenWindowByName(window, std::move(params), false);
}

}  // namespace

BetweenMessages& BetweenMessages::Instance() { return engine::Runtime::Service<BetweenMessages>(); }

void BetweenMessages::SendHangUpList(const std::vector<std::shared_ptr<HangUpInfo>>& list) {
  // Places are kept, not packed: spots with ids 5, null, 9 are sent as 5, 0, 9, and a fourth spot
  // is ignored.
  std::int32_t ids[3] = {0, 0, 0};
  for (std::size_t i = 0; i < list.size() && i < 3; ++i)
    if (list[i]) ids[i] = list[i]->configID();
  NetworkManager::Instance().SendMsgToServer(HangUpReq(ids[0], ids[1], ids[2]));
}

void BetweenMessages::OnHangUpAck(Message::HangUpAck& msg) {
  // Copies the three ids from the wire message into the team's own HangUpAck type, which shares
  // its name.
  if (TeamManager* team = Team("sHangUp"))
    team->UpdateHangUpAck(varnos::HangUpAck{msg.config1, msg.config2, msg.config3});
}

void BetweenMessages::OnHungUpGetAck(HungUpGetAck& msg) {
  // "0" means no idle result: the stored one stays and no event fires.
  if (msg.info == "0") return;
  auto list = msg.GetAwardList();
  TeamManager* team = Team("sHungUpGet");
  if (!team) return;
  // Stored before the event, so listeners read the new result and not the previous one.
  team->msgHangUp = MsgHangUp{msg.time, std::move(list)};
  EventGenerator::FireEvent(GeneratorType::HangUpGet);
}

void BetweenMessages::OnMercenaryQueryAck(MercenaryQueryAck& msg) {
  auto list = msg.GetMsgMercenaryList();
  if (TeamManager* team = Team("sMercenaryQuery")) team->UpdateMercenary(list);
}

void BetweenMessages::OnMercenarySetAck(MercenarySetAck& msg) {
  MsgMercenary record = msg.GetMsgMercenary();
  if (TeamManager* team = Team("sMercenarySet")) team->UpdateMercenary(record);
}

void BetweenMessages::OnMercenaryAwardAck(MercenaryAwardAck& msg) {
  if (msg.info == "0") return;
  // The award text goes to the window unparsed, as a copy inside std::any.
  Open("MercenaryAwardWindow", UIManager::ParamList{std::any(msg.info)});
}

void BetweenMessages::OnBraveTaskQueryAck(BraveTaskQueryAck& msg) {
  // The type decides which record format info holds, so it has to be tested before either parser
  // runs.
  if (msg.type == 0) {
    auto list = msg.GetMsgBraveTaskList();
    if (TeamManager* team = Team("sBraveTaskQuery")) team->UpdateBraveTask(std::move(list));
    return;
  }
  auto list = msg.GetMsgMyBraveTaskList();
  if (TeamManager* team = Team("sBraveTaskQuery")) team->UpdateMyBraveTask(list);
}

void BetweenMessages::OnBraveTaskAuctionAck(BraveTaskAuctionAck& msg) {
  // Type 1 shows notice 107. Type 0 depends on the task's quality: 3 gives 108, 4 gives 109, and
  // no notice appears without a row. Other types show nothing.
  if (msg.type == 1) {
    Notice(kTakenNotice);
  } else if (msg.type == 0) {
    if (auto row = BraveRow(msg.configid)) Notice(row->quality > 3 ? kHighNotice : kLowNotice);
  }
  // Runs for every outcome type, including those without a notice.
  if (TeamManager* team = Team("sBraveTaskAuction")) team->UpdateAuction(msg.id);
}

void BetweenMessages::OnBraveTaskRewardAck(BraveTaskRewardAck& msg) {
  if (TeamManager* team = Team("sBraveTaskReward")) team->FinishBraveTask(msg.id);
}

void BetweenMessages::OnReleaseTaskAck(ReleaseTaskAck& msg) {
  // The dispatcher reuses its acknowledgement: the window gets copies of the fields.
  Open("BraveTaskReleaseSuccessWindow",
       UIManager::ParamList{std::any(msg.taskConfig), std::any(msg.releaseTime)});
}

void BetweenMessages::OnAcceptBraveTaskAck(AcceptBraveTaskAck& msg) {
  if (auto row = BraveRow(msg.configid))
    Notice(kAcceptedNotice, {LanguageManager::Instance().GetLanguage(row->nameLid)});
  // Fired even when the row is missing and the notice was left out.
  EventGenerator::FireEvent(GeneratorType::AcceptBraveTask);
}

}  // namespace varnos
