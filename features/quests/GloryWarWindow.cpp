/*
 * Shows both sides' levels and counts and offers the three paid operations. Opening fills the
 * labels from the managers' current values; after that two subscriptions keep them up to date, one
 * on GloryWarManager and one on TeamManager. A click goes through Operate, which compares gold
 * with price and sends the request. Nothing is deducted here: the gold label moves when the team
 * reports a new amount. Display and purchase both take their prices from OpponentRow.
 */
#include "features/quests/GloryWarWindow.h"

#include <string>

#include "data/tables/QuestRows.h"
#include "data/team/ConfigRow.h"
#include "data/team/TeamManager.h"
#include "features/items/ItemWindowUtils.h"
#include "features/quests/GloryWarManager.h"
#include "features/quests/GloryWarMessages.h"
#include "net/messages/GloryWarReadyReq.h"
#include "platform/base/Color.h"
#include "ui/widgets/LabelWidget.h"

namespace varnos {

namespace {
using U = ItemWindowUtils;
using ChangeHandler = engine::Action<PropertyName, std::int32_t, std::int32_t>::Handler;

std::int32_t Gold() {
  const TeamManager* team = TeamManager::Instance();
  return team ? team->gloryWarGold() : 0;
}

// Null when there is no war manager or no row for the level; callers must test it before reading a
// price.
std::shared_ptr<const GloryWarData> OpponentRow() {
  const GloryWarManager* war = GloryWarManager::Instance();
  return war ? ConfigRow<GloryWarData>(war->otherLevel()) : nullptr;
}

void SetPrice(LabelWidget* label, std::int32_t price, std::int32_t gold) {
  if (!label) return;
  // Gold equal to the price is enough: a price of 50 is red at 49 and white at 50, the same test
  // Operate makes.
  label->SetColor(gold < price ? engine::Color(1, 0, 0, 1) : engine::Color(1, 1, 1, 1));
  label->SetText(std::to_string(price));
}
}  // namespace

void GloryWarWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mLabMyMobLevel", mLabMyMobLevel);
  f("mLabMyMobCount", mLabMyMobCount);
  f("mLabOtherMobLevel", mLabOtherMobLevel);
  f("mLabOtherMobCount", mLabOtherMobCount);
  f("mLabLevelGold", mLabLevelGold);
  f("mLabBuffGold", mLabBuffGold);
  f("mLabMobGold", mLabMobGold);
  f("mLabGold", mLabGold);
}

void GloryWarWindow::ReflectMethods(engine::Methods& m) {
  MyWindow::ReflectMethods(m);
  m("OnClickLevelUp", [this] { OnClickLevelUp(); });
  m("OnRadomBuff", [this] { OnRadomBuff(); });
  m("OnRadomMob", [this] { OnRadomMob(); });
}

void GloryWarWindow::OnRegisterEvent() {
  if (GloryWarManager* war = GloryWarManager::Instance())
    war->actionPropertyChange += ChangeHandler(this, &GloryWarWindow::OnGloryWarPropertyChange);
  if (TeamManager* team = TeamManager::Instance())
    team->actionPropertyChange += ChangeHandler(this, &GloryWarWindow::OnPropertyChange);
}

void GloryWarWindow::OnUnRegisterEvent() {
  // Each handler is rebuilt from the same object and method as in OnRegisterEvent, so the two
  // methods must be changed together; a subscription left behind would go on calling this window.
  if (GloryWarManager* war = GloryWarManager::Instance())
    war->actionPropertyChange -= ChangeHandler(this, &GloryWarWindow::OnGloryWarPropertyChange);
  if (TeamManager* team = TeamManager::Instance())
    team->actionPropertyChange -= ChangeHandler(this, &GloryWarWindow::OnPropertyChange);
}

void GloryWarWindow::OnOpenWindow() {
  if (const GloryWarManager* war = GloryWarManager::Instance()) {
    U::SetText(mLabMyMobLevel.get(), std::to_string(war->myLevel()));
    U::SetText(mLabMyMobCount.get(), std::to_string(war->myCount()));
    U::SetText(mLabOtherMobLevel.get(), std::to_string(war->otherLevel()));
    U::SetText(mLabOtherMobCount.get(), std::to_string(war->otherCount()));
  }
  U::SetText(mLabGold.get(), std::to_string(Gold()));
  RefreshUI();
  U::Send(Message::GloryWarReadyReq());
}

void GloryWarWindow::RefreshUI() {
  auto row = OpponentRow();
  // Without a row the price labels keep their former text and colour.
  if (!row) return;
  const std::int32_t gold = Gold();
  SetPrice(mLabLevelGold.get(), row->levelGold, gold);
  SetPrice(mLabBuffGold.get(), row->buffGold, gold);
  SetPrice(mLabMobGold.get(), row->mobGold, gold);
}

void GloryWarWindow::OnGloryWarPropertyChange(PropertyName name, std::int32_t, std::int32_t value) {
  const std::string text = std::to_string(value);
  switch (name) {
    case PropertyName::GloryWarMyLevel:
      U::SetText(mLabMyMobLevel.get(), text);
      break;
    case PropertyName::GloryWarMyCount:
      U::SetText(mLabMyMobCount.get(), text);
      break;
    case PropertyName::GloryWarOtherbLevel:
      U::SetText(mLabOtherMobLevel.get(), text);
      // The prices are the opponent's level's: those shown must be those charged.
      RefreshUI();
      break;
    case PropertyName::GloryWarOtherCount:
      U::SetText(mLabOtherMobCount.get(), text);
      break;
    default:
      break;
  }
}

void GloryWarWindow::OnPropertyChange(PropertyName name, std::int32_t, std::int32_t value) {
  // The same action may report other team properties, which do not concern this panel. For gold,
  // RefreshUI reads the amount again from TeamManager instead of taking value, so the colours
  // depend on the team storing it before reporting the change.
  if (name != PropertyName::glory_war_gold) return;
  U::SetText(mLabGold.get(), std::to_string(value));
  RefreshUI();
}

void GloryWarWindow::Operate(GloryWarOpType op) {
  auto row = OpponentRow();
  if (!row) return;
  // The last branch takes any operation that is neither levelUp nor randomBuff, so a new one would
  // be priced as randomMob until it gets its own branch.
  const std::int32_t price = op == GloryWarOpType::levelUp      ? row->levelGold
                             : op == GloryWarOpType::randomBuff ? row->buffGold
                                                                : row->mobGold;
  if (Gold() < price) {
    U::Notice(kNoticeNoGold);
    return;
  }
  GloryWarMessages::SendGloryWarOpTypeReq(op);
}

}  // namespace varnos
