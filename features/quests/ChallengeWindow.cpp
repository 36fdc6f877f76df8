/*
 * Lists the open challenges of one town, split into a master and a copy tab, with a row of town
 * buttons when there are at least two towns. The chosen town is kept in TeamManager as a scene
 * name, so it outlives the window, while the chosen tab is the window's own. Opening, choosing a
 * town or tab, and a challenge reward all lead to OnRefreshUI, which finds the town's map row,
 * marks the buttons and fills the list of the current tab. mShown owns the listed challenges,
 * while the scroll views get raw pointers to them.
 */
#include "features/quests/ChallengeWindow.h"

#include <algorithm>
#include <string>

#include "core/Utils.h"
#include "core/base/Debuger.h"
#include "core/events/EventGenerator.h"
#include "core/text/SharesUtil.h"
#include "data/assets/LoaderManager.h"
#include "data/team/ChallengeInfo.h"
#include "data/team/GameUtils.h"
#include "data/team/TeamManager.h"
#include "features/items/ItemWindowUtils.h"
#include "features/quests/ChallengeItemUI.h"
#include "features/quests/ProgressionUi.h"
#include "platform/base/EnumInfo.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Transform.h"
#include "platform/ui/PointerListener.h"
#include "ui/window/UIManager.h"

namespace varnos {

namespace {

// A town's scene name is this prefix plus its number from 1, so town 2 is "Scene2".
constexpr const char* kTownScene = "Scene";

// Looks at direct children only and stops at the first with that name; the result is null when
// there is none or it lacks the component.
template <class T>
T* Child(engine::GameObject* go, std::string_view name) {
  for (engine::Transform* c : go->transform()->children())
    if (c->gameObject()->name() == name) return c->gameObject()->GetComponent<T>();
  return nullptr;
}

}  // namespace

void ChallengeWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mLabMapName", mLabMapName)("mListSimpleBtnUI", mListSimpleBtnUI)("mGoTownBtn", mGoTownBtn);
  f("mGirdTown", mGirdTown)("mSprTownBk", mSprTownBk)("mScrollMaster", mScrollMaster);
  f("mScrollCopy", mScrollCopy)("mLabDayCopyCount", mLabDayCopyCount);
}

void ChallengeWindow::ReflectMethods(engine::Methods& m) {
  MyWindow::ReflectMethods(m);
  m("OnClickClose", [this] { OnClickClose(); });
}

void ChallengeWindow::OnInitWindow() {
  engine::Ref<ChallengeWindow> self(this);
  mDicBtnUI = ProgressionUi::BindTabs<ClallengeType>(mListSimpleBtnUI, "ChallengeWindow",
                                                     "challenge kind", [self](ClallengeType type) {
                                                       if (ChallengeWindow* w = self.get())
                                                         w->OnClickTab(type);
                                                     });
  for (const auto& [type, tab] : mDicBtnUI) {
    const std::string page = engine::EnumName(type);
    for (engine::Transform* child : transform()->children())
      if (child->gameObject()->name() == page)
        mDicPageTran[type] = engine::Ref<engine::Transform>(child);
  }
  // The button placed in the window serves as town 1 and later as the template for the others, so
  // it must be bound first to take index 0 in mListTownBtn.
  if (engine::GameObject* first = mGoTownBtn.get()) BindTown(first, 1);
}

void ChallengeWindow::BindTown(engine::GameObject* button, std::int32_t town) {
  engine::PointerListener* listener = engine::PointerListener::Get(button);
  // The town number is stored on the listener and read back from the clicked object. It has to be
  // stored as std::int32_t, because any_cast matches the exact type and otherwise yields null,
  // which drops the click.
  listener->parameter = town;
  engine::Ref<ChallengeWindow> self(this);
  listener->onClick = [self](engine::GameObject* go) {
    auto* l = go ? go->GetComponent<engine::PointerListener>() : nullptr;
    const auto* clicked = l ? std::any_cast<std::int32_t>(&l->parameter) : nullptr;
    if (ChallengeWindow* w = self.get(); w && clicked) w->OnClickChooseTown(*clicked);
  };
  ChallengUI entry;
  entry.nameLab = engine::Ref<LabelWidget>(Child<LabelWidget>(button, "number"));
  entry.bkSpr = engine::Ref<SpriteWidget>(button->GetComponent<SpriteWidget>());
  ItemWindowUtils::SetText(entry.nameLab.get(), std::to_string(town));
  // Buttons are added in town order; OnRefreshUI derives each town's number from its index.
  mListTownBtn.push_back(entry);
}

