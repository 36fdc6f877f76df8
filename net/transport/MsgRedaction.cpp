/*
 * Keeps masking rules by message tag and rewrites lines for the log. Register fills the table;
 * Redact looks up the line's tag and copies the line field by field. A tag without a rule leaves
 * its line unchanged, so registration must come before logging.
 */
#include "net/transport/MsgRedaction.h"

#include <algorithm>

namespace varnos {

std::unordered_map<std::string, MsgRedaction::Rule, MsgRedaction::Hash, std::equal_to<>>&
MsgRedaction::Rules() {
  // Made on first use and never destroyed, so static initialisers and destructors elsewhere can
  // still reach it.
  static auto* rules = new std::unordered_map<std::string, Rule, Hash, std::equal_to<>>();
  return *rules;
}

void MsgRedaction::Register(std::string_view tag, std::initializer_list<std::size_t> fields) {
  auto& rules = Rules();
  auto it = rules.find(tag);
  if (it == rules.end()) it = rules.emplace(std::string(tag), Rule{}).first;
  Rule& rule = it->second;
  // Stays set: a later list for the same tag does not narrow the masking.
  if (fields.size() == 0) rule.all = true;
  rule.fields.insert(rule.fields.end(), fields.begin(), fields.end());
}

bool MsgRedaction::IsRegistered(std::string_view tag) { return Rules().contains(tag); }

std::string MsgRedaction::Redact(std::string_view line) {
  // The tag is the first run of non-blanks, as the dispatcher reads it.
  const std::size_t tagStart = std::min(line.find_first_not_of(' '), line.size());
  const std::size_t tagEnd = std::min(line.find(' ', tagStart), line.size());
  const auto& rules = Rules();
  auto it = rules.find(line.substr(tagStart, tagEnd - tagStart));
  if (it == rules.end()) return std::string(line);
  const Rule& rule = it->second;

  std::string out(line.substr(0, tagEnd));
  std::size_t field = 0;
  std::size_t pos = tagEnd;
  while (pos < line.size()) {
    // Blanks are copied one by one and advance no field: with field 1 registered, "cTag 7  abc 9"
    // becomes "cTag 7  *** 9".
    if (line[pos] == ' ') {
      out += ' ';
      ++pos;
      continue;
    }
    std::size_t end = std::min(line.find(' ', pos), line.size());
    const bool masked =
        rule.all || std::find(rule.fields.begin(), rule.fields.end(), field) != rule.fields.end();
    if (masked) {
      out += kMask;
    } else {
      out.append(line.substr(pos, end - pos));
    }
    ++field;
    pos = end;
  }
  return out;
}

void MsgRedaction::Clear() { Rules().clear(); }

}  // namespace varnos
