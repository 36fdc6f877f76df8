/*
 * Gives the fields of a placed NPC row the names they are reflected under.
 */
#include "tools/localserver/ServerNpcData.h"

namespace varnos::localserver {

void ServerNpcData::Reflect(engine::Fields& f) {
  f("id", id);
  f("scene", scene);
  f("x", x);
  f("y", y);
  f("npcID", npcID);
  f("level", level);
}

}  // namespace varnos::localserver
