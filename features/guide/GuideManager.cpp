/*
 * Runs the guide as a state machine driven by ticks. ReSetGuide fills mListGuide for the scene and
 * starts a countdown; when that runs out, OnUpdateGuide shows the first step able to show, or
 * finishes the current one and moves its group on. mListGuide owns the groups and mCurGuide is a
 * bare pointer to one of them, so code that removes the current group also resets the pointer. The
 * finished list decides which groups may start, so it has to be up to date before ReSetGuide.
 */
#include "features/guide/GuideManager.h"

#include <algorithm>
#include <string>

#include "core/base/Debuger.h"
#include "data/GameDataManager.h"
#include "data/assets/LoaderManager.h"
#include "data/team/TeamManager.h"
#include "features/guide/GuideCombinDuanZaoClick.h"
#include "features/guide/GuideCombinLevelClick.h"
#include "features/guide/GuideCombinSelectClick.h"
#include "features/guide/GuideMobAttack.h"
#include "features/guide/GuideNormalClick.h"
#include "features/guide/GuideNpcTalk.h"
#include "features/guide/GuidePutItemClick.h"
#include "features/guide/GuideResourcesOpen.h"
#include "features/guide/GuideType.h"
#include "features/guide/GuideWalkClick.h"
#include "features/guide/UseAttackItemClick.h"
#include "net/messages/FinishGuideReq.h"
#include "net/transport/NetworkManager.h"
#include "platform/objects/Time.h"

