#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "data/save/IGameData.h"
#include "features/guide/GuideBase.h"
#include "features/guide/GuideInfo.h"
#include "platform/objects/PerRuntime.h"
#include "ui/window/IGuideManager.h"

namespace varnos {

// The driver of the tutorial guide: the groups the server has recorded as finished, the groups
// active in the current scene, the one whose step is shown, and the tick that shows, finishes
// and closes steps. A finished group is reported with "cFinishGuide" and starts its follow-up
// group. One of the per-connection managers; the window manager and the map reach it through
// IGuideManager. Main thread only.
//
// Where the evaluation finds several groups that can show, only the first is shown: the others
// wait for the next evaluation. A map start finishes the step shown before it forgets it, so
// that the step drops its handlers before it can be shown again.
class GuideManager : public IGameData, public IGuideManager {
 public:
  static constexpr const char* kFullName = "GuideManager";
  static constexpr int kRegistrationOrder = 11;
  // Guide ticks between UpdateGuide and the evaluation.
  static constexpr int kWaitTicks = 2;

  static GuideManager* Instance() {
    GuideManager* const* found = instance_.find();
    return found ? *found : nullptr;
  }
  // Joins the per-connection managers of the current runtime.
  static void Register();

  ~GuideManager() override;
  // Makes this manager the instance and the current runtime's guide.
  void Init() override;
  // Forgets the active groups only.
  void Clear() override;

  // The finished groups from the user record; nothing keeps the old list.
  void UpdateFinishGuide(std::optional<std::vector<std::int32_t>> list);
  void AddFinishGuide(std::int32_t id);
  bool HasFinishGuide(std::int32_t id) const;
  GuideInfo* FindGuideInfo(std::int32_t id) const;

  bool ShowOperationGuidance() const override { return mListFinishGuide.empty(); }
  // The steps are evaluated kWaitTicks ticks from now.
  void UpdateGuide() override { mWaitFrameCount = kWaitTicks; }
  // The guide tick (every fourth frame): the pending evaluation, else the shown step's close
  // tests (its time-out in real time, then CanClose).
  void OnUpdate();
  // The active groups for the scene just entered.
  void ReSetGuide() override;
  // Drops an active group without reporting it; it comes back at the next map start.
  void CloseGuide(GuideInfo* guide);
  void AddGuide(std::int32_t /*id*/) {}

  GuideInfo* nowGuide() const { return mCurGuide; }
  const std::vector<std::int32_t>& finishGuides() const { return mListFinishGuide; }
  const std::vector<std::unique_ptr<GuideInfo>>& activeGuides() const { return mListGuide; }
  int waitFrameCount() const { return mWaitFrameCount; }

  // The step of a step row, by its kind; nullptr without the row or for an unknown kind.
  static std::unique_ptr<GuideBase> NewGuide(std::int32_t id);

 private:
  void OnUpdateGuide();
  void FinishStep(GuideInfo& info);
  void ReportFinished(std::int32_t id);
  void AddFollowUp(const GuideInfo& info);
  // Whether the row's prerequisites lead back to it (logged once per group).
  bool WaitsOnCycle(const GuideGroupData& row);
  void LogOnce(std::int32_t id, const std::string& message);

  static inline engine::PerRuntime<GuideManager*> instance_;

  std::vector<std::int32_t> mListFinishGuide;
  std::vector<std::unique_ptr<GuideInfo>> mListGuide;
  GuideInfo* mCurGuide = nullptr;
  int mWaitFrameCount = -1;
  std::set<std::int32_t> mLogged;
};

}  // namespace varnos
