/*
 * Draws the formation slots and the partner list from TeamManager, and turns clicks into notices,
 * confirmations or formation requests. RefreshUI does the full redraw: it settles the selection in
 * mPartnerInfo, fills slots and cells, then calls RefreshCur for the parts that depend on the
 * selection alone. Clicks that select a partner go through Select and need only RefreshCur.
 * OnClickFire sends a request and leaves the display as it is; the redraw comes later through the
 * property handlers, which work only between OnRegisterEvent and OnUnRegisterEvent.
 */
#include "features/partners/FormationWindow.h"

#include <algorithm>
#include <string>

#include "core/base/Debuger.h"
#include "data/assets/LoaderManager.h"
#include "data/tables/GameParamData.h"
#include "data/team/GameUtils.h"
#include "data/team/IGameNotice.h"
#include "data/team/IntWrap.h"
#include "data/team/PartnerInfo.h"
#include "data/team/TeamManager.h"
#include "features/items/ItemWindowUtils.h"
#include "net/messages/PartnerMessages.h"
#include "platform/objects/GameObject.h"
#include "ui/window/UIManager.h"

namespace varnos {

namespace {

// Compared with partnerID(), not with the record's own id, which is what the formation requests
// carry.
constexpr std::int32_t kMainCharacter = 1;

// The product is taken in 64 bits so that it cannot overflow before WrapToInt32 narrows it: 500
// per level at level 12 gives 6000. Without the parameter table the cost is 0.
std::int32_t HireCost(const PartnerInfo& partner) {
  const std::int32_t perLevel =
      GameParamData::Instance ? GameParamData::Instance->hirePartnerCost : 0;
  return WrapToInt32(std::int64_t{perLevel} * partner.level());
}

// With no current notice the call does nothing and `confirm` does not run, so callers cannot count
// on an answer.
void Confirm(std::int32_t id, std::function<void()> confirm, std::vector<std::string> args = {}) {
  if (IGameNotice* notice = IGameNotice::current())
    notice->ShowConfrimWindow(id, std::move(confirm), nullptr, args);
}

}  // namespace

void FormationWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mScrollPartner", mScrollPartner);
  f("mGirdPartner", mGirdPartner);
  f("mListFormationUI", mListFormationUI);
  f("mBtnFire", mBtnFire);
  f("mLabFireName", mLabFireName);
  f("mTrFire", mTrFire);
  f("mLabFireCost", mLabFireCost);
}

void FormationWindow::ReflectMethods(engine::Methods& m) {
  MyWindow::ReflectMethods(m);
  m("OnClickFire", [this] { OnClickFire(); });
  m("OnClickClose", [this] { OnClickClose(); });
}

// Slots exist from the start and get their click action here, once; list cells get theirs in
// RefreshUI when they are created.
void FormationWindow::OnInitWindow() {
  for (const auto& slot : mListFormationUI)
    if (FormationPathUI* s = slot.get())
      s->actionClickPartner = [this](std::int32_t i, const std::shared_ptr<PartnerInfo>& p) {
        OnClickTeamPartner(i, p);
      };
  // The grid lays its cells out again on its own (at its start): the selected one rises again.
  if (engine::WidgetGrid* grid = mGirdPartner.get())
    grid->onReposition = [this] {
      for (std::size_t i = 0; i < mListPartnerUI.size(); ++i)
        if (FormationPartnerUI* cell = Cell(i)) cell->RefreshSelect();
    };
}

void FormationWindow::OnRegisterEvent() {
  if (TeamManager* team = TeamManager::Instance()) {
    team->actionPartnerPropertyChange += {this, &FormationWindow::OnPartnerPropertyChange};
    team->actionPropertyChange += {this, &FormationWindow::OnTeamPropertyChange};
  }
}

// Mirrors OnRegisterEvent: a handler added there has to be removed here with the same object and
// method.
void FormationWindow::OnUnRegisterEvent() {
  if (TeamManager* team = TeamManager::Instance()) {
    team->actionPartnerPropertyChange -= {this, &FormationWindow::OnPartnerPropertyChange};
    team->actionPropertyChange -= {this, &FormationWindow::OnTeamPropertyChange};
  }
  for (const auto& slot : mListFormationUI)
    if (FormationPathUI* s = slot.get()) s->Recycle();
}

// Which partner changed does not matter, as RefreshUI reads the whole state again.
void FormationWindow::OnPartnerPropertyChange(PartnerInfo*, PropertyName name) {
  if (name == PropertyName::formation) RefreshUI();
}

void FormationWindow::OnTeamPropertyChange(PropertyName name, std::int32_t, std::int32_t) {
  if (name == PropertyName::formation_count) RefreshUI();
}

