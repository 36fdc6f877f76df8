#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varnos::localserver {

// One partner of a player, as the server keeps it.
struct PartnerState {
  std::int64_t id = 0;  // instance id, issued by the database
  std::int32_t configID = 0;
  std::int32_t level = 1;
  std::int32_t exp = 0;
  std::int32_t awakeCount = 0;
  std::int32_t mp = 0;
  std::int32_t formation = 0;
  std::int32_t dying = 0;
  // A new partner's ability rows (each at level 1); a loaded one's abilities as they travel
  // ("id,row,level" joined by ";", empty for none).
  std::vector<std::int32_t> startAbilities;
  std::string abilities;

  // The partner's record of the partner list acknowledgements ("&" between the parts; no
  // property books yet: "0").
  std::string Record() const;
};

// A player's state as the server keeps it, and the lines of the user load that carry it.
class PlayerState {
 public:
  struct Field {
    std::string_view name;  // the field's name, also its database column
    bool text;              // else a decimal integer
  };
  // The fields of the user record after the user id, in wire order.
  static constexpr std::array<Field, 36> kUserFields{{
      {"money", false},
      {"gold", false},
      {"partnerID", false},
      {"name", true},
      {"vp", false},
      {"honor", false},
      {"saveID", false},
      {"lastTownSceneID", false},
      {"achievement", false},
      {"handbook", false},
      {"tansuo", false},
      {"title", false},
      {"sleep_count", false},
      {"sleep_free_count", false},
      {"formation_count", false},
      {"headIcon", false},
      {"guides", true},
      {"town_number", false},
      {"durable_pool", false},
      {"wish_count", false},
      {"copy_day_count", false},
      {"mp_pool", false},
      {"release_task_count", false},
      {"accept_task_count", false},
      {"max_release_task_count", false},
      {"max_accept_task_count", false},
      {"teamFlag", false},
      {"now_endless_floor", false},
      {"use_vp", false},
      {"runePoint", false},
      {"caijiExp", false},
      {"caijiLevel", false},
      {"famuExp", false},
      {"famuLevel", false},
      {"wakuangExp", false},
      {"wakuangLevel", false},
  }};
  static std::optional<std::size_t> IndexOf(std::string_view field);

  std::int64_t userId = 0;
  // The map the server holds as the player's current one, and the client id of the device that
  // last entered it.
  std::int32_t curMapID = 0;
  std::int32_t gameClient = 0;
  std::vector<PartnerState> partners;
  // What a new player starts with beyond the record: bag items (on a quick-bar slot counted
  // from 1, or 0 for none) and known recipes.
  struct StartItem {
    std::int32_t configID = 0;
    std::int32_t count = 0;
    std::int32_t quickSlot = 0;
  };
  std::vector<StartItem> startItems;
  std::vector<std::int32_t> startRecipes;
  // The load lists as they travel, empty for none: bag items and equipment ("|" between
  // records), recipes ("|") and the quick bar ("pos,id" entries joined by ";").
  std::string itemList, equipList, recipeList, quickBarList;
  // Progression: challenges ("id,passed,award,entries" joined by "|"), technology levels
  // ("id,level" joined by ";"), open handbook entries and owned titles (ids joined by ",").
  std::string challengeList, techList, handbookList, titleList;

  // Integer fields hold 0, text fields the empty text until set.
  PlayerState();
  // A text field's value, or an integer field's decimal text.
  const std::string& Get(std::string_view field) const;
  std::int64_t GetInt(std::string_view field) const;
  // False for an unknown field, an integer field given something that is no integer, or a text
  // that a message field cannot carry (blanks, "#", control characters).
  bool Set(std::string_view field, std::string_view value);
  bool SetInt(std::string_view field, std::int64_t value);

  // "sUser" with the user id and the 36 fields ("0" for an empty text).
  std::string UserLine() const;
  // The user record, the load acknowledgements of every feature (empty lists as "0") and last
  // the end of the load at the server time given.
  std::vector<std::string> LoadLines(std::int64_t serverTimeMs) const;

  // Whether a text can travel as one message field.
  static bool IsFieldText(std::string_view text);

 private:
  std::array<std::string, kUserFields.size()> values_;
};

}  // namespace varnos::localserver
