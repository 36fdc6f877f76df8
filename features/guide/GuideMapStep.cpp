/*
 * Gives map steps their shared tools: finding main-screen controls, choosing a move button, and
 * keeping the overlay in line with the hero. While handlers are attached, each change of cell or
 * facing schedules a refresh. SetArrive ends the step by raising mHasArrive and asking the manager
 * for an evaluation.
 */
#include "features/guide/GuideMapStep.h"

#include <string>

#include "actors/Player.h"
#include "combat/MainWindow.h"
#include "core/Utils.h"
#include "core/timers/TimerManager.h"
#include "data/team/GameUtils.h"
#include "data/team/TeamManager.h"
#include "features/guide/GuideManager.h"
#include "features/guide/GuideWindow.h"
#include "platform/objects/GameObject.h"
#include "ui/window/UIManager.h"
#include "world/manager/TileMapManager.h"

namespace varnos {

// Covers a step destroyed without OnFinish, whose handlers would otherwise point at a dead object.
GuideMapStep::~GuideMapStep() { RemoveTeamHandlers(); }

MainWindow* GuideMapStep::Main() {
  UIManager* ui = UIManager::TryGetInstance();
  return ui ? ui->FindWindow<MainWindow>() : nullptr;
}

Player* GuideMapStep::Hero() { return Player::Instance(); }

bool GuideMapStep::Faces(const Player& hero, int x, int y) {
  int fx = 0;
  int fy = 0;
  Utils::GetNextPoint(hero.moveDir(), hero.xPos(), hero.yPos(), 1, fx, fy);
  return fx == x && fy == y;
}

engine::Transform* GuideMapStep::ActiveControl(const char* path) {
  MainWindow* main = Main();
  engine::Transform* control = main ? GameUtils::FindChildTrans(main->transform(), path) : nullptr;
  return control && control->gameObject()->activeInHierarchy() ? control : nullptr;
}

engine::Transform* GuideMapStep::MoveButton(MoveDirection dir) {
  MainWindow* main = Main();
  if (!main) return nullptr;
  // The direction's number completes the name, so value 2 gives op/btn2.
  const std::string path = kMoveButton + std::to_string(static_cast<int>(dir));
  engine::Transform* button = GameUtils::FindChildTrans(main->transform(), path);
  if (!button) LogMissingTarget(mGuideData->wndName, mGuideData->uiPath);
  return button;
}

engine::Transform* GuideMapStep::PathTarget(int x, int y) {
  Player* hero = Hero();
  const TileMapManager* map = TileMapManager::current();
  if (!hero || !map) return nullptr;
  auto path = map->StartPath(hero, x, y, true);
  // Entry 0 is the hero's own cell and entry 1 the next. For a hero at (3,4) and a path (3,4),
  // (4,4), the button is the one towards (4,4).
  if (!path || path->size() < 2) return nullptr;
  const XyNode& next = (*path)[1];
  return MoveButton(GameUtils::GetMoveDir(hero->xPos(), hero->yPos(), next.x, next.y));
}

void GuideMapStep::OpenOverlay() {
  UIManager* ui = UIManager::Instance();
  mGuideWindow = engine::Ref<GuideWindow>(ui ? ui->OpenWindow<GuideWindow>() : nullptr);
  if (GuideWindow* window = mGuideWindow.get()) window->OnRefreshGuide();
}

void GuideMapStep::CloseOverlay() {
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow<GuideWindow>();
}

void GuideMapStep::DelayedRefresh() {
  // The timer holds its own copy of the window reference and not this step, which may be gone when
  // it fires.
  TimerManager::StartFramer(1, TimeMode::Once, [window = mGuideWindow] {
    if (GuideWindow* w = window.get()) w->OnRefreshGuide();
  });
}

void GuideMapStep::AddTeamHandlers() {
  // Detaching first keeps a repeated call from attaching the handlers twice.
  RemoveTeamHandlers();
  mTeam = TeamManager::Instance();
  if (!mTeam) return;
  mTeam->actionCoordinateChange += {this, &GuideMapStep::OnCoordinate};
  mTeam->actionMoveDirectionChange += {this, &GuideMapStep::OnMoveDirectionChange};
}

void GuideMapStep::RemoveTeamHandlers() {
  // Compares the pointers before using mTeam, since the manager it was attached to may have been
  // destroyed or replaced.
  if (mTeam && mTeam == TeamManager::Instance()) {
    mTeam->actionCoordinateChange -= {this, &GuideMapStep::OnCoordinate};
    mTeam->actionMoveDirectionChange -= {this, &GuideMapStep::OnMoveDirectionChange};
  }
  mTeam = nullptr;
}

void GuideMapStep::SetArrive() {
  // Set before the request, as the evaluation reads it through CanFinsh. A further call restarts
  // the countdown.
  mHasArrive = true;
  if (GuideManager* manager = GuideManager::Instance()) manager->UpdateGuide();
}

}  // namespace varnos
