#pragma once

#include <cstdint>

#include "core/MoveDirection.h"
#include "features/guide/GuideBase.h"
#include "platform/base/Ref.h"

namespace varnos {

class GuideWindow;
class MainWindow;
class Player;
class TeamManager;

// A step that leads the hero across the map with the main screen's move buttons and then points
// at a final control. It shows the overlay while shown; the hero's cell and facing changes
// re-point it one frame later (delayed refresh).
class GuideMapStep : public GuideBase {
 public:
  static constexpr const char* kMoveButton = "op/btn";
  static constexpr const char* kOperateButton = "bottomright/op";
  static constexpr const char* kAttackButton = "bottomright/attack";

  using GuideBase::GuideBase;
  ~GuideMapStep() override;

  bool CanFinsh() override { return mHasArrive; }
  bool hasArrive() const { return mHasArrive; }

 protected:
  static MainWindow* Main();
  static Player* Hero();
  // The cell one step ahead of the hero along its facing is (x, y).
  static bool Faces(const Player& hero, int x, int y);
  // The main window's child at the path when it exists and is active.
  static engine::Transform* ActiveControl(const char* path);
  // The move button of that direction; missing, it is logged and there is no target.
  engine::Transform* MoveButton(MoveDirection dir);
  // The move button towards the next cell of the hero's path to (x, y) (the target cell may be
  // one the hero cannot walk on); nullptr without a path or when the hero stands there.
  engine::Transform* PathTarget(int x, int y);

  void OpenOverlay();
  void CloseOverlay();
  // Re-points the kept overlay one frame from now, if it still exists then.
  void DelayedRefresh();
  // The hero's cell and facing changes, while shown.
  void AddTeamHandlers();
  void RemoveTeamHandlers();
  virtual void OnPlayerCordinateChange(std::int32_t /*x*/, std::int32_t /*y*/) { DelayedRefresh(); }
  // The goal is reached: the manager finishes the step two ticks later.
  void SetArrive();

  bool mHasArrive = false;
  engine::Ref<GuideWindow> mGuideWindow;

 private:
  void OnCoordinate(std::int32_t x, std::int32_t y) { OnPlayerCordinateChange(x, y); }
  void OnMoveDirectionChange(MoveDirection, MoveDirection) { DelayedRefresh(); }

  TeamManager* mTeam = nullptr;
};

}  // namespace varnos
