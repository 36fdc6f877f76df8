/*
 * Plays the payment app from the settings of LocalPayAppSdk. Each API object refers back to the
 * SDK that made it and reads the settings at every call, so a change also reaches objects already
 * handed out; only the signature check is fixed at creation.
 */
#include "platform/sdk/PayAppSdk.h"

#include "platform/sdk/PlatformInbox.h"

namespace engine {

class LocalPayAppSdk::LocalApi : public PayAppSdk::Api {
 public:
  // Holds a plain reference: the SDK must outlive the API objects, even though callers share their
  // ownership.
  LocalApi(LocalPayAppSdk& sdk, bool checkSignature) : sdk_(sdk), check_(checkSignature) {}

  bool IsAppInstalled() override {
    sdk_.calls.push_back("IsAppInstalled");
    return sdk_.installed && (!check_ || sdk_.signatureValid);
  }
  bool IsAppSupportAPI() override {
    sdk_.calls.push_back("IsAppSupportAPI");
    return sdk_.supported;
  }
  bool SendReq(const PayRequest& request) override {
    sdk_.calls.push_back("SendReq " + request.prepayId);
    sdk_.requests.push_back(request);
    // Independent of the return value: with sendAnswer false and answers true, the caller is told
    // false and a result is still posted.
    if (sdk_.answers)
      sdk_.inbox_->SendMessage(kResultAddress, kResultMethod, std::to_string(sdk_.resultCode));
    return sdk_.sendAnswer;
  }

 private:
  LocalPayAppSdk& sdk_;
  bool check_;
};

LocalPayAppSdk::LocalPayAppSdk() : inbox_(&PlatformInbox::Current()) {}

std::shared_ptr<PayAppSdk::Api> LocalPayAppSdk::CreateApi(const std::string& appId,
                                                          bool checkSignature) {
  calls.push_back("CreateApi " + appId + (checkSignature ? " checked" : " unchecked"));
  if (!available) return nullptr;
  return std::make_shared<LocalApi>(*this, checkSignature);
}

}  // namespace engine
