#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/objects/Component.h"
#include "platform/objects/RuntimeInstance.h"

namespace engine {

// The social-gaming SDK's component on the root object: the game user's login, the update of
// its profile, the service's own window and the log-out. Answers come later, on the main
// thread. A phone build puts the vendor SDK's bridge behind it; LocalSocialGameSDK stands in
// here. This base answers every login without a user.
class SocialGameSDK : public Component {
  ENGINE_COMPONENT(SocialGameSDK, Component)

 public:
  struct User {
    std::string id;
    std::string nickname;
  };
  // The service's user after a login, or nothing.
  using LoginHandler = std::function<void(const std::optional<User>&)>;
  using Done = std::function<void(bool ok)>;

  // The component of the current runtime, or nullptr.
  static SocialGameSDK* Instance() { return instance_.get(); }

  virtual void Login(const std::string& gameUserId, LoginHandler done) {
    (void)gameUserId;
    if (done) done(std::nullopt);
  }
  // The logged-in user's nickname, avatar address and gender.
  virtual void UpdateProfile(const std::string& nickname, const std::string& avatar, int gender,
                             Done done) {
    (void)nickname;
    (void)avatar;
    (void)gender;
    if (done) done(false);
  }
  virtual void ShowWindow() {}
  virtual bool HasUser() const { return false; }
  virtual void Logout() {}

 protected:
  void Awake() override { instance_ = Ref<SocialGameSDK>(this); }
  void OnDestroy() override {
    if (instance_.get() == this) instance_.reset();
  }

 private:
  static inline RuntimeInstance<SocialGameSDK> instance_;
};

}  // namespace engine
