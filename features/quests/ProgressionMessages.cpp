/*
 * Connects the progression messages to the managers that hold their state. Registrar constants tie
 * each acknowledgement type to its handler, which unpacks the message and passes the result to the
 * team, achievement, handbook or technology manager. The senders only put a request on the
 * network; its effect shows when an acknowledgement reaches a handler. In several list messages
 * the text "0" stands for an empty list and must be caught before parsing, or it would be read as
 * the id 0.
 */
#include "features/quests/ProgressionMessages.h"

#include <optional>
#include <string>
#include <vector>

#include "core/base/Debuger.h"
#include "core/text/SharesUtil.h"
#include "data/HandbookManager.h"
#include "data/team/TeamManager.h"
#include "features/quests/AchievementManager.h"
#include "features/quests/TechnologyManager.h"
#include "net/messages/AchievementAwardAck.h"
#include "net/messages/AchievementAwardReq.h"
#include "net/messages/AchievementFinishAck.h"
#include "net/messages/AchievementQueryReq.h"
#include "net/messages/BuyScienceAck.h"
#include "net/messages/ChallengeAck.h"
#include "net/messages/ChallengeAwardReq.h"
#include "net/messages/HandbookAck.h"
#include "net/messages/LoadAchievementAck.h"
#include "net/messages/LoadChallengeAck.h"
#include "net/messages/LoadHandbookAck.h"
#include "net/messages/LoadTechTreeAck.h"
#include "net/messages/LoadTitleAck.h"
#include "net/messages/QueryHandbookReq.h"
#include "net/messages/ScienceAck.h"
#include "net/messages/ScienceBuyReq.h"
#include "net/messages/ScienceReq.h"
#include "net/messages/TechTreeAck.h"
#include "net/messages/TechTreeReq.h"
#include "net/messages/TitleAck.h"
#include "net/messages/TitleUseReq.h"
#include "net/transport/MsgManager.h"
#include "net/transport/MsgMgr.h"
#include "net/transport/NetworkManager.h"
#include "ui/notice/GameNotice.h"

