#include "net/login/LoginSound.h"

#include "data/team/ISoundPlayer.h"

namespace varnos {

void LoginSound::Click() {
  if (ISoundPlayer* audio = ISoundPlayer::current()) audio->PlaySound("click", false);
}

}  // namespace varnos
