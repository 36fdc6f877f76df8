#pragma once

namespace varnos {

namespace Message {
class GameEventAck;
class LoadGameEventAck;
class TaskAck;
class TaskCountAck;
class TaskFinishAck;
class TaskQueryAck;
class TaskShowNpcAck;
}  // namespace Message

// The handlers of the task and game-event messages, the message manager's part for the quests:
// the task list and its single-task changes, the NPCs' task markers, the game events finished
// before the login and in play. The server owns the progress: the team state changes only as
// the lines say. Main thread only.
class QuestMessages {
 public:
  static void OnTaskQueryAck(Message::TaskQueryAck& msg);
  static void OnTaskAck(Message::TaskAck& msg);
  static void OnTaskFinishAck(Message::TaskFinishAck& msg);
  static void OnTaskCountAck(Message::TaskCountAck& msg);
  static void OnTaskShowNpcAck(Message::TaskShowNpcAck& msg);
  static void OnLoadGameEventAck(Message::LoadGameEventAck& msg);
  static void OnGameEventAck(Message::GameEventAck& msg);
};

}  // namespace varnos
