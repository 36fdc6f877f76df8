#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/SocialGameSDK.h"

namespace engine {

// The social-gaming SDK's local stand-in: it records every call and answers through the
// runtime's inbox, as a platform answers from its own thread. A login answers with the user of
// the game user id and the nickname its profile holds (empty until one is set), or without a
// user when `refuseLogin` is set; a profile update keeps the nickname for that user.
class LocalSocialGameSDK : public SocialGameSDK {
  ENGINE_COMPONENT(LocalSocialGameSDK, SocialGameSDK)

 public:
  // Nicknames by game user id, as the service keeps them.
  std::map<std::string, std::string> profiles;
  bool refuseLogin = false;
  // Every call by name and argument.
  std::vector<std::string> calls;

  void Login(const std::string& gameUserId, LoginHandler done) override;
  void UpdateProfile(const std::string& nickname, const std::string& avatar, int gender,
                     Done done) override;
  void ShowWindow() override;
  bool HasUser() const override { return user_.has_value(); }
  void Logout() override;

 private:
  std::optional<User> user_;
};

}  // namespace engine
