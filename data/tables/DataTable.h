#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/objects/Fields.h"

namespace varnos {

// A configuration table: the operations by which a table is filled, emptied and walked.
class IDataList {
 public:
  virtual ~IDataList() = default;
  virtual std::string_view TableName() const = 0;
  virtual std::string_view RowName() const = 0;
  virtual void ClearData() = 0;
  virtual std::size_t Count() const = 0;
};

// The container every table class is: one list `itemList` of its rows, in asset order. Rows are
// plain records with `void Reflect(engine::Fields&)` over their table fields in declared order
// (and `void Init()` where they parse packed columns). The asset is `{"itemList": [ {row}, ...]}`.
template <class Row>
class DataTable : public IDataList {
 public:
  using RowType = Row;

  std::vector<Row> itemList;

  void AddDataObj(Row row) { itemList.push_back(std::move(row)); }
  void ClearData() override { itemList.clear(); }
  std::size_t Count() const override { return itemList.size(); }
  const std::vector<Row>& GetEnumerator() const { return itemList; }

  void Reflect(engine::Fields& f) { f("itemList", itemList); }
};

}  // namespace varnos

// Declares a table class over its row class, with both class names as the loader finds them and
// the row member the rows are filed by (an int32 or a text):
//   VARNOS_DATA_TABLE(BagItemTable, BagItemData, id)
#define VARNOS_DATA_TABLE(Table, Row, key)                             \
  class Table final : public ::varnos::DataTable<Row> {                \
   public:                                                             \
    static constexpr std::string_view kTableName = #Table;             \
    static constexpr std::string_view kRowName = #Row;                 \
    static constexpr auto kKey = &Row::key;                            \
    std::string_view TableName() const override { return kTableName; } \
    std::string_view RowName() const override { return kRowName; }     \
  };
