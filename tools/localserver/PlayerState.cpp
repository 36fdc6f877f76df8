/*
 * Keeps one player's record as text in the order of kUserFields and writes it out as the lines of
 * the user load. Access by name goes through IndexOf to a position in values_, and UserLine walks
 * the same array from front to back, so reordering the field table changes the wire layout too.
 */
#include "tools/localserver/PlayerState.h"

#include <charconv>

namespace varnos::localserver {
namespace {

bool IsInteger(std::string_view text, std::int64_t* out = nullptr) {
  std::int64_t v = 0;
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v, 10);
  // The whole text must be used up: "42a" stops at the "a" and fails, as does a number too large
  // for 64 bits. out is written only on success.
  if (text.empty() || ec != std::errc() || p != text.data() + text.size()) return false;
  if (out) *out = v;
  return true;
}

std::string OrZero(const std::string& text) { return text.empty() ? "0" : text; }

}  // namespace

std::string PartnerState::Record() const {
  return std::to_string(id) + "&" + std::to_string(configID) + "&" + std::to_string(level) + "&" +
         std::to_string(exp) + "&" + std::to_string(awakeCount) + "&" + std::to_string(mp) + "&" +
         std::to_string(formation) + "&" + std::to_string(dying) + "&" + OrZero(abilities) + "&0";
}

std::optional<std::size_t> PlayerState::IndexOf(std::string_view field) {
  for (std::size_t i = 0; i < kUserFields.size(); ++i)
    if (kUserFields[i].name == field) return i;
  return std::nullopt;
}

PlayerState::PlayerState() {
  for (std::size_t i = 0; i < kUserFields.size(); ++i)
    if (!kUserFields[i].text) values_[i] = "0";
}

const std::string& PlayerState::Get(std::string_view field) const {
  // Get returns a reference, so an unknown field needs an empty string that outlives the call.
  static const std::string none;
  auto i = IndexOf(field);
  return i ? values_[*i] : none;
}

std::int64_t PlayerState::GetInt(std::string_view field) const {
  std::int64_t v = 0;
  // A failed parse leaves v at 0, which is the answer for unknown fields and non-numeric texts.
  IsInteger(Get(field), &v);
  return v;
}

bool PlayerState::Set(std::string_view field, std::string_view value) {
  auto i = IndexOf(field);
  if (!i) return false;
  // A text field may be cleared with an empty value, but an integer field may not.
  if (kUserFields[*i].text ? !(value.empty() || IsFieldText(value)) : !IsInteger(value))
    return false;
  values_[*i] = std::string(value);
  return true;
}

bool PlayerState::SetInt(std::string_view field, std::int64_t value) {
  auto i = IndexOf(field);
  if (!i || kUserFields[*i].text) return false;
  values_[*i] = std::to_string(value);
  return true;
}

bool PlayerState::IsFieldText(std::string_view text) {
  if (text.empty()) return false;
  for (unsigned char c : text)
    if (c <= ' ' || c == '#' || c == 0x7F) return false;
  return true;
}

std::string PlayerState::UserLine() const {
  std::string line = "sUser " + std::to_string(userId);
  for (const std::string& v : values_) line += " " + OrZero(v);
  return line;
}

std::vector<std::string> PlayerState::LoadLines(std::int64_t serverTimeMs) const {
  std::string partnerList;
  // The separator goes before every record but the first, so two partners give "a|b" and none
  // leaves the list empty for OrZero.
  for (const PartnerState& p : partners)
    partnerList += (partnerList.empty() ? "" : "|") + p.Record();
  return {
      UserLine(),
      "sLoadPartner " + OrZero(partnerList),
      "sLoadItem " + OrZero(itemList),
      "sLoadEquip " + OrZero(equipList),
      "sLoadCombin " + OrZero(recipeList),
      "sLoadQuickBar " + OrZero(quickBarList),
      "sLoadGameEvent 0",
      "sLoadChallenge " + OrZero(challengeList),
      "sLoadAchievement 0 0",
      "sLoadHandbook " + OrZero(handbookList),
      "sLoadTitle " + OrZero(titleList),
      "sLoadTechTree " + OrZero(techList),
      "sLoadUserEnd " + std::to_string(serverTimeMs) + " " + std::to_string(curMapID) + " " +
          std::to_string(gameClient),
  };
}

}  // namespace varnos::localserver
