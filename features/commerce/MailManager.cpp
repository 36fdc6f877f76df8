/*
 * Keeps the mail records and turns server messages and player operations into state changes,
 * requests and callbacks. Summary rows go through AddMail into the live box, or into a side box
 * while a query is unanswered; OnMailEnd counts the answers down and swaps the side box in at the
 * last one. An accepted operation changes the local state first, then sends, then calls
 * UpdateMail, which recomputes the unread flag and raises actionMailUpdate.
 */
#include "features/commerce/MailManager.h"

#include <algorithm>

#include "data/GameDataManager.h"
#include "features/commerce/SocialMessages.h"
#include "net/messages/MailBreifAck.h"

namespace varnos {

void MailManager::Register() {
  GameDataManager::RegisterGameData(kRegistrationOrder, kFullName,
                                    [] { return std::make_shared<MailManager>(); });
}

// Only its own registration is withdrawn, so a manager that ran Init later stays the current one.
MailManager::~MailManager() {
  if (MailManager** live = instance_.find(); live && *live == this) *live = nullptr;
  if (INewMail::current() == this) INewMail::SetCurrent(nullptr);
}

void MailManager::Init() {
  instance_ = this;
  INewMail::SetCurrent(this);
}

void MailManager::Clear() {
  mDicMail.clear();
  mQueried.clear();
  mPendingQueries = 0;
  mReadMeanwhile.clear();
  mDeletedMeanwhile.clear();
  mHasNewMail = false;
}

// Rows gathered for a pending answer go too, but the count of queries, the remembered ids and the
// unread flag stay as they are.
void MailManager::ClearMail() {
  mDicMail.clear();
  mQueried.clear();
}

void MailManager::AddMail(const Message::MailBreifAck& msg) {
  Box& box = mPendingQueries > 0 ? mQueried : mDicMail;
  if (box.contains(msg.id)) return;
  box.emplace(msg.id, MailInfo::NewMailInfo(msg));
}

void MailManager::OnMailEnd() {
  if (mPendingQueries > 0) {
    // With two queries out, the first end takes the count from 2 to 1 and drops its rows; the
    // second takes it to 0 and installs the list.
    if (--mPendingQueries > 0) {
      // A later query's answer follows with the whole list again.
      mQueried.clear();
    } else {
      for (std::int64_t id : mDeletedMeanwhile) mQueried.erase(id);
      // Only NOREAD is raised to READ, so a state further on in the new list, such as ATTACH, is
      // not lowered.
      for (std::int64_t id : mReadMeanwhile)
        if (auto it = mQueried.find(id);
            it != mQueried.end() && it->second->mailState() == MailStatus::NOREAD)
          it->second->set_mailState(MailStatus::READ);
      mDicMail.swap(mQueried);
      mQueried.clear();
      mReadMeanwhile.clear();
      mDeletedMeanwhile.clear();
    }
  }
  UpdateMail(true);
}

void MailManager::OnMailNew() {
  if (mHasNewMail) return;
  mHasNewMail = true;
  actionNewMailChange();
}

void MailManager::QueryMail() {
  ++mPendingQueries;
  SocialMessages::SendMailQueryReq();
}

void MailManager::UpdateMail(bool reload) {
  const bool unread = std::any_of(mDicMail.begin(), mDicMail.end(), [](const auto& entry) {
    return entry.second->mailState() == MailStatus::NOREAD;
  });
  if (unread != mHasNewMail) {
    mHasNewMail = unread;
    actionNewMailChange();
  }
  actionMailUpdate(reload);
}

std::vector<std::shared_ptr<MailInfo>> MailManager::GetMailList() const {
  std::vector<std::shared_ptr<MailInfo>> list;
  list.reserve(mDicMail.size());
  for (const auto& [id, mail] : mDicMail) list.push_back(mail);
  // Unfinished mails sent at 100 and 200 and a finished one sent at 300 come out as 200, 100, 300.
  // Equal times keep the map's ascending id order.
  std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
    if (a->isFinished() != b->isFinished()) return !a->isFinished();
    return a->sendTime > b->sendTime;
  });
  return list;
}

std::shared_ptr<MailInfo> MailManager::GetMail(std::int64_t id) const {
  auto it = mDicMail.find(id);
  return it == mDicMail.end() ? nullptr : it->second;
}

// The reference may be the window's own chosen mail, which UpdateMail(true) can replace or reset,
// so no case reads it after that call.
void MailManager::ModifyMail(const std::shared_ptr<MailInfo>& mail, MailOperate op) {
  if (!mail) return;
  switch (op) {
    case MailOperate::read:
      if (mail->mailState() != MailStatus::NOREAD) return;
      mail->set_mailState(MailStatus::READ);
      if (mPendingQueries > 0) mReadMeanwhile.insert(mail->id);
      SocialMessages::SendMailOperateReq(*mail, op);
      UpdateMail(false);
      break;
    case MailOperate::award:
      if (mail->mailState() == MailStatus::ATTACH) return;
      mail->set_mailState(MailStatus::ATTACH);
      SocialMessages::SendMailOperateReq(*mail, op);
      UpdateMail(true);
      // Taking is not remembered as reading and deleting are: this query goes out after the
      // request, and only the last query's list is kept.
      QueryMail();
      break;
    case MailOperate::del:
      if (!mDicMail.contains(mail->id)) return;
      if (mail->hasAward() && mail->mailState() != MailStatus::ATTACH) return;
      mDicMail.erase(mail->id);
      if (mPendingQueries > 0) mDeletedMeanwhile.insert(mail->id);
      SocialMessages::SendMailOperateReq(*mail, op);
      UpdateMail(true);
      break;
  }
}

void MailManager::MailQuickOperateReq(MailOperate op) {
  bool changed = false;
  if (op == MailOperate::del) {
    // Ids are noted inside the predicate because the entries are gone once erase_if returns.
    changed = std::erase_if(mDicMail, [this](const auto& entry) {
                const MailInfo& mail = *entry.second;
                const bool gone = !mail.hasAward() || mail.mailState() == MailStatus::ATTACH;
                if (gone && mPendingQueries > 0) mDeletedMeanwhile.insert(mail.id);
                return gone;
              }) > 0;
  } else if (op == MailOperate::award) {
    for (auto& [id, mail] : mDicMail) {
      if (!mail->hasAward() || mail->mailState() == MailStatus::ATTACH) continue;
      mail->set_mailState(MailStatus::ATTACH);
      changed = true;
    }
  } else {
    return;
  }
  if (!changed) return;
  SocialMessages::SendMailQuickOperateReq(op);
  UpdateMail(true);
  if (op == MailOperate::award) QueryMail();
}

std::int32_t MailManager::GetNewMailNum() const {
  return static_cast<std::int32_t>(
      std::count_if(mDicMail.begin(), mDicMail.end(),
                    [](const auto& e) { return e.second->mailState() == MailStatus::NOREAD; }));
}

bool MailManager::HasNotGetAwardMail() const {
  return std::any_of(mDicMail.begin(), mDicMail.end(), [](const auto& e) {
    return e.second->hasAward() && e.second->mailState() != MailStatus::ATTACH;
  });
}

}  // namespace varnos
