#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/sdk/ShareSDK.h"

namespace engine {

// The sharing SDK's local stand-in: it records every call and answers each request from a
// script (the state and result table of the next answer; none left: Success with an empty
// table) through the runtime's inbox, as a platform answers from its own thread. The installed
// client apps are a setting.
class LocalShareSDK : public ShareSDK {
  ENGINE_COMPONENT(LocalShareSDK, ShareSDK)

 public:
  struct Answer {
    ResponseState state = ResponseState::Success;
    std::map<std::string, std::string> result;
  };

  std::set<PlatformType> installedClients;
  std::vector<Answer> script;
  // Every call by name and platform number.
  std::vector<std::string> calls;
  // The content of the last share.
  ShareContent lastContent;

  bool IsClientValid(PlatformType type) override;
  int Authorize(PlatformType type) override;
  int ShowShareContent(PlatformType type, const ShareContent& content) override;

 private:
  int Respond(bool share, PlatformType type);

  int nextRequest_ = 1;
};

}  // namespace engine
