/*
 * Builds a mail from the server's summary line and derives its texts, attachment and dates.
 * NewMailInfo fills the fields and calls UpdateAward for the attachment; the texts are looked up
 * in the language tables at each call, and the dates are worked out from sendTime without the
 * system's time zone.
 */
#include "features/commerce/MailInfo.h"

#include <cstdio>

#include "core/base/FormatArg.h"
#include "core/base/Parse.h"
#include "core/text/LanguageManager.h"
#include "data/tables/CommerceRows.h"
#include "data/team/ConfigRow.h"
#include "data/team/GameUtils.h"
#include "data/team/ItemInfo.h"
#include "data/team/PropertyIconInfo.h"
#include "net/messages/MailBreifAck.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"

namespace varnos {

namespace {

struct Civil {
  std::int64_t year;
  int month, day, hour, minute, second;
};

// Days since 1970-01-01 to a proleptic Gregorian date (Howard Hinnant's algorithm).
Civil ToCivil(std::int64_t seconds) {
  // Division truncates toward zero, so a negative time is moved to the day before: -1 gives day 0
  // and rest -1, then day -1 and rest 86399, which is 23:59:59.
  std::int64_t days = seconds / 86400;
  std::int64_t rest = seconds % 86400;
  if (rest < 0) {
    rest += 86400;
    --days;
  }
  // Counts from 0000-03-01 instead. With years starting in March the leap day comes last and does
  // not shift the months before it.
  days += 719468;
  // An era is 400 years of 146097 days; the adjustment rounds negative days down, not toward zero.
  const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const std::int64_t doe = days - era * 146097;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  // mp counts months from March, so 0 is March and 10 is January; January and February belong to
  // the next calendar year. Second 0 gives era 4, yoe 369, doy 306 and mp 10: day 1, month 1, year
  // 369 + 1600 + 1 = 1970.
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  const std::int64_t year = yoe + era * 400 + (month <= 2 ? 1 : 0);
  return {year,
          month,
          day,
          static_cast<int>(rest / 3600),
          static_cast<int>(rest % 3600 / 60),
          static_cast<int>(rest % 60)};
}

std::string Text(std::int32_t id) { return LanguageManager::Instance().GetLanguage(id); }

}  // namespace

std::shared_ptr<MailInfo> MailInfo::NewMailInfo(const Message::MailBreifAck& msg) {
  auto mail = std::make_shared<MailInfo>();
  mail->id = msg.id;
  mail->configID = msg.mailid;
  if (msg.mailid != 0) mail->mMailData = ConfigRow<MailData>(msg.mailid);
  if (msg.unCreateTim < 0 || msg.unCreateTim > kMaxSendTime) {
    engine::Log::Error("sMailBreif: mail " + std::to_string(msg.id) + " has a send time out of " +
                       "range (" + std::to_string(msg.unCreateTim) + "); shown as 1970-01-01");
  } else {
    mail->sendTime = msg.unCreateTim;
  }
  mail->mMailState = static_cast<MailStatus>(msg.state);
  // Empty pieces are dropped, so "5,,7" gives two arguments. The pieces are views into the message
  // and are copied to outlive it.
  for (std::string_view arg : engine::Split(msg.desParam, ",", engine::EmptyFields::Drop))
    mail->desParam.emplace_back(arg);
  mail->UpdateAward(msg);
  return mail;
}

std::string MailInfo::info() const {
  if (!mMailData) return {};
  // The server's arguments are shown as text, never as markup.
  std::vector<FormatArg> args;
  args.reserve(desParam.size());
  for (const std::string& arg : desParam) args.emplace_back(GameUtils::EscapeMarkup(arg));
  return LanguageManager::Instance().GetLanguage(mMailData->infoLid, args);
}

std::string MailInfo::title() const {
  return mMailData ? Text(mMailData->titleLid) : std::string();
}

std::string MailInfo::writer() const {
  return mMailData ? Text(mMailData->writerLid) : std::string();
}

void MailInfo::UpdateAward(const Message::MailBreifAck& msg) {
  // Emptied first, so a repeated call replaces the attachment instead of adding to it.
  mListAward.clear();
  if (msg.gold > 0)
    mListAward.push_back(std::make_shared<PropertyIconInfo>(PropertyName::gold, msg.gold));
  if (msg.money > 0)
    mListAward.push_back(std::make_shared<PropertyIconInfo>(PropertyName::money, msg.money));
  if (msg.param == "0") return;
  for (std::string_view piece : engine::Split(msg.param, ";", engine::EmptyFields::Drop)) {
    std::vector<std::int32_t> numbers;
    // Parts that are not numbers vanish without holding their place, and numbers after the second
    // are ignored. "101,3;102;103,0" attaches three of item 101; 102 has no count and is skipped
    // silently, 103 is skipped with a log line.
    for (std::string_view part : engine::Split(piece, ",", engine::EmptyFields::Drop))
      if (auto n = Parse::Int32(part)) numbers.push_back(*n);
    if (numbers.size() < 2) continue;
    if (numbers[1] < 1) {
      engine::Log::Error("sMailBreif: mail " + std::to_string(id) + " attaches " +
                         std::to_string(numbers[1]) + " of item " + std::to_string(numbers[0]) +
                         "; skipped");
      continue;
    }
    // A missing row is logged by the item factory.
    if (auto item = ItemInfo::NewItemInfo(numbers[0], numbers[1])) mListAward.push_back(item);
  }
}

bool MailInfo::isFinished() const {
  // Reading a mail with an attachment does not finish it, only taking the attachment does; without
  // one, any state but NOREAD will do.
  return hasAward() ? mMailState == MailStatus::ATTACH : mMailState != MailStatus::NOREAD;
}

std::string MailInfo::sendDateStr() const {
  const Civil c = ToCivil(sendTime);
  char text[32];
  std::snprintf(text, sizeof text, "%04lld-%02d-%02d", static_cast<long long>(c.year), c.month,
                c.day);
  return text;
}

std::string MailInfo::sendTimeStr() const {
  const Civil c = ToCivil(sendTime);
  char text[16];
  // The hour is not padded: 3665 seconds gives "1:01:05".
  std::snprintf(text, sizeof text, "%d:%02d:%02d", c.hour, c.minute, c.second);
  return text;
}

}  // namespace varnos
