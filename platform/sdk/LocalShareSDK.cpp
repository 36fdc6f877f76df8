/*
 * Records each sharing call and posts a scripted answer for the two kinds of request, both through
 * Respond. The request number is returned to the caller and passed to the handler, which ties an
 * answer to its request.
 */
#include "platform/sdk/LocalShareSDK.h"

#include "platform/objects/Runtime.h"

namespace engine {

bool LocalShareSDK::IsClientValid(PlatformType type) {
  calls.push_back("IsClientValid " + std::to_string(static_cast<int>(type)));
  return installedClients.contains(type);
}

int LocalShareSDK::Authorize(PlatformType type) {
  calls.push_back("Authorize " + std::to_string(static_cast<int>(type)));
  return Respond(false, type);
}

int LocalShareSDK::ShowShareContent(PlatformType type, const ShareContent& content) {
  calls.push_back("ShowShareContent " + std::to_string(static_cast<int>(type)));
  lastContent = content;
  return Respond(true, type);
}

int LocalShareSDK::Respond(bool share, PlatformType type) {
  const int request = nextRequest_++;
  Answer answer;
  // The answer is taken at request time, so script entries go to requests in call order.
  if (!script.empty()) {
    answer = script.front();
    script.erase(script.begin());
  }
  Ref<LocalShareSDK> self(this);
  Runtime::Require().Post([self, share, type, request, answer] {
    LocalShareSDK* sdk = self.get();
    if (!sdk) return;
    // The handler is chosen on delivery, so one installed after the request is still called.
    const ResultHandler& handler = share ? sdk->shareHandler : sdk->authHandler;
    if (handler) handler(request, answer.state, type, answer.result);
  });
  return request;
}

}  // namespace engine
