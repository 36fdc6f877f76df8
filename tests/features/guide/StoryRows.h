/*
 * Builds story chapter and event rows for tests and puts their texts into the fake text table at
 * the same time. Each text id is a fixed base plus the row's id, so a test can replace a single
 * text afterwards. The caller still has to load the returned rows into their tables.
 */
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "data/tables/QuestRows.h"
#include "data/tables/TextRows.h"
#include "tests/data/TeamTestSupport.h"

namespace varnos::testing {

// Story chapters of (id, event count), each named "Chapter <id>".
inline std::vector<StoryData> StoryChapters(FakeTexts& texts,
                                            std::initializer_list<std::pair<int, int>> chapters) {
  std::vector<StoryData> rows;
  for (auto [id, count] : chapters) {
    StoryData row;
    row.id = id;
    row.nameLid = 500 + id;
    row.count = count;
    rows.push_back(row);
    texts.texts[500 + id] = "Chapter " + std::to_string(id);
  }
  return rows;
}

// Story events, each named "Event <id>" and told "Told <id>".
inline std::vector<GameEventData> StoryEvents(FakeTexts& texts, std::initializer_list<int> ids) {
  std::vector<GameEventData> rows;
  for (int id : ids) {
    GameEventData row;
    row.id = id;
    // Event 2001, for example, gets its name from text 602001 and its telling from 702001.
    row.nameLid = 600000 + id;
    row.desLid = 700000 + id;
    row.isStory = 1;
    rows.push_back(row);
    texts.texts[600000 + id] = "Event " + std::to_string(id);
    texts.texts[700000 + id] = "Told " + std::to_string(id);
  }
  return rows;
}

}  // namespace varnos::testing