namespace varnos {

void GuideManager::Register() {
  GameDataManager::RegisterGameData(kRegistrationOrder, kFullName,
                                    [] { return std::make_shared<GuideManager>(); });
}

GuideManager::~GuideManager() {
  // The steps go first: they drop their handlers while the managers they reach may still live.
  mCurGuide = nullptr;
  mListGuide.clear();
  // Empties each slot only while it still holds this manager, so that a newer one that has run
  // Init keeps its place.
  if (GuideManager** live = instance_.find(); live && *live == this) *live = nullptr;
  if (IGuideManager::Instance() == this) IGuideManager::SetInstance(nullptr);
}

void GuideManager::Init() {
  instance_ = this;
  IGuideManager::SetInstance(this);
}

void GuideManager::Clear() {
  // Reset before the groups go, as it points at one of them. The finished list and the countdown
  // stay as they are.
  mCurGuide = nullptr;
  mListGuide.clear();
}

void GuideManager::UpdateFinishGuide(std::optional<std::vector<std::int32_t>> list) {
  if (!list) return;
  // An empty list clears the record, unlike a missing one. Repeated ids are stored once: 3, 3, 5
  // becomes 3, 5.
  mListFinishGuide.clear();
  for (std::int32_t id : *list) AddFinishGuide(id);
}

void GuideManager::AddFinishGuide(std::int32_t id) {
  if (!HasFinishGuide(id)) mListFinishGuide.push_back(id);
}

bool GuideManager::HasFinishGuide(std::int32_t id) const {
  return std::find(mListFinishGuide.begin(), mListFinishGuide.end(), id) != mListFinishGuide.end();
}

// The pointer stays valid until its group is removed; growth of the list moves only the owning
// pointers.
GuideInfo* GuideManager::FindGuideInfo(std::int32_t id) const {
  for (const auto& info : mListGuide)
    if (info->configID() == id) return info.get();
  return nullptr;
}

void GuideManager::OnUpdate() {
  // From 2, the first tick leaves 1, the second evaluates and leaves 0, the third leaves -1, and
  // close tests resume on the fourth. The count drops before OnUpdateGuide runs, so a new
  // countdown set in there is kept.
  if (mWaitFrameCount >= 0) {
    const int before = mWaitFrameCount--;
    if (before == 1) OnUpdateGuide();
    return;
  }
  GuideInfo* current = mCurGuide;
  if (!current || !current->guide || !current->guide->hasShow()) return;
  GuideBase& step = *current->guide;
  const float cd = step.cdTime();
  // A step started at 100 with a cdTime of 5 closes on the first tick at 105 or later; 0 means no
  // time-out. It is tested before CanClose, so it also ends steps whose CanClose is always false.
  if (cd > 0 && engine::Time::realtimeSinceStartup() - step.startTime() >= cd) {
    CloseGuide(current);
  } else if (step.CanClose()) {
    CloseGuide(current);
  }
}

void GuideManager::OnUpdateGuide() {
  if (!mCurGuide) {
    for (const auto& info : mListGuide) {
      GuideBase* step = info->guide.get();
      if (!step || !step->CanShow()) continue;
      // Set before Show, so that code run by Show already finds this group through nowGuide.
      mCurGuide = info.get();
      if (step->cdTime() < 0)
        LogOnce(step->condigID(), "guide step " + std::to_string(step->condigID()) +
                                      ": a negative cdTime never closes it");
      step->Show();
      break;
    }
    return;
  }
  GuideInfo* current = mCurGuide;
  // A step not yet done stays current, and the next evaluation has to be asked for through
  // UpdateGuide.
  if (!current->guide || !current->guide->CanFinsh()) return;
  FinishStep(*current);
  if (current->isEnd()) {
    // Copied now, because the group may be gone from the list when it is reported.
    const std::int32_t id = current->configID();
    // Kept apart from the group, which goes with the list entry.
    std::unique_ptr<GuideInfo> ended;
    auto at = std::find_if(mListGuide.begin(), mListGuide.end(),
                           [current](const auto& info) { return info.get() == current; });
    if (at != mListGuide.end()) {
      ended = std::move(*at);
      mListGuide.erase(at);
    }
    // Reported before the follow-up is looked at, so a group whose nextid is its own id is already
    // finished and does not start again.
    ReportFinished(id);
    if (ended) AddFollowUp(*ended);
  } else {
    // Steps of a group have consecutive ids: startid 10 and endid 12 run 10, 11, 12. The id is
    // read before the assignment below destroys the old step.
    const std::int32_t next = current->guide->condigID() + 1;
    current->guide = NewGuide(next);
    if (!current->guide)
      LogOnce(current->configID(),
              " " + std::to_string(current->configID()) + " can not find " + std::to_string(next));
  }
  // Lets the next evaluation choose among all groups again, from the front of the list, so another
  // group may come before this one's next step.
  mCurGuide = nullptr;
  mWaitFrameCount = kWaitTicks;
}

void GuideManager::FinishStep(GuideInfo& info) {
  if (info.guide && info.guide->hasShow()) info.guide->Finish();
}

void GuideManager::ReportFinished(std::int32_t id) {
  Message::FinishGuideReq req;
  req.id = id;
  NetworkManager::Instance().SendMsgToServer(req);
  AddFinishGuide(id);
}

void GuideManager::AddFollowUp(const GuideInfo& info) {
  const std::int32_t next = info.nextGuideID();
  if (next <= 0) return;
  // A follow-up already finished or active means the groups' nextid lead round in a cycle.
  if (HasFinishGuide(next) || FindGuideInfo(next)) {
    LogOnce(next, "guide group " + std::to_string(info.configID()) + ": its follow-up " +
                      std::to_string(next) + " is already finished or active (a cycle of nextid)");
    return;
  }
  if (std::unique_ptr<GuideInfo> follow = GuideInfo::NewGuideInfo(next))
    mListGuide.push_back(std::move(follow));
}

void GuideManager::CloseGuide(GuideInfo* guide) {
  auto at = std::find_if(mListGuide.begin(), mListGuide.end(),
                         [guide](const auto& info) { return info.get() == guide; });
  if (at == mListGuide.end()) return;
  // Keeps the group alive after its entry is erased, so that its step can still be finished below.
  std::unique_ptr<GuideInfo> closed = std::move(*at);
  mListGuide.erase(at);
  if (closed.get() == mCurGuide) {
    FinishStep(*closed);
    mCurGuide = nullptr;
  }
}

void GuideManager::ReSetGuide() {
  if (mCurGuide) {
    FinishStep(*mCurGuide);
    mCurGuide = nullptr;
  }
  TeamManager* team = TeamManager::Instance();
  const std::string scene = team && team->nowSceneName ? *team->nowSceneName : std::string();
  // Runs backwards because an erase shifts only later entries, which have been visited: dropping
  // index 1 of three moves the old index 2 to 1. Groups that finish on leaving are reported
  // whatever their scene, and being finished they are not added again below but can unlock the
  // groups behind them.
  for (std::size_t i = mListGuide.size(); i-- > 0;) {
    GuideInfo& info = *mListGuide[i];
    if (info.finishLeaveScene()) {
      ReportFinished(info.configID());
    } else if (info.sceneName().empty() || info.sceneName() == scene) {
      continue;
    }
    mListGuide.erase(mListGuide.begin() + static_cast<std::ptrdiff_t>(i));
  }
  LoaderManager* loader = LoaderManager::Instance();
  auto rows = loader ? loader->GetAllConfigData<GuideGroupData>() : std::nullopt;
  if (rows) {
    for (const auto& row : *rows) {
      if (!row || HasFinishGuide(row->id)) continue;
      if (row->frontid != 0 && !HasFinishGuide(row->frontid)) {
        WaitsOnCycle(*row);
        continue;
      }
      // A group kept from before holds on to the step it has reached.
      if (FindGuideInfo(row->id)) continue;
      if (row->sceneName.empty() || row->sceneName == scene)
        mListGuide.push_back(std::make_unique<GuideInfo>(row));
    }
  }
  mWaitFrameCount = kWaitTicks;
}

bool GuideManager::WaitsOnCycle(const GuideGroupData& row) {
  LoaderManager* loader = LoaderManager::Instance();
  if (!loader) return false;
  // Each step goes to an unfinished prerequisite; more steps than rows means a loop.
  auto rows = loader->GetAllConfigData<GuideGroupData>();
  const std::size_t limit = rows ? rows->size() : 0;
  std::int32_t at = row.frontid;
  // With 5 waiting on 6 and 6 on 5, the walk from 5 goes to 6, then back to 5 and logs. The step
  // limit catches a loop that does not pass through the starting row, such as 4 to 5 to 6 to 5.
  for (std::size_t steps = 0; at != 0 && !HasFinishGuide(at); ++steps) {
    if (at == row.id || steps > limit) {
      LogOnce(row.id, "guide group " + std::to_string(row.id) +
                          " waits on itself through frontid; it never starts");
      return true;
    }
    auto front = loader->GetConfigData<GuideGroupData>(at);
    if (!front) return false;
    at = front->frontid;
  }
  return false;
}

void GuideManager::LogOnce(std::int32_t id, const std::string& message) {
  // The insert succeeds only for a new id, so later messages under the same id are dropped.
  if (mLogged.insert(id).second) Debuger::LogError(message);
}

std::unique_ptr<GuideBase> GuideManager::NewGuide(std::int32_t id) {
  LoaderManager* loader = LoaderManager::Instance();
  auto row = loader ? loader->GetConfigData<GuideData>(id) : nullptr;
  if (!row) return nullptr;
  // A kind without a case falls through to nullptr; its group then has no step and evaluations
  // skip it.
  switch (static_cast<GuideType>(row->type)) {
    case GuideType::normalClick:
      return GuideBase::Make<GuideNormalClick>(std::move(row));
    case GuideType::combinLevelClick:
      return GuideBase::Make<GuideCombinLevelClick>(std::move(row));
    case GuideType::combinSelectClick:
      return GuideBase::Make<GuideCombinSelectClick>(std::move(row));
    case GuideType::combinDuanZaoClick:
      return GuideBase::Make<GuideCombinDuanZaoClick>(std::move(row));
    case GuideType::walkClick:
      return GuideBase::Make<GuideWalkClick>(std::move(row));
    case GuideType::npcTalk:
      return GuideBase::Make<GuideNpcTalk>(std::move(row));
    case GuideType::mobAttack:
      return GuideBase::Make<GuideMobAttack>(std::move(row));
    case GuideType::resourcesOpen:
      return GuideBase::Make<GuideResourcesOpen>(std::move(row));
    case GuideType::putItemClick:
      return GuideBase::Make<GuidePutItemClick>(std::move(row));
    case GuideType::useAttackItemClick:
      return GuideBase::Make<UseAttackItemClick>(std::move(row));
  }
  return nullptr;
}

}  // namespace varnos
