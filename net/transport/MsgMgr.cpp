#include "net/transport/MsgMgr.h"

#include <exception>

#include "core/base/Debuger.h"
#include "net/transport/MsgRedaction.h"
#include "platform/base/Color.h"
#include "platform/base/Log.h"
#include "platform/objects/Runtime.h"

namespace varnos::Message {
namespace {

constexpr int kLayerIncoming = 3;

std::string ErrorText(std::exception_ptr e) {
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& x) {
    return x.what();
  } catch (...) {
    return "unknown error";
  }
}

}  // namespace

MsgMgr& MsgMgr::Instance() { return engine::Runtime::Service<MsgMgr>(); }

SCNetMsgEventArgs& MsgMgr::Entry(std::unique_ptr<SCNetMsgBaseAck> ack) {
  auto it = mDicMsgHandler.find(ack->GetTag());
  if (it != mDicMsgHandler.end()) {
    engine::Log::Error("Register Repeat Msg = " + ack->GetTag());
    return *it->second;
  }
  auto entry = std::make_shared<SCNetMsgEventArgs>();
  std::string tag = ack->GetTag();
  entry->msg = std::move(ack);
  return *mDicMsgHandler.emplace(std::move(tag), std::move(entry)).first->second;
}

bool MsgMgr::UnregisterMsgHandler(HandlerToken token) {
  auto tag = tokenTags_.find(token);
  if (tag == tokenTags_.end()) return false;
  auto it = mDicMsgHandler.find(tag->second);
  tokenTags_.erase(tag);
  if (it == mDicMsgHandler.end()) return false;
  engine::Action<SCNetMsgBaseAck&>& chain = it->second->handler;
  const std::size_t before = chain.size();
  chain.Remove(token);
  const bool removed = chain.size() < before;
  // The dispatch of a line holds its own share of the entry.
  if (chain.empty()) mDicMsgHandler.erase(it);
  return removed;
}

void MsgMgr::ProcessMsg(std::string_view strMsg) {
  try {
    DispatchMessage(strMsg);
  } catch (...) {
    engine::Log::Error(ErrorText(std::current_exception()));
  }
}

void MsgMgr::DispatchMessage(std::string_view strMsg) {
  // Masking and formatting every received line is work only when the layer is on.
  if (Debuger::IsLogged(kLayerIncoming)) {
    Debuger::Log("DispatchMessage msg = " + MsgRedaction::Redact(strMsg), engine::Color::yellow(),
                 kLayerIncoming);
  }
  const std::size_t tagStart = strMsg.find_first_not_of(defineSplitChar);
  if (tagStart == std::string_view::npos) return;
  const std::size_t tagEnd = std::min(strMsg.find(defineSplitChar, tagStart), strMsg.size());
  auto it = mDicMsgHandler.find(strMsg.substr(tagStart, tagEnd - tagStart));
  if (it == mDicMsgHandler.end()) return;
  std::shared_ptr<SCNetMsgEventArgs> entry = it->second;

  std::string_view rest;
  const std::size_t restStart = strMsg.find_first_not_of(defineSplitChar, tagEnd);
  if (restStart != std::string_view::npos) rest = strMsg.substr(restStart);
  try {
    entry->msg->Deserialize(rest);
    entry->handler(*entry->msg);
  } catch (...) {
    engine::Log::Error(MsgRedaction::Redact(strMsg) + "\n" + ErrorText(std::current_exception()));
  }
}

}  // namespace varnos::Message