void ChallengeWindow::OnRegisterEvent() {
  RegisterEvent(GeneratorType::ChallengeReward,
                EventCallback(this, &ChallengeWindow::OnChallengeReward));
}

// Claiming changes a challenge's label and its place in the list, so the whole list is built
// again.
void ChallengeWindow::OnChallengeReward(const EventArgs*) { OnRefreshUI(); }

void ChallengeWindow::OnOpenWindow() {
  TeamManager* team = TeamManager::Instance();
  const std::int32_t towns = team ? team->townNumber() : 0;
  const bool many = towns >= 2;
  ItemWindowUtils::Show(mGirdTown.get(), many);
  ItemWindowUtils::Show(mSprTownBk.get(), many);
  engine::GameObject* first = mGoTownBtn.get();
  if (many && first && mGirdTown) {
    // Starts after the buttons that already exist, so opening again adds no duplicates. With one
    // button and three towns it makes 2 and 3; if a fourth town is there at the next opening, only
    // 4 is made.
    for (std::int32_t k = static_cast<std::int32_t>(mListTownBtn.size()) + 1; k <= towns; ++k) {
      engine::GameObject* copy = engine::GameObject::Instantiate(first, mGirdTown->transform());
      if (!copy) break;
      copy->SetName("town" + std::to_string(k));
      BindTown(copy, k);
    }
    mGirdTown->Reposition();
  }
  OnRefreshUI();
}

void ChallengeWindow::OnRefreshUI() {
  TeamManager* team = TeamManager::Instance();
  if (!team) return;
  // With no town chosen yet, the scene the team is in becomes the choice and is stored, so later
  // openings keep it.
  if (!team->townChallengeScene || team->townChallengeScene->empty())
    team->townChallengeScene = team->nowSceneName;
  LoaderManager* loader = LoaderManager::Instance();
  mMapData = loader ? loader->GetStringConfigData<MapData>(*team->townChallengeScene) : nullptr;
  if (!mMapData) {
    // Never another town's challenges under this town's buttons.
    Debuger::LogError("ChallengeWindow: no map row for the town " + *team->townChallengeScene +
                      "; nothing listed");
    ItemWindowUtils::SetText(mLabMapName.get(), "");
    ClearLists();
    return;
  }
  ItemWindowUtils::SetText(mLabMapName.get(), GameUtils::GetSceneName(*mMapData));
  for (std::size_t k = 0; k < mListTownBtn.size(); ++k) {
    // The index counts from 0 and towns from 1, so index 0 is compared with "Scene1".
    const bool shown = kTownScene + std::to_string(k + 1) == *team->townChallengeScene;
    ItemWindowUtils::SetSprite(mListTownBtn[k].bkSpr.get(), shown ? "ZYXZ_1" : "ZYXZ_2");
    if (LabelWidget* label = mListTownBtn[k].nameLab.get())
      label->SetColor(shown ? engine::Color(1, 1, 1, 1) : engine::Color(0, 0, 0, 1));
  }
  for (const auto& [type, ref] : mDicBtnUI) {
    SimpleBtnUI* tab = ref.get();
    if (!tab) continue;
    const bool current = type == mClallengeType;
    // Both states set a fixed position instead of an offset, so repeated refreshes do not push the
    // tabs further.
    Utils::SetLocalPositionX(tab->transform(), current ? 26 : 0);
    if (LabelWidget* label = tab->nameLab.get())
      Utils::SetLocalPositionX(label->transform(), current ? 0 : 11);
  }
  // Pages are switched before the list is filled, so the scroll view being filled lies on the
  // active page.
  for (const auto& [type, page] : mDicPageTran)
    Utils::SetActive(page.get(), type == mClallengeType);
  if (mClallengeType == ClallengeType::master)
    OnRefreshMaster();
  else
    OnRefreshCopy();
}