namespace varnos {
namespace {

using namespace Message;

// The handler is a template argument, not a function argument, so each Install is a plain function
// without parameters whose address a Registrar can take.
template <class A, void (*handler)(A&)>
void Install() {
  MsgMgr::Instance().RegisterMsgHandler<A>(handler);
}

// Each handler in its place of the protocol's registration order.
const MsgManager::Registrar kLoadChallenge(
    8, &Install<LoadChallengeAck, &ProgressionMessages::OnLoadChallengeAck>);
// These constants are not used by name again; constructing them is their whole purpose. A new
// acknowledgement needs its own constant here besides its handler.
const MsgManager::Registrar kChallenge(
    9, &Install<ChallengeAck, &ProgressionMessages::OnChallengeAck>);
const MsgManager::Registrar kLoadAchievement(
    39, &Install<LoadAchievementAck, &ProgressionMessages::OnLoadAchievementAck>);
const MsgManager::Registrar kAchievementAward(
    40, &Install<AchievementAwardAck, &ProgressionMessages::OnAchievementAwardAck>);
const MsgManager::Registrar kAchievementFinish(
    41, &Install<AchievementFinishAck, &ProgressionMessages::OnAchievementFinishAck>);
const MsgManager::Registrar kLoadHandbook(
    52, &Install<LoadHandbookAck, &ProgressionMessages::OnLoadHandbookAck>);
const MsgManager::Registrar kHandbook(53,
                                      &Install<HandbookAck, &ProgressionMessages::OnHandbookAck>);
const MsgManager::Registrar kLoadTitle(
    55, &Install<LoadTitleAck, &ProgressionMessages::OnLoadTitleAck>);
const MsgManager::Registrar kTitle(56, &Install<TitleAck, &ProgressionMessages::OnTitleAck>);
const MsgManager::Registrar kScience(71, &Install<ScienceAck, &ProgressionMessages::OnScienceAck>);
const MsgManager::Registrar kBuyScience(
    72, &Install<BuyScienceAck, &ProgressionMessages::OnBuyScienceAck>);
const MsgManager::Registrar kTechTree(95,
                                      &Install<TechTreeAck, &ProgressionMessages::OnTechTreeAck>);
const MsgManager::Registrar kLoadTechTree(
    96, &Install<LoadTechTreeAck, &ProgressionMessages::OnLoadTechTreeAck>);

// Looks the manager up at each message, because a message can arrive before it exists. The tag
// names the message in the log; callers must test the result for null.
template <class T>
T* Manager(const char* tag) {
  T* manager = T::Instance();
  if (!manager) Debuger::LogError(std::string(tag) + ": its manager does not exist yet; skipped");
  return manager;
}

template <class Request>
void Send(const Request& request) {
  NetworkManager::Instance().SendMsgToServer(request);
}

}  // namespace

void ProgressionMessages::SendAchievementQuery(std::int32_t mainType) {
  Send(AchievementQueryReq(mainType));
}
void ProgressionMessages::SendAchievementAward(std::int32_t configid) {
  Send(AchievementAwardReq(configid));
}
void ProgressionMessages::SendChallengeAward(std::int32_t id) { Send(ChallengeAwardReq(id)); }
void ProgressionMessages::SendTechTree(std::int32_t configid) { Send(TechTreeReq(configid)); }
void ProgressionMessages::SendScience() { Send(ScienceReq()); }
void ProgressionMessages::SendBuyScience(std::int32_t configid) { Send(ScienceBuyReq(configid)); }
void ProgressionMessages::SendQueryHandbook() { Send(QueryHandbookReq()); }
void ProgressionMessages::SendTitleUse(std::int32_t configid, bool takeOff) {
  // The flag goes out as a number, 1 to take off and 0 to wear; the configid is sent in both
  // cases.
  Send(TitleUseReq(configid, takeOff ? 1 : 0));
}

void ProgressionMessages::OnLoadChallengeAck(LoadChallengeAck& msg) {
  std::vector<MsgChallenge> list = msg.GetChallengeList();
  TeamManager* team = Manager<TeamManager>("sLoadChallenge");
  if (!team) return;
  // Entries are passed on one by one through the same UpdateChallenge that a single ChallengeAck
  // uses.
  for (const MsgChallenge& challenge : list) team->UpdateChallenge(challenge);
}

void ProgressionMessages::OnChallengeAck(ChallengeAck& msg) {
  std::optional<MsgChallenge> challenge = MsgChallenge::Parse(msg.info);
  // A malformed entry is logged and dropped before the team is looked up, so the stored challenge
  // stays as it was.
  if (!challenge) {
    Debuger::LogError("sChallenge: the challenge entry is malformed; skipped");
    return;
  }
  if (TeamManager* team = Manager<TeamManager>("sChallenge")) team->UpdateChallenge(*challenge);
}

void ProgressionMessages::OnLoadAchievementAck(LoadAchievementAck& msg) {
  std::vector<MsgAchievement> list = msg.GetMsgAchievementList();
  // Unlike the challenges, the whole list goes over in a single call.
  if (auto* manager = Manager<AchievementManager>("sLoadAchievement"))
    manager->UpDataAchievementInfo(list);
}

void ProgressionMessages::OnAchievementAwardAck(AchievementAwardAck& msg) {
  if (auto* manager = Manager<AchievementManager>("sAchievementAward")) manager->OnAward(msg.id);
}

void ProgressionMessages::OnAchievementFinishAck(AchievementFinishAck& msg) {
  // Only queues a pop-up with the achievement's id; no manager is needed, so this works before
  // they exist.
  GameNotice::ShowPopShowWnd(PopShowType::achievement, msg.id);
}

void ProgressionMessages::OnLoadHandbookAck(LoadHandbookAck& msg) {
  std::optional<std::vector<std::int32_t>> list;
  // "0" leaves the optional without a value, while "3,7" gives the ids 3 and 7. The manager is
  // called either way, so it can tell an answer without entries from no answer at all.
  if (msg.info != "0") list = SharesUtil::GetIntListByComma(msg.info);
  if (auto* handbook = Manager<HandbookManager>("sLoadHandbook")) handbook->LoadHandBook(list);
}

void ProgressionMessages::OnHandbookAck(HandbookAck& msg) {
  if (auto* handbook = Manager<HandbookManager>("sHandbook")) handbook->OpenHandBook(msg.id);
}

void ProgressionMessages::OnLoadTitleAck(LoadTitleAck& msg) {
  // With no titles there is nothing to add, so the handler returns before the team lookup and logs
  // nothing even if the team is missing.
  if (msg.info == "0") return;
  TeamManager* team = Manager<TeamManager>("sLoadTitle");
  if (!team) return;
  // Titles from the full list are added with true, a single one from OnTitleAck with false; keep
  // the two apart.
  for (std::int32_t id : SharesUtil::GetIntListByComma(msg.info)) team->AddTitle(id, true);
}

void ProgressionMessages::OnTitleAck(TitleAck& msg) {
  if (TeamManager* team = Manager<TeamManager>("sTitle")) team->AddTitle(msg.configid, false);
}

void ProgressionMessages::OnScienceAck(ScienceAck& msg) {
  // "0" is the empty list here too: it names no entry 0.
  std::vector<std::int32_t> ids;
  // Unlike the title list, an empty science list is still handed to the team, as an empty vector,
  // so the update also happens when there are no ids.
  if (msg.info != "0") ids = SharesUtil::GetIntListByComma(msg.info);
  if (TeamManager* team = Manager<TeamManager>("sScience")) team->OnUpdateScience(ids);
}

void ProgressionMessages::OnBuyScienceAck(BuyScienceAck& msg) {
  if (TeamManager* team = Manager<TeamManager>("sBuyScience")) team->OnBuyScienceSuccess(msg.idx);
}

void ProgressionMessages::OnTechTreeAck(TechTreeAck& msg) {
  if (auto* technology = Manager<TechnologyManager>("sTechTree"))
    technology->OnTechnologyUpgradeStausChange(msg.configid, msg.level);
}

void ProgressionMessages::OnLoadTechTreeAck(LoadTechTreeAck& msg) {
  // An empty tree ends here and the manager is not told. Any other text is passed on unparsed,
  // since the technology manager reads its format itself.
  if (msg.info == "0") return;
  if (auto* technology = Manager<TechnologyManager>("sLoadTechTree"))
    technology->OnLoadTechnologyUpgradeStatus(msg.info);
}

}  // namespace varnos