// Null stands both for an index past the end and for a reference that no longer resolves, so
// callers need one check.
FormationPartnerUI* FormationWindow::Cell(std::size_t i) {
  return i < mListPartnerUI.size() ? mListPartnerUI[i].get() : nullptr;
}

void FormationWindow::RefreshUI() {
  TeamManager* team = TeamManager::Instance();
  std::vector<std::shared_ptr<PartnerInfo>> partners;
  if (team) partners = team->GetPartnerInfoList(PartnerSelectType::all);
  // `partners` is a local list, so neither this removal nor the null padding below touches the
  // team's data.
  std::erase_if(partners, [](const auto& p) { return p->partnerID() == kMainCharacter; });
  // A selection from before a reload is the same partner under its new record, if it is still
  // there.
  if (mPartnerInfo && std::find(partners.begin(), partners.end(), mPartnerInfo) == partners.end()) {
    auto same = std::find_if(partners.begin(), partners.end(),
                             [this](const auto& p) { return p->id == mPartnerInfo->id; });
    mPartnerInfo = same == partners.end() ? nullptr : *same;
  }
  // Falls back to the first listed partner; the selection stays null only when the list is empty.
  if (!mPartnerInfo && !partners.empty()) mPartnerInfo = partners.front();

  std::vector<std::shared_ptr<PartnerInfo>> none;
  // Bound by reference, so the sort below reorders the very list that GetFormationPartner returns.
  std::vector<std::shared_ptr<PartnerInfo>>& formation =
      team ? team->GetFormationPartner(false) : none;
  if (formation.empty()) Debuger::LogWarning("FormationWindow: the formation holds no partner");
  // Ascending partnerID gives the slot order: ids 7, 1, 4 stand as 1, 4, 7. OnClickTeamPartner
  // relies on this for slot 0.
  std::stable_sort(formation.begin(), formation.end(),
                   [](const auto& a, const auto& b) { return a->partnerID() < b->partnerID(); });
  // Slots beyond the formation's size get null, which marks them as empty.
  for (std::size_t i = 0; i < mListFormationUI.size(); ++i)
    if (FormationPathUI* slot = mListFormationUI[i].get())
      slot->SetPartner(static_cast<std::int32_t>(i), i < formation.size() ? formation[i] : nullptr);

  while (partners.size() < static_cast<std::size_t>(kMinCells)) partners.push_back(nullptr);
  // The list now has at least kMinCells entries: 4 partners give 4 filled and 2 empty cells, 8
  // partners give 8 cells.
  for (std::size_t i = 0; i < partners.size(); ++i) {
    FormationPartnerUI* cell = Cell(i);
    // Cells are made on demand and kept for later redraws. If one cannot be made, the loop stops
    // and the remaining partners get no cell in this pass.
    if (!cell) {
      engine::WidgetGrid* grid = mGirdPartner.get();
      cell = grid ? GameUtils::GetNewUI<FormationPartnerUI>(grid->transform(),
                                                            FormationPartnerUI::kTemplate)
                  : nullptr;
      if (!cell) break;
      cell->actionClickPartner = [this](const std::shared_ptr<PartnerInfo>& p) {
        OnClickPartner(p);
      };
      // The check on `p` keeps empty cells from counting as selected when mPartnerInfo is null
      // too.
      cell->isSelect = [this](const PartnerInfo* p) { return p && p == mPartnerInfo.get(); };
      cell->actionDrag = [this](const engine::Vector2& delta) { ScrollPartners(delta.x); };
      mListPartnerUI.emplace_back(cell);
    }
    // An earlier, shorter list may have hidden this cell.
    cell->gameObject()->SetActive(true);
    cell->SetPartnerInfo(partners[i]);
  }
  // Surplus cells are hidden, not destroyed: going from 9 partners to 7 hides cells 7 and 8.
  for (std::size_t i = partners.size(); i < mListPartnerUI.size(); ++i)
    ItemWindowUtils::Show(Cell(i), false);
  // Laid out after the cells are shown or hidden, and before RefreshCur, which marks the selected
  // cell on the finished layout.
  if (engine::WidgetGrid* grid = mGirdPartner.get()) grid->Reposition();
  RefreshCur();
}

// Redraws button, cost and selection marks from mPartnerInfo without rebuilding slots or cells.
// The one button reads as fire for a partner in the team and as hire otherwise.
void FormationWindow::RefreshCur() {
  const PartnerInfo* p = mPartnerInfo.get();
  if (!p) {
    ItemWindowUtils::Show(mTrFire.get(), false);
    ItemWindowUtils::Show(mBtnFire.get(), false);
  } else {
    ItemWindowUtils::Show(mBtnFire.get(), true);
    const bool inTeam = p->isInTeam();
    // The cost belongs to hiring, so it is hidden for a partner already in the team.
    ItemWindowUtils::Show(mTrFire.get(), !inTeam);
    ItemWindowUtils::SetText(mLabFireName.get(),
                             ItemWindowUtils::Text(inTeam ? kFireText : kHireText));
    if (!inTeam) ItemWindowUtils::SetText(mLabFireCost.get(), std::to_string(HireCost(*p)));
  }
  for (std::size_t i = 0; i < mListPartnerUI.size(); ++i)
    if (FormationPartnerUI* cell = Cell(i)) cell->RefreshSelect();
}

