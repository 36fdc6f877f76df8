/*
 * Holds the state of a glory war and turns server orders into effects on the player's map. Levels
 * and counts live in the attribute store, whose change notices are passed on through
 * actionPropertyChange. An order runs at once while the hero may act; otherwise it waits in
 * mListInstruct until OnDoneInstruct() is called without arguments, which a later order also does
 * when it finds the hero free. Init must run before Instance() can find the manager.
 */
#include "features/quests/GloryWarManager.h"

#include "actors/Player.h"
#include "core/text/LanguageManager.h"
#include "data/GameDataManager.h"
#include "data/assets/LoaderManager.h"
#include "data/tables/QuestRows.h"
#include "data/team/ConfigRow.h"
#include "data/team/TeamManager.h"
#include "platform/base/Log.h"
#include "ui/window/UIManager.h"
#include "world/manager/IMapRound.h"
#include "world/manager/TileMapManager.h"

namespace varnos {

void GloryWarManager::Register() {
  GameDataManager::RegisterGameData(kRegistrationOrder, kFullName,
                                    [] { return std::make_shared<GloryWarManager>(); });
}

GloryWarManager::~GloryWarManager() {
  // An older manager may be destroyed after a newer one has run Init; clearing only its own
  // pointer keeps the newer one reachable.
  if (GloryWarManager** live = instance_.find(); live && *live == this) *live = nullptr;
}

void GloryWarManager::Init() {
  instance_ = this;
  // A second Init must not add the handler again, or one change would be passed on twice.
  if (!mSubscribed) {
    mAttributeEvent.actionAttributeChange +=
        decltype(mAttributeEvent.actionAttributeChange)::Handler(
            this, &GloryWarManager::OnTeamPropertyChange);
    mSubscribed = true;
  }
}

void GloryWarManager::Clear() {
  mAttributeEvent.Clear();
  mListInstruct.clear();
  mOtherId.reset();
}

void GloryWarManager::StartWar() {
  set_myLevel(1);
  set_myCount(0);
  set_otherLevel(1);
  set_otherCount(0);
  mListInstruct.clear();
  // Forgetting the last opponent lets the first foreign id of the new war take that side; a kept
  // id would make OnGloryWarInfo reject the new opponent.
  mOtherId.reset();
}

void GloryWarManager::OnGloryWarInfo(std::int64_t id, std::int32_t level, std::int32_t count) {
  const TeamManager* team = TeamManager::Instance();
  if (team && id == team->id) {
    set_myCount(count);
    set_myLevel(level);
    return;
  }
  if (mOtherId && *mOtherId != id) {
    engine::Log::Error("sGloryWarInfo: player " + std::to_string(id) +
                       " is neither side of the glory war; ignored");
    return;
  }
  mOtherId = id;
  set_otherCount(count);
  set_otherLevel(level);
}

void GloryWarManager::OnGloryWarMob(std::int32_t count) {
  if (count < 0) {
    engine::Log::Error("sGloryWarAddMob: a negative count (" + std::to_string(count) +
                       ") adds no monsters");
    return;
  }
  // The row is read when the message arrives, so a level gained while the order waits does not
  // change its monster. At level 3 with count 2, the order holds the mob of row 3 and the number
  // 2.
  auto row = ConfigRow<GloryWarData>(myLevel());
  if (!row) {
    engine::Log::Error("sGloryWarAddMob: no glory-war row for level " + std::to_string(myLevel()));
    return;
  }
  OnGloryWarInstruct(GloryWarInstructType::createMob, row->mob, count);
}

void GloryWarManager::OnGloryWarInstruct(GloryWarInstructType op, std::int32_t param,
                                         std::int32_t count) {
  GloryWarInstruct order{op, param, count};
  if (!Player::Instance() || !IMapRound::PlayerOperation()) {
    mListInstruct.push_back(order);
    return;
  }
  OnDoneInstruct();
  OnDoneInstruct(order.type, order.param, order.count);
}

void GloryWarManager::OnDoneInstruct(GloryWarInstructType op, std::int32_t param,
                                     std::int32_t count) {
  switch (op) {
    case GloryWarInstructType::createBuff:
      if (Player* hero = Player::Instance()) hero->AddBuff(nullptr, param);
      break;
    case GloryWarInstructType::createMob:
      if (TileMapManager* map = TileMapManager::current()) map->CreateRondomMob(param, count);
      break;
  }
}

void GloryWarManager::OnDoneInstruct() {
  // Without a hero the orders keep waiting: they are the war's, not the round's.
  if (!Player::Instance() || mListInstruct.empty()) return;
  // Swapping empties the member before the first order runs, so an order queued meanwhile lands in
  // the fresh list and does not disturb this loop.
  std::vector<GloryWarInstruct> orders;
  orders.swap(mListInstruct);
  for (const GloryWarInstruct& order : orders) OnDoneInstruct(order.type, order.param, order.count);
}

std::int32_t GloryWarManager::GetCostGold(GloryWarOpType op) const {
  auto row = ConfigRow<GloryWarData>(otherLevel());
  if (!row) return 0;
  switch (op) {
    case GloryWarOpType::levelUp:
      return row->levelGold;
    case GloryWarOpType::randomBuff:
      return row->buffGold;
    case GloryWarOpType::randomMob:
      return row->mobGold;
  }
  return 0;
}

std::string GloryWarManager::GetRankName(std::int32_t point) {
  LoaderManager* loader = LoaderManager::Instance();
  auto rows = loader ? loader->GetAllConfigData<GloryWarPointData>() : std::nullopt;
  // Walking backwards finds the highest rank only if the table rises by points. With ranks at 0,
  // 100 and 300, a total of 150 fails 300 and stops at 100. Empty rows are skipped.
  if (rows)
    for (auto it = rows->rbegin(); it != rows->rend(); ++it)
      if (*it && (*it)->point <= point)
        return LanguageManager::Instance().GetLanguage((*it)->nameLid);
  return "??";
}

void GloryWarManager::OnGloryWarResult(GloryWarResult result) {
  // Orders still waiting belong to the finished war and must not act on the map afterwards.
  mListInstruct.clear();
  if (UIManager* ui = UIManager::Instance())
    ui->OpenWindowByName(result == GloryWarResult::win ? kWinWindow : kFailWindow, std::nullopt,
                         false);
  actionGloryWarResult(result);
}

}  // namespace varnos
