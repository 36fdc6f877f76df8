#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "data/save/IGameData.h"
#include "features/commerce/MailInfo.h"
#include "features/commerce/MailOperate.h"
#include "platform/base/Delegate.h"
#include "platform/objects/PerRuntime.h"
#include "world/views/INewMail.h"

namespace varnos {

namespace Message {
class MailBreifAck;
}

// The player's mail box as the server describes it: its mails by id, whether unread mail waits
// (the mini-map's mark, through INewMail), the display order and the player's operations.
// Reading and deleting change the box at once and tell the server. Taking attachments asks the
// server for the box again, since only its answer says what was granted: the list that answers
// the last query sent ("sMailBreif" lines up to "sMailEnd") replaces the box as a whole, keeping
// what was read or deleted meanwhile. Outside such an answer a summary of a known id changes
// nothing. One of the per-connection managers. Main thread only.
class MailManager : public IGameData, public INewMail {
 public:
  static constexpr const char* kFullName = "MailManager";
  static constexpr int kRegistrationOrder = 4;

  static MailManager* Instance() {
    MailManager* const* found = instance_.find();
    return found ? *found : nullptr;
  }
  static void Register();

  ~MailManager() override;
  void Init() override;
  // On reconnect: the box, the flag and a pending answer are forgotten.
  void Clear() override;

  // "sMailClear": the box is emptied without a callback.
  void ClearMail();
  // "sMailBreif".
  void AddMail(const Message::MailBreifAck& msg);
  // "sMailEnd": a queried list replaces the box; then UpdateMail(true).
  void OnMailEnd();
  // "sMailNew": sets the flag, with its callback when it was clear.
  void OnMailNew();
  // Sends "cMailQuery"; the answer replaces the box.
  void QueryMail();

  // The flag follows the unread mail (its callback when it flips); then actionMailUpdate.
  void UpdateMail(bool reload);
  // Unfinished mail first, then the latest sent first.
  std::vector<std::shared_ptr<MailInfo>> GetMailList() const;
  std::shared_ptr<MailInfo> GetMail(std::int64_t id) const;
  // One operation on one mail; a refused one sends and raises nothing.
  void ModifyMail(const std::shared_ptr<MailInfo>& mail, MailOperate op);
  // Deletes every finished or attachment-free mail, or takes every attachment left.
  void MailQuickOperateReq(MailOperate op);
  std::int32_t GetNewMailNum() const;
  bool HasNotGetAwardMail() const;
  std::size_t mailCount() const { return mDicMail.size(); }

  bool hasNewMail() const override { return mHasNewMail; }
  bool reloading() const { return mPendingQueries > 0; }

  engine::Action<bool> actionMailUpdate;

 private:
  using Box = std::map<std::int64_t, std::shared_ptr<MailInfo>>;

  static inline engine::PerRuntime<MailManager*> instance_;
  Box mDicMail;
  // The answer to the queries sent, gathered until the last one's "sMailEnd", and the mails
  // read and deleted while it is out.
  Box mQueried;
  std::int32_t mPendingQueries = 0;
  std::set<std::int64_t> mReadMeanwhile;
  std::set<std::int64_t> mDeletedMeanwhile;
  bool mHasNewMail = false;
};

}  // namespace varnos
