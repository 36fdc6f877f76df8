#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "tools/localserver/GameContent.h"
#include "tools/localserver/ItemServices.h"
#include "tools/localserver/ProgressionServices.h"
#include "tools/localserver/QuestServices.h"
#include "tools/localserver/SocialServices.h"

namespace varnos::localserver {

class Database;
class PlayerTables;

// The requests of a loaded player on a map: entering maps and portals, kills, areas and map
// events, hits and hurts, life skills, combat items, the bag and equipment, the quick bar and
// crafting, and ability levels. What the client claims is checked against the sample content and
// the player's tables (the object is on the map and still there, the item is in the bag, the recipe
// is known, counts are positive and bounded); a claim that fails is refused and logged. Each
// request is one transaction; its answer is sent only once committed.
class PlayRequests {
 public:
  struct Context {
    Database* db = nullptr;
    const GameContent* content = nullptr;
    std::int64_t idleExtraSeconds = 0;  // added to each idle spell measured
  };
  static constexpr std::int32_t kQuickSlots = 9;
  // The crafting window's make-more button asks for 30 at once.
  static constexpr std::int32_t kMaxMake = 30;
  static constexpr std::int32_t kMaxHitPoints = 10'000'000;
  static constexpr std::int32_t kMaxRounds = 1'000'000;

  PlayRequests(Context context, std::int64_t userId);

  // Heartbeats this far apart or closer count as play.
  static constexpr std::int64_t kMaxHeartGapMs = 60'000;

  static bool Knows(std::string_view tag);
  // The running hang-up spots, the idle limits and the mercenary contracts, put before the last
  // line of the user load.
  static void AddBetweenLoadLines(Database& db, std::int64_t userId,
                                  std::vector<std::string>& lines);
  // The brave-task counts and limits, likewise.
  static void AddBraveLoadLines(Database& db, const GameContent& content, std::int64_t userId,
                                std::vector<std::string>& lines);
  static constexpr std::int32_t kMaxReleasedBraveTasks = 3, kMaxHeldBraveTasks = 3;
  // Counts the play time since the last heartbeat of this connection (`nowMs` of a steady clock).
  void Heard(std::int64_t nowMs);
  // What the server has to say at a heartbeat (the glory war's match and map).
  std::vector<std::string> Due();
  // The answer lines (maybe none); `note` says why a request was refused or what was kept.
  std::vector<std::string> Answer(const std::string& tag, const std::vector<std::string>& fields,
                                  std::string& note);

 private:
  using Lines = std::vector<std::string>;
  using Fields = std::vector<std::string>;
  using Handler = Lines (PlayRequests::*)(const Fields&, std::string&);
  static const std::unordered_map<std::string_view, Handler>& Handlers();

  Lines EnterMap(const Fields& f, std::string& note);
  // The guide: a finished guide group joins the player's list (GuideRequests.cpp).
  Lines FinishGuide(const Fields& f, std::string& note);
  Lines Portal(const Fields& f, std::string& note);
  Lines KillMob(const Fields& f, std::string& note);
  Lines KillNpc(const Fields& f, std::string& note);
  Lines ResourcesKill(const Fields& f, std::string& note);
  Lines LiveSkill(const Fields& f, std::string& note);
  Lines TileArea(const Fields& f, std::string& note);
  Lines MapTileArea(const Fields& f, std::string& note);
  Lines AttackHurt(const Fields& f, std::string& note);
  Lines ParterDie(const Fields& f, std::string& note);
  Lines HurtMp(const Fields& f, std::string& note);
  Lines UseCombatItem(const Fields& f, std::string& note);
  Lines ItemDrop(const Fields& f, std::string& note);
  Lines UseItem(const Fields& f, std::string& note);
  Lines EquipUse(const Fields& f, std::string& note);
  Lines EquipLock(const Fields& f, std::string& note);
  Lines QuickBar(const Fields& f, std::string& note);
  Lines Combin(const Fields& f, std::string& note);
  Lines CombinLevel(const Fields& f, std::string& note);
  Lines CombinUp(const Fields& f, std::string& note);
  Lines AbilityUp(const Fields& f, std::string& note);
  Lines QueryEndless(const Fields& f, std::string& note);
  Lines ChangePartner(const Fields& f, std::string& note);
  Lines QueryGameInfo(const Fields& f, std::string& note);
  // Going idle; coming back yields the running hang-up spots' items (BetweenRequests.cpp).
  Lines HungUpSet(const Fields& f, std::string& note);
  Lines HungUpGet(const Fields& f, std::string& note);
  // Hang-up spots, triple time and mercenary contracts (BetweenRequests.cpp).
  Lines HangUp(const Fields& f, std::string& note);
  Lines BuyHungUpTime(const Fields& f, std::string& note);
  Lines MercenarySet(const Fields& f, std::string& note);
  Lines MercenaryAward(const Fields& f, std::string& note);
  Lines BraveTaskQuery(const Fields& f, std::string& note);
  Lines TaskAuction(const Fields& f, std::string& note);
  Lines TaskReward(const Fields& f, std::string& note);
  Lines ReleaseTask(const Fields& f, std::string& note);
  Lines CancelAutoFishing(const Fields& f, std::string& note);
  // The formation and awakenings (PartnerRequests.cpp).
  Lines Formation(const Fields& f, std::string& note);
  Lines PartnerAwake(const Fields& f, std::string& note);
  // Endless and dreamland runs: refused, the sample content having no such maps.
  Lines ModeEnter(const Fields& f, std::string& note);
  // A recipe's next level (or, with `up`, its next stage), paid with the row's materials.
  Lines RecipeStep(std::int32_t id, bool up, std::string& note);

  // "sEnterMap" for the map at the cell, with the player's kept sets of it, in a new map
  // instance, or in `instance` when one is given (nothing is written then); empty when the
  // write failed.
  Lines Enter(PlayerTables& t, std::int32_t mapId, std::int32_t x, std::int32_t y,
              std::int32_t type, std::int64_t instance = 0);
  // Adds a gathering's experience to its life skill, with the levels it reaches.
  bool GainLiveSkill(PlayerTables& t, const GameContent::Gathering& g, Lines& out);
  // Keeps what the client reports of the map it leaves: its exploration value and the save
  // counter; false on a database error.
  bool KeepLeaving(PlayerTables& t, std::int32_t leaving, std::int32_t mapValue,
                   std::int64_t saveId, std::string& note);
  // Takes up the map entered once its transaction committed.
  void Entered();

  Context context_;
  std::int64_t userId_;
  ItemServices items_;
  QuestServices quests_;
  ProgressionServices progression_;
  SocialServices social_;
  // The map the player is on and its instance, once a map was entered on this connection.
  std::int32_t mapId_ = 0;
  std::int64_t instance_ = 0;
  std::int32_t device_ = 0;
  // The steady time of the last heartbeat counted, 0 before the first.
  std::int64_t lastHeardMs_ = 0;
  // Whether the last map entered sent server-made NPCs (the client then holds a list).
  bool madeNpcsSent_ = false;
  struct Entry {
    std::int32_t mapId = 0;
    std::int64_t instance = 0;
    bool madeNpcs = false;
  } entered_;
};

}  // namespace varnos::localserver
