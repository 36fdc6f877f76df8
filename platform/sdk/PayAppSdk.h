#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/objects/PerRuntime.h"

namespace engine {

class PlatformInbox;

// The payment app's SDK: an API object made for the game's application id, which tells whether
// the app is installed and supports paying, and hands it a pay request built from the pay
// parameters the game server issued. The app's result (its error code in decimal, 0 for paid)
// comes back by name to the root object, so that a payment ends whichever screen started it.
class PayAppSdk {
 public:
  struct PayRequest {
    std::string appId;
    std::string partnerId;
    std::string prepayId;
    std::string packageValue;
    std::string nonceStr;
    std::string timeStamp;
    std::string sign;
  };

  class Api {
   public:
    virtual ~Api() = default;
    // With the signature check asked for, an app whose signature fails reads as not installed.
    virtual bool IsAppInstalled() = 0;
    virtual bool IsAppSupportAPI() = 0;
    // Whether the request was handed to the app.
    virtual bool SendReq(const PayRequest& request) = 0;
  };

  static constexpr const char* kResultAddress = "MainGame";
  static constexpr const char* kResultMethod = "OnPayAppCallBack";

  virtual ~PayAppSdk() = default;
  // Nullptr when the SDK cannot make one.
  virtual std::shared_ptr<Api> CreateApi(const std::string& appId, bool checkSignature) = 0;

  static PayAppSdk* current() {
    PayAppSdk** found = current_.find();
    return found ? *found : nullptr;
  }
  static void SetCurrent(PayAppSdk* sdk) { current_ = sdk; }

 private:
  static inline PerRuntime<PayAppSdk*> current_;
};

// The payment app's local stand-in: whether it is there, installed, genuine (its signature) and
// able to pay are settings; a request is recorded and, unless told to stay silent, answered with
// the scripted code through the platform inbox, as the app answers when the player is done.
class LocalPayAppSdk : public PayAppSdk {
 public:
  LocalPayAppSdk();

  bool available = true;
  bool installed = true;
  bool signatureValid = true;
  bool supported = true;
  bool sendAnswer = true;
  bool answers = true;
  int resultCode = 0;

  std::vector<std::string> calls;
  std::vector<PayRequest> requests;

  std::shared_ptr<Api> CreateApi(const std::string& appId, bool checkSignature) override;

 private:
  class LocalApi;
  PlatformInbox* inbox_;
};

}  // namespace engine
