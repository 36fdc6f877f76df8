/*
 * Shows the mail list and the chosen mail, and passes the player's operations to MailManager.
 * Opening sends a query; updates come back through actionMailUpdate to OnMailUpdate, which
 * rebuilds the list or only redraws the cells, and then refreshes the detail with OnRefreshMail. A
 * click on a cell picks the record from mMails and refreshes the detail the same way. The
 * operation buttons change nothing here directly: the manager alters its box, and the update it
 * raises redraws the window. mMails and mMailInfo share ownership of the records, while the cells
 * are handed plain pointers.
 */
#include "features/commerce/MaillWindow.h"

#include <algorithm>
#include <string>

#include "core/Utils.h"
#include "data/team/GameUtils.h"
#include "features/commerce/MailManager.h"
#include "features/items/ItemWindowUtils.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/WidgetGrid.h"
#include "ui/list/BetterScrollView.h"
#include "ui/widgets/FinalItemUI.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/window/UIManager.h"

namespace varnos {

namespace {
using U = ItemWindowUtils;
using UpdateHandler = engine::Action<bool>::Handler;
}  // namespace

void MaillWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mScrollMails", mScrollMails);
  f("mTrInfo", mTrInfo);
  f("mLabMailTitle", mLabMailTitle);
  f("mLabMailInfo", mLabMailInfo);
  f("mScorllInfo", mScorllInfo);
  f("mBoxInfo", mBoxInfo);
  f("mLabMailAuthor", mLabMailAuthor);
  f("mTrEx", mTrEx);
  f("mGridAward", mGridAward);
  f("mTrOpAward", mTrOpAward);
  f("mTrOpDel", mTrOpDel);
  f("mLabMailNum", mLabMailNum);
}

void MaillWindow::ReflectMethods(engine::Methods& m) {
  MyWindow::ReflectMethods(m);
  m("OnClickAward", [this] { OnClickAward(); });
  m("OnClickDel", [this] { OnClickDel(); });
  m("OnClickOnesAward", [this] { OnClickOnesAward(); });
  m("OnClickOnesDel", [this] { OnClickOnesDel(); });
  m("OnClickClose", [this] { OnClickClose(); });
}

void MaillWindow::OnInitWindow() {
  if (BetterScrollView* list = mScrollMails.get()) {
    engine::Ref<MaillWindow> self(this);
    list->OnScrollInitFinish = [self](const std::vector<BetterScrollObject*>& cells) {
      MaillWindow* w = self.get();
      if (!w) return;
      w->mListMailItemUI.clear();
      for (BetterScrollObject* c : cells) {
        auto* cell = dynamic_cast<MailItemUI*>(c);
        if (!cell) continue;
        cell->actionClickMailInfo = [self](const MailInfo* mail) {
          if (MaillWindow* win = self.get()) win->OnClickMailInfo(mail);
        };
        w->mListMailItemUI.emplace_back(cell);
      }
    };
  }
  // mExh is the attachment's vertical position with the body's initial height added back, so
  // subtracting a later body height gives the new position. With mTrEx at -200 and a body of 80 it
  // is -120; a body of 150 then puts the attachment at -270.
  const LabelWidget* body = mLabMailInfo.get();
  mExh = Utils::GetLocalPositionY(mTrEx.get()) + (body ? static_cast<float>(body->height()) : 0);
}

void MaillWindow::OnRegisterEvent() {
  if (MailManager* mail = MailManager::Instance())
    mail->actionMailUpdate += UpdateHandler(this, &MaillWindow::OnMailUpdate);
}

void MaillWindow::OnUnRegisterEvent() {
  if (MailManager* mail = MailManager::Instance())
    mail->actionMailUpdate -= UpdateHandler(this, &MaillWindow::OnMailUpdate);
}

void MaillWindow::OnOpenWindow() {
  if (MailManager* mail = MailManager::Instance()) mail->QueryMail();
  // Only the panels are hidden; mMailInfo stays, so the detail returns with the next update if
  // that mail is still in the box.
  HideDetail();
}

void MaillWindow::HideDetail() {
  U::Show(mTrInfo.get(), false);
  U::Show(mTrOpAward.get(), false);
  U::Show(mTrOpDel.get(), false);
}

