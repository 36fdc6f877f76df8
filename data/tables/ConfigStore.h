#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "core/base/Debuger.h"
#include "data/tables/TableIndex.h"
#include "platform/base/Log.h"

namespace varnos {

// The configuration tables and language texts, filed by row class and key: int-keyed tables,
// text-keyed tables and the language tables, with the registry of which table holds which row
// class. Filing a table replaces the table of that name; a row that repeats a key, or whose Init
// fails, is logged and left out. Rows are shared with the table they came from, so a row handed
// out stays valid for as long as it is held. Main thread only.
class ConfigStore {
 public:
  // Files the rows of a table read under its int or text key member (nullptr: the table is
  // missing, logged), running each filed row's Init when asked.
  template <class Table, class K, bool Init>
  void FileTable(std::shared_ptr<Table> table, K Table::RowType::*key,
                 std::bool_constant<Init> init) {
    if constexpr (std::is_same_v<K, std::int32_t>) {
      FileConfig(mDicTableData, std::move(table), key, init);
    } else {
      static_assert(std::is_same_v<K, std::string>, "a table is keyed by an int32 or a text");
      FileConfig(mDicStringTableData, std::move(table), key, init);
    }
  }

  // Files a language table read (nullptr: missing, logged) into the language texts; rows whose
  // id is there already are logged and left out.
  template <class Table>
  void FileLanguage(std::shared_ptr<Table> asset, std::int32_t Table::RowType::*key) {
    using Row = typename Table::RowType;
    const std::string name(Table::kTableName);
    auto it = mDicLanguageData.find(name);
    if (it == mDicLanguageData.end()) {
      it = mDicLanguageData.emplace(name, TableIndex<std::int32_t>(RowTypeOf<Row>())).first;
      mDicTableName[RowTypeOf<Row>()] = name;
    }
    if (!asset) {
      Debuger::LogError("LoadTable: " + name + " == NULL", 5);
      return;
    }
    FileRows(it->second, name, std::move(asset), key, std::false_type{});
  }

  // Empties the int-keyed and text-keyed tables; the row registry and the language texts stay.
  void ClearTable();
  void ClearLanguage();

  template <class Value>
  std::shared_ptr<const Value> Find(std::int32_t id) const {
    return std::static_pointer_cast<const Value>(FindRow(RowTypeOf<Value>(), id));
  }
  template <class Value>
  std::shared_ptr<const Value> FindString(std::string_view id) const {
    return std::static_pointer_cast<const Value>(FindStringRow(RowTypeOf<Value>(), id));
  }
  template <class Value>
  std::optional<std::vector<std::shared_ptr<const Value>>> All() const {
    return Rows<Value>(FindIntTable(RowTypeOf<Value>()));
  }
  // An empty list for a registered text-keyed table not loaded now.
  template <class Value>
  std::optional<std::vector<std::shared_ptr<const Value>>> AllString() const {
    bool registered = false;
    auto rows = Rows<Value>(FindStringTable(RowTypeOf<Value>(), registered));
    if (!rows && registered) rows.emplace();
    return rows;
  }

  // The table that holds rows of that class, or nullptr while none has been read.
  const std::string* TableNameOf(RowTypeId rowType) const;

  std::shared_ptr<const void> FindRow(RowTypeId type, std::int32_t id) const;
  std::shared_ptr<const void> FindStringRow(RowTypeId type, std::string_view id) const;

 private:
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  template <class V>
  using ByName = std::unordered_map<std::string, V, TextHash, std::equal_to<>>;
  using IntStore = ByName<TableIndex<std::int32_t>>;
  using StringStore = ByName<TableIndex<std::string>>;

  template <class Store, class Table, class K, bool Init>
  void FileConfig(Store& store, std::shared_ptr<Table> table, K Table::RowType::*key,
                  std::bool_constant<Init> init) {
    using Row = typename Table::RowType;
    const std::string name(Table::kTableName);
    if (!table) {
      Debuger::LogError("LoadTable: " + name + " == NULL", 5);
      return;
    }
    auto& index =
        store.insert_or_assign(name, typename Store::mapped_type(RowTypeOf<Row>())).first->second;
    mDicTableName[RowTypeOf<Row>()] = name;
    FileRows(index, name, std::move(table), key, init);
  }

  // Files each row under its key in list order; a repeated key is logged and its row left out
  // (not initialised). A row whose Init fails is logged and left out.
  template <class Index, class Table, class K, bool Init>
  static void FileRows(Index& index, const std::string& name, std::shared_ptr<Table> table,
                       K Table::RowType::*key, std::bool_constant<Init>) {
    using Row = typename Table::RowType;
    std::shared_ptr<const Table> owner = table;
    for (Row& row : table->itemList) {
      const K& k = row.*key;
      if (index.Find(k)) {
        engine::Log::Error("_path = " + name + " has repetid = " + KeyText(k));
        continue;
      }
      if constexpr (Init) {
        static_assert(
            requires { row.Init(); }, "the row class has no Init");
        if (!RunInit([&row] { row.Init(); }, name, KeyText(k))) continue;
      }
      index.Add(k, std::shared_ptr<const void>(owner, &row));
    }
  }
  static bool RunInit(const std::function<void()>& init, const std::string& table,
                      const std::string& key);
  static std::string KeyText(std::int32_t key) { return std::to_string(key); }
  static const std::string& KeyText(const std::string& key) { return key; }

  const TableIndex<std::int32_t>* FindIntTable(RowTypeId type) const;
  const TableIndex<std::string>* FindStringTable(RowTypeId type, bool& registered) const;

  template <class Value, class Index>
  static std::optional<std::vector<std::shared_ptr<const Value>>> Rows(const Index* index) {
    if (!index) return std::nullopt;
    std::vector<std::shared_ptr<const Value>> rows;
    if (index->rowType() != RowTypeOf<Value>()) return rows;
    rows.reserve(index->size());
    for (const auto& row : index->rows())
      rows.push_back(std::static_pointer_cast<const Value>(row));
    return rows;
  }

  // Row registry: row class to the name of the table that holds such rows.
  std::unordered_map<RowTypeId, std::string> mDicTableName;
  IntStore mDicTableData;
  StringStore mDicStringTableData;
  IntStore mDicLanguageData;
};

}  // namespace varnos