void ChallengeWindow::ClearLists() {
  mShown.clear();
  if (BetterScrollView* scroll = mScrollMaster.get()) scroll->ClearData();
  if (BetterScrollView* scroll = mScrollCopy.get()) scroll->ClearData();
}

// Takes the ids from the town's map row and keeps the challenges that TeamManager knows, that are
// open and that are of the asked kind. The order of the row is kept. Without a team or a map row
// the list is empty.
std::vector<std::shared_ptr<ChallengeInfo>> ChallengeWindow::Challenges(ClallengeType type) const {
  std::vector<std::shared_ptr<ChallengeInfo>> list;
  TeamManager* team = TeamManager::Instance();
  if (!team || !mMapData) return list;
  for (std::int32_t id : SharesUtil::GetIntListByComma(mMapData->challengeIds)) {
    auto info = team->GetChallengeInfo(id);
    if (info && info->hasOpen && info->clallengeType() == type) list.push_back(info);
  }
  return list;
}

// The items are raw pointers, so the caller must keep their owners, here mShown, for as long as
// the list is on screen.
void ChallengeWindow::Show(BetterScrollView* scroll,
                           const std::vector<std::shared_ptr<ChallengeInfo>>& list) {
  if (!scroll) return;
  std::vector<ChallengeInfo*> items;
  for (const auto& info : list) items.push_back(info.get());
  scroll->ClearData();
  scroll->AddItemList(items);
  scroll->ResetPosition();
}

void ChallengeWindow::OnRefreshMaster() {
  mShown = Challenges(ClallengeType::master);
  const std::int32_t last = *ChallengeInfo::lastRefightLevel;
  // Claimable challenges come first, then the last one fought again, then those not yet passed,
  // then the rest; ties go by id. With 3 passed and rewarded, 5 claimable, 7 the last refight and
  // 9 not passed, the order is 5, 7, 9, 3.
  std::stable_sort(mShown.begin(), mShown.end(), [last](const auto& a, const auto& b) {
    const bool claimA = ChallengeItemUI::Claimable(*a), claimB = ChallengeItemUI::Claimable(*b);
    if (claimA != claimB) return claimA;
    const bool lastA = a->configID() == last, lastB = b->configID() == last;
    if (lastA != lastB) return lastA;
    if (a->hasChallenge != b->hasChallenge) return !a->hasChallenge;
    return a->configID() < b->configID();
  });
  Show(mScrollMaster.get(), mShown);
}

// Unlike the master list, this one stays in the order of the map row. The day count label is set
// here because only this tab refreshes it.
void ChallengeWindow::OnRefreshCopy() {
  mShown = Challenges(ClallengeType::copy);
  if (TeamManager* team = TeamManager::Instance())
    ItemWindowUtils::SetText(mLabDayCopyCount.get(),
                             ItemWindowUtils::Text(kDayCopyText, {team->copy_day_count()}));
  Show(mScrollCopy.get(), mShown);
}

void ChallengeWindow::OnClickChooseTown(std::int32_t town) {
  ItemWindowUtils::PlaySound("click");
  TeamManager* team = TeamManager::Instance();
  if (!team) return;
  const std::string scene = kTownScene + std::to_string(town);
  // Choosing the town already shown builds nothing; an unset choice never equals a scene name, so
  // it passes.
  if (team->townChallengeScene == scene) return;
  team->townChallengeScene = scene;
  OnRefreshUI();
}

void ChallengeWindow::OnClickTab(ClallengeType type) {
  ItemWindowUtils::PlaySound("page");
  if (type == mClallengeType) return;
  mClallengeType = type;
  OnRefreshUI();
}

void ChallengeWindow::OnClickClose() {
  ItemWindowUtils::PlaySound("click");
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(this);
}

}  // namespace varnos
