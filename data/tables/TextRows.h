#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/tables/DataTable.h"
#include "data/tables/DialogChoiceType.h"
#include "data/tables/GameNoticeType.h"
#include "platform/objects/Fields.h"

namespace varnos {

// The rows of words the game shows and of the conversations and guides built from them.

// A text in the current language.
class GameLanguageData {
 public:
  std::int32_t id = 0;
  std::string data;

  void Reflect(engine::Fields& f);
};

// A notice: a passing line or a dialog.
class GameNoticeData {
 public:
  std::int32_t id = 0;
  std::int32_t type = 0;
  std::int32_t param = 0;
  std::int32_t time = 0;
  std::int32_t needSystem = 0;
  std::string info;
  std::string titleStr;
  std::string okStr;
  std::string cancelStr;

  GameNoticeType noticeType() const { return static_cast<GameNoticeType>(type); }

  void Reflect(engine::Fields& f);
};

// A loading tip.
class LoadingTipsData {
 public:
  std::int32_t id = 0;
  std::int32_t state = 0;
  std::int32_t level = 0;
  std::string info;

  void Reflect(engine::Fields& f);
};

// One line of a conversation.
class DialogData {
 public:
  std::int32_t id = 0;
  std::int32_t modelID = 0;
  std::int32_t isLeft = 0;
  std::int32_t talkLid = 0;
  std::int32_t nextid = 0;
  std::string opStr;
  std::int32_t islock = 0;

  std::vector<std::int32_t> mOpList;

  // Parses the choices and empties opStr.
  void Init();
  const std::vector<std::int32_t>& opList() const { return mOpList; }

  void Reflect(engine::Fields& f);
};

// A choice offered in a dialog.
class DialogChoiceData {
 public:
  std::int32_t id = 0;
  std::int32_t opLid = 0;
  std::int32_t opType = 0;
  std::string opParam;
  std::int32_t nextDialog = 0;

  DialogChoiceType dialogChoiceType() const { return static_cast<DialogChoiceType>(opType); }

  void Reflect(engine::Fields& f);
};

// One candidate of an NPC's ordinary dialog.
class GameDialogData {
 public:
  std::int32_t id = 0;
  std::int32_t dialogID = 0;
  std::string partnerID;
  std::int32_t partnerType = 0;
  std::string needGameEventID;

  // Unset while partnerID is empty: the candidate then has no partner test.
  std::optional<std::vector<std::int32_t>> mPartnerList;

  void Init();
  // nullptr when the candidate has no partner test.
  const std::vector<std::int32_t>* partnerList() const {
    return mPartnerList ? &*mPartnerList : nullptr;
  }

  void Reflect(engine::Fields& f);
};

// A story chapter.
class StoryData {
 public:
  std::int32_t id = 0;
  std::int32_t nameLid = 0;
  std::int32_t count = 0;

  void Reflect(engine::Fields& f);
};

// One step of a guide.
class GuideData {
 public:
  std::int32_t id = 0;
  std::int32_t type = 0;
  std::string param;
  std::string wndName;
  std::string uiPath;
  std::int32_t openFun = 0;
  std::int32_t noticeType = 0;
  std::int32_t noticeLanID = 0;
  std::int32_t helpNoticeLanID = 0;
  float cdTime = 0.0f;

  void Reflect(engine::Fields& f);
};

// A guide made of consecutive steps.
class GuideGroupData {
 public:
  std::int32_t id = 0;
  std::int32_t startid = 0;
  std::int32_t endid = 0;
  std::int32_t frontid = 0;
  std::int32_t nextid = 0;
  std::int32_t finishLeaveScene = 0;
  std::string sceneName;

  void Reflect(engine::Fields& f);
};

// Row of a table the client does not load.
class GameSettingData {
 public:
  std::int32_t id = 0;
  std::int32_t nameLid = 0;
  std::string icon;
  std::int32_t initopen = 0;
  std::int32_t needLevel = 0;
  std::int32_t needFloor = 0;

  void Reflect(engine::Fields& f);
};

VARNOS_DATA_TABLE(GameLanguageTable, GameLanguageData, id)
VARNOS_DATA_TABLE(GameNoticeTable, GameNoticeData, id)
VARNOS_DATA_TABLE(LoadingTipsTable, LoadingTipsData, id)
VARNOS_DATA_TABLE(DialogTable, DialogData, id)
VARNOS_DATA_TABLE(DialogChoiceTable, DialogChoiceData, id)
VARNOS_DATA_TABLE(GameDialogTable, GameDialogData, id)
VARNOS_DATA_TABLE(StoryTable, StoryData, id)
VARNOS_DATA_TABLE(GuideTable, GuideData, id)
VARNOS_DATA_TABLE(GuideGroupTable, GuideGroupData, id)
VARNOS_DATA_TABLE(GameSettingTable, GameSettingData, id)

}  // namespace varnos