// Choosing the same partner again changes nothing. A null partner clears the selection, and
// RefreshCur then hides the button and the cost.
void FormationWindow::Select(const std::shared_ptr<PartnerInfo>& partner) {
  if (partner == mPartnerInfo) return;
  mPartnerInfo = partner;
  RefreshCur();
}

void FormationWindow::OnClickPartner(const std::shared_ptr<PartnerInfo>& partner) {
  ItemWindowUtils::PlaySound("click");
  Select(partner);
}

void FormationWindow::OnClickTeamPartner(std::int32_t slot,
                                         const std::shared_ptr<PartnerInfo>& partner) {
  ItemWindowUtils::PlaySound("click");
  // In row order slot 0 holds the main character whenever it stands in the formation.
  if (slot == 0) return;
  const TeamManager* team = TeamManager::Instance();
  // Slots count from 0, so this is the third one: a formation_count of 2 asks about a purchase, 3
  // goes on. It has to come before the empty-slot check, which would close the window instead.
  if (slot == kBoughtSlot && team && team->formation_count() <= kBoughtSlot) {
    Confirm(kConfirmBuySlot, [] {
      if (UIManager* ui = UIManager::Instance())
        ui->OpenWindowByName("PurchaseWindow", std::nullopt, false);
    });
    return;
  }
  if (!partner) {
    if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(this);
    return;
  }
  Select(partner);
}

// Checks run from the partner's state to the team's limits, and the first that fails ends the
// click with its own message or with none.
void FormationWindow::OnClickFire() {
  ItemWindowUtils::PlaySound("click");
  std::shared_ptr<PartnerInfo> p = mPartnerInfo;
  TeamManager* team = TeamManager::Instance();
  if (!p || !team) return;
  if (p->isInTeam()) {
    if (p->partnerID() == kMainCharacter) return;
    if (p->partnerID() == team->partnerID()) return ItemWindowUtils::Notice(kNoticeLeader);
    // There is no action behind this dialog: the partner is not fired while isDie() holds.
    if (p->isDie()) return Confirm(kConfirmDown, nullptr);
    // The id is copied because the answer comes later; the request then needs neither this window
    // nor the record.
    const std::int64_t id = p->id;
    Confirm(kConfirmFire, [id] { PartnerMessages::SendFormationReq(id, false); }, {p->name()});
    return;
  }
  // Room is checked before gold, so a full formation is reported even when the gold is short too.
  if (team->GetFormationPartnerCount() >= team->formation_count())
    return ItemWindowUtils::Notice(kNoticeFull);
  // Gold equal to the cost is enough.
  if (team->gold() < HireCost(*p)) return ItemWindowUtils::Notice(kNoticeGold);
  PartnerMessages::SendFormationReq(p->id, true);
}

void FormationWindow::OnClickClose() {
  ItemWindowUtils::PlaySound("click");
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(this);
}

// Shifts the grid itself by `dx` and keeps it within the part of the row that the view cannot show
// at once.
void FormationWindow::ScrollPartners(float dx) {
  engine::WidgetGrid* grid = mGirdPartner.get();
  engine::WidgetPanel* view = mScrollPartner.get();
  if (!grid || !view) return;
  engine::Transform* t = grid->transform();
  engine::Vector3 p = t->localPosition();
  // Taken before the first shift, since afterwards the grid's position no longer tells where the
  // row began.
  if (!mGridStartKnown) {
    mGridStartX = p.x;
    mGridStartKnown = true;
  }
  std::size_t shown = 0;
  for (std::size_t i = 0; i < mListPartnerUI.size(); ++i)
    if (const FormationPartnerUI* cell = Cell(i); cell && cell->gameObject()->activeSelf()) ++shown;
  const float content = static_cast<float>(shown) * grid->cellWidth;
  // With 8 cells of width 100 and a clip width of 600, 200 is hidden, so x may run from the start
  // minus 200 to the start. A row that fits gives 0 and stays put; the lower bound of 0 also keeps
  // the clamp's limits in order.
  const float hidden = std::max(0.0f, content - view->baseClipRegion().z);
  p.x = std::clamp(p.x + dx, mGridStartX - hidden, mGridStartX);
  t->SetLocalPosition(p);
}

}  // namespace varnos
