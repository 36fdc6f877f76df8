#pragma once

#include <cstdint>

namespace varnos {

namespace Message {
class LoadChallengeAck;
class ChallengeAck;
class LoadAchievementAck;
class AchievementAwardAck;
class AchievementFinishAck;
class LoadHandbookAck;
class HandbookAck;
class LoadTitleAck;
class TitleAck;
class ScienceAck;
class BuyScienceAck;
class TechTreeAck;
class LoadTechTreeAck;
}  // namespace Message

// The handlers of the progression messages and their senders, the message manager's part for
// achievements, challenges, the handbook, titles, science and the technology tree. The server
// owns this state: nothing here changes it but what the lines say. A line before the managers
// exist is logged and skipped. Main thread only.
class ProgressionMessages {
 public:
  static void SendAchievementQuery(std::int32_t mainType);
  static void SendAchievementAward(std::int32_t configid);
  static void SendChallengeAward(std::int32_t id);
  static void SendTechTree(std::int32_t configid);
  static void SendScience();
  static void SendBuyScience(std::int32_t configid);
  static void SendQueryHandbook();
  // Takes the worn title off (`takeOff`) or wears `configid`.
  static void SendTitleUse(std::int32_t configid, bool takeOff);

  static void OnLoadChallengeAck(Message::LoadChallengeAck& msg);
  static void OnChallengeAck(Message::ChallengeAck& msg);
  static void OnLoadAchievementAck(Message::LoadAchievementAck& msg);
  static void OnAchievementAwardAck(Message::AchievementAwardAck& msg);
  static void OnAchievementFinishAck(Message::AchievementFinishAck& msg);
  static void OnLoadHandbookAck(Message::LoadHandbookAck& msg);
  static void OnHandbookAck(Message::HandbookAck& msg);
  static void OnLoadTitleAck(Message::LoadTitleAck& msg);
  static void OnTitleAck(Message::TitleAck& msg);
  static void OnScienceAck(Message::ScienceAck& msg);
  static void OnBuyScienceAck(Message::BuyScienceAck& msg);
  static void OnTechTreeAck(Message::TechTreeAck& msg);
  static void OnLoadTechTreeAck(Message::LoadTechTreeAck& msg);
};

}  // namespace varnos