void MaillWindow::OnMailUpdate(bool reload) {
  if (reload) {
    const MailManager* box = MailManager::Instance();
    mMails = box ? box->GetMailList() : std::vector<std::shared_ptr<MailInfo>>{};
    // A reloaded box holds new records: the choice follows its mail by id.
    if (mMailInfo) {
      auto it = std::find_if(mMails.begin(), mMails.end(),
                             [id = mMailInfo->id](const auto& m) { return m->id == id; });
      mMailInfo = it == mMails.end() ? nullptr : *it;
    }
    if (BetterScrollView* list = mScrollMails.get()) {
      list->ClearData();
      std::vector<const void*> items;
      items.reserve(mMails.size());
      // The list gets raw pointers, so mMails must hold the records for as long as the cells show
      // them.
      for (const auto& mail : mMails) items.push_back(mail.get());
      list->AddItemList(&items);
      list->ResetPosition();
    }
    U::SetText(mLabMailNum.get(), U::Text(kCountText, {std::to_string(mMails.size()) + "/" +
                                                       std::to_string(kMaxMail)}));
  } else {
    for (const auto& cell : mListMailItemUI)
      if (MailItemUI* c = cell.get(); c && c->nowMailInfo()) c->RefreshUI();
  }
  OnRefreshMail();
}

void MaillWindow::OnRefreshMail() {
  if (!mMailInfo) {
    HideDetail();
    return;
  }
  // The local copy keeps the record alive through the read operation at the end, which calls back
  // into this window.
  const std::shared_ptr<MailInfo> mail = mMailInfo;
  U::Show(mTrInfo.get(), true);
  U::SetText(mLabMailTitle.get(), mail->title());
  int h = 0;
  if (LabelWidget* body = mLabMailInfo.get()) {
    body->SetText(mail->info());
    body->ProcessText();
    h = body->height();
  }
  if (engine::BoxCollider* box = mBoxInfo.get()) {
    // Keeps the collider's top edge at 0 while it grows downward: a body of 300 gives centre -200
    // and height 400, so it spans 0 to -400.
    box->SetCenter({box->center().x, static_cast<float>((-100 - h) / 2), 0});
    box->SetSize({box->size().x, static_cast<float>(h + 100), 0});
  }
  float y = mExh - static_cast<float>(h);
  const bool showAward = mail->hasAward() && mail->mailState() != MailStatus::ATTACH;
  if (!showAward) {
    U::Show(mTrEx.get(), false);
  } else {
    Utils::SetLocalPositionY(mTrEx.get(), y);
    U::Show(mTrEx.get(), true);
    engine::WidgetGrid* grid = mGridAward.get();
    GameUtils::RefreshFinalItemUI(grid, mail->awards(), mListAward, kAwardScale);
    // Moves down by one cell so that the sender sits below the attachment: from -270 with cells of
    // 90 to -360, and the author then goes to -380.
    if (grid) y -= grid->cellHeight;
  }
  if (LabelWidget* author = mLabMailAuthor.get()) {
    Utils::SetLocalPositionY(author->transform(), y - 20);
    author->SetText(mail->writer());
  }
  if (BetterScrollView* scroll = mScorllInfo.get()) {
    // The body drags over its own height and the margin the collider adds.
    scroll->CellHeight = static_cast<float>(h + 100);
    scroll->ResetPosition();
  }
  U::Show(mTrOpAward.get(), showAward);
  U::Show(mTrOpDel.get(), true);
  // Marking an unread mail raises actionMailUpdate(false), which enters OnRefreshMail once more;
  // by then the state is READ, so ModifyMail returns early and the nesting ends.
  if (MailManager* box = MailManager::Instance()) box->ModifyMail(mail, MailOperate::read);
}

void MaillWindow::OnClickMailInfo(const MailInfo* mail) {
  U::PlaySound("page");
  if (!mail || (mMailInfo && mMailInfo.get() == mail)) return;
  // The pointer is compared, not dereferenced. The search turns it into the shared_ptr to keep,
  // and a mail that is no longer in mMails is ignored.
  auto it =
      std::find_if(mMails.begin(), mMails.end(), [mail](const auto& m) { return m.get() == mail; });
  if (it == mMails.end()) return;
  mMailInfo = *it;
  OnRefreshMail();
}

void MaillWindow::OnClickAward() {
  U::PlaySound("click");
  if (MailManager* box = MailManager::Instance(); box && mMailInfo)
    box->ModifyMail(mMailInfo, MailOperate::award);
}

// An accepted deletion comes back as a reload, which finds no mail with this id, resets mMailInfo
// and hides the detail.
void MaillWindow::OnClickDel() {
  U::PlaySound("click");
  if (MailManager* box = MailManager::Instance(); box && mMailInfo)
    box->ModifyMail(mMailInfo, MailOperate::del);
}

void MaillWindow::OnClickOnesAward() {
  U::PlaySound("click");
  if (MailManager* box = MailManager::Instance()) box->MailQuickOperateReq(MailOperate::award);
}

void MaillWindow::OnClickOnesDel() {
  U::PlaySound("click");
  if (MailManager* box = MailManager::Instance()) box->MailQuickOperateReq(MailOperate::del);
}

void MaillWindow::OnClickClose() {
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(this);
}

}  // namespace varnos
