/*
 * Keeps a signed-in user in memory and answers logins and profile changes through the runtime's
 * inbox. Logout acts at once, while the other two change the user only when their posted work
 * runs.
 */
#include "platform/sdk/LocalSocialGameSDK.h"

#include "platform/base/Ref.h"
#include "platform/objects/Runtime.h"

namespace engine {

void LocalSocialGameSDK::Login(const std::string& gameUserId, LoginHandler done) {
  calls.push_back("Login " + gameUserId);
  // The answer is settled at the call; an empty one means refusal and, on delivery, also clears a
  // user signed in earlier.
  std::optional<User> answer;
  if (!refuseLogin) answer = User{gameUserId, profiles[gameUserId]};
  Ref<LocalSocialGameSDK> self(this);
  Runtime::Require().Post([self, answer, done = std::move(done)] {
    LocalSocialGameSDK* sdk = self.get();
    if (!sdk) return;
    sdk->user_ = answer;
    if (done) done(answer);
  });
}

void LocalSocialGameSDK::UpdateProfile(const std::string& nickname, const std::string& avatar,
                                       int gender, Done done) {
  calls.push_back("UpdateProfile " + nickname + " " + avatar + " " + std::to_string(gender));
  Ref<LocalSocialGameSDK> self(this);
  Runtime::Require().Post([self, nickname, done = std::move(done)] {
    LocalSocialGameSDK* sdk = self.get();
    if (!sdk) return;
    // Judged on delivery: a Logout after the call makes the update fail. Only the nickname is
    // stored; avatar and gender appear just in the call record.
    const bool ok = sdk->user_.has_value();
    if (ok) {
      sdk->user_->nickname = nickname;
      sdk->profiles[sdk->user_->id] = nickname;
    }
    if (done) done(ok);
  });
}

void LocalSocialGameSDK::ShowWindow() { calls.push_back("ShowWindow"); }

void LocalSocialGameSDK::Logout() {
  calls.push_back("Logout");
  user_.reset();
}

}  // namespace engine
