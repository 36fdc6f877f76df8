#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/objects/Fields.h"

namespace varnos {

// Reads a configuration table asset, `{"itemList": [ {row}, ... ]}`, straight into its row
// objects in one pass over the text: no JSON tree is built for the table. Each row object's
// members are matched by name to the row class's reflected fields, which are collected once per
// row class. Plain fields (bool, integers, float, double, text) are stored as they are read;
// other kinds (enumerations, lists, nested records) are read by engine::JsonFields, so every
// field kind takes the value forms that JsonFields describes.
//
// The text is untrusted: sizes and nesting are capped as engine::JsonText caps them. A row with a
// value of the wrong type, or without its key member, is logged ("<origin>: itemList[3].id:
// ...") and left out; an element that is no object is left out likewise; an unknown member is
// warned about once per name and ignored. Text that is not JSON, or not an object whose
// "itemList" is an array, gives no table (logged). Nothing throws.
class TableReader {
 public:
  // The reflected fields of a row class, in declaration order.
  class Schema {
   public:
    template <class Row>
    static const Schema& Of() {
      static const Schema schema = [] {
        Row probe{};
        return Schema(engine::CollectFields(probe));
      }();
      return schema;
    }

    std::size_t size() const { return names_.size(); }
    const std::string& name(std::size_t i) const { return names_[i]; }
    engine::FieldKind kind(std::size_t i) const { return kinds_[i]; }
    // The index of the field of that name, or -1; `hint` is tried first.
    int IndexOf(std::string_view name, std::size_t hint) const;

   private:
    struct Hash {
      using is_transparent = void;
      std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    explicit Schema(const std::vector<engine::NamedField>& fields);

    std::vector<std::string> names_;
    std::vector<engine::FieldKind> kinds_;
    std::unordered_map<std::string, int, Hash, std::equal_to<>> index_;
  };

  // Where the rows go while they are read: Begin makes a new row and gives its fields in
  // schema order, End keeps or drops it.
  class RowSink {
   public:
    virtual ~RowSink() = default;
    virtual void Begin(std::vector<engine::FieldRef>& fields) = 0;
    virtual void End(bool keep) = 0;
  };

  // A new table of the rows read, or nullptr when the text is unreadable as a table (logged).
  // `keyIndex` is the schema index of the member every row must have, or -1 for none.
  template <class Table>
  static std::shared_ptr<Table> Read(std::string_view text, std::string_view origin,
                                     int keyIndex = -1) {
    using Row = typename Table::RowType;
    auto table = std::make_shared<Table>();
    VectorSink<Row> sink(table->itemList);
    if (!ReadRows(text, origin, Schema::Of<Row>(), keyIndex, sink)) return nullptr;
    return table;
  }

  // The schema index of a row member (`&MobData::id`), or -1 when Reflect does not list it.
  template <class Row, class M>
  static int IndexOf(M Row::*member) {
    Row probe{};
    auto fields = engine::CollectFields(probe);
    for (std::size_t i = 0; i < fields.size(); ++i)
      if (fields[i].ref.ptr == static_cast<void*>(&(probe.*member))) return static_cast<int>(i);
    return -1;
  }

  // The rows of the text into the sink; false when the text is unreadable as a table.
  static bool ReadRows(std::string_view text, std::string_view origin, const Schema& schema,
                       int keyIndex, RowSink& sink);

 private:
  class FieldList : public engine::Fields {
   public:
    explicit FieldList(std::vector<engine::FieldRef>& out) : out_(out) {}
    void Visit(std::string_view, const engine::FieldRef& field) override { out_.push_back(field); }

   private:
    std::vector<engine::FieldRef>& out_;
  };

  template <class Row>
  class VectorSink final : public RowSink {
   public:
    explicit VectorSink(std::vector<Row>& rows) : rows_(rows) {}
    void Begin(std::vector<engine::FieldRef>& fields) override {
      fields.clear();
      FieldList list(fields);
      rows_.emplace_back().Reflect(list);
    }
    void End(bool keep) override {
      if (!keep) rows_.pop_back();
    }

   private:
    std::vector<Row>& rows_;
  };
};

}  // namespace varnos
