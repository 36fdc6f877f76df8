#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/base/EnumInfo.h"
#include "platform/objects/Component.h"

namespace engine {

// The social-sharing SDK's component, as the root object finds it on itself: authorisation and
// sharing to a platform, each answered later through a result handler on the main thread.
// A phone build puts the vendor SDK's bridge behind it; LocalShareSDK stands in here.
class ShareSDK : public Component {
  ENGINE_COMPONENT(ShareSDK, Component)

 public:
  ENGINE_NESTED_ENUM(ResponseState, int, Begin = 0, Success = 1, Fail = 2, Cancel = 3)
  ENGINE_NESTED_ENUM(PlatformType, int, Unknown = 0, SinaWeibo = 1, QZone = 6, Mail = 18,
                     WeChat = 22, WeChatMoments = 23, QQ = 24)

  // The share content: image (a local path or a web address), texts, link and share type.
  struct ShareContent {
    std::string imagePath;
    std::string imageUrl;
    std::string title;
    std::string titleUrl;
    std::string text;
    std::string comment;
    std::string url;
    std::string recipients;
    std::string ccRecipients;
    std::string bccRecipients;
    int shareType = 0;
  };

  // (request id, state, platform, result table).
  using ResultHandler = std::function<void(int reqID, ResponseState state, PlatformType type,
                                           const std::map<std::string, std::string>& result)>;
  ResultHandler authHandler;
  ResultHandler shareHandler;

  // Whether the platform's client app is installed.
  virtual bool IsClientValid(PlatformType type) {
    (void)type;
    return false;
  }
  // Starts the requests; each returns its request id.
  virtual int Authorize(PlatformType type) {
    (void)type;
    return 0;
  }
  virtual int ShowShareContent(PlatformType type, const ShareContent& content) {
    (void)type;
    (void)content;
    return 0;
  }
};

}  // namespace engine
