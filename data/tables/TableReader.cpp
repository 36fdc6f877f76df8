/*
 * Turns the text of a table asset into row objects while the JSON parser runs. ReadRows checks the
 * size and hands the text to a RowParser, whose where_ moves from the outer object to itemList,
 * into a row and back as containers open and close. A key selects the current field; the value
 * after it is written through that field's pointer or handed to JsonFields, with nested values
 * first gathered by Capture. A bad row is dropped and reading goes on, while a table-wide failure
 * makes the handler return false, which ends the parse.
 */
#include "data/tables/TableReader.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/base/JsonText.h"
#include "platform/base/Log.h"
#include "platform/objects/JsonFields.h"

namespace varnos {
namespace {

using Json = nlohmann::json;
using engine::FieldKind;
using engine::FieldRef;

constexpr std::string_view kItemList = "itemList";

// A value of a field that is not stored directly, built as a small JSON tree for JsonFields.
class Capture {
 public:
  bool active() const { return !stack_.empty(); }
  // Replaces whatever an earlier capture left in root_. The stack then points into this object
  // itself, so a Capture must not be copied or moved while it is active.
  void Start(bool object) {
    root_ = object ? Json::object() : Json::array();
    stack_.push_back(&root_);
  }
  void Open(bool object) { stack_.push_back(Insert(object ? Json::object() : Json::array())); }
  // Holds the member name until its value arrives; Insert reads it only when the innermost
  // container is an object.
  void Key(std::string& key) { key_ = std::move(key); }
  void Add(Json value) { Insert(std::move(value)); }
  // True when the outermost container closed: the value is complete.
  bool Close() {
    // Only the pointer is dropped: the finished tree stays in root_, where value() can read it
    // until the next Start.
    stack_.pop_back();
    return stack_.empty();
  }
  const Json& value() const { return root_; }

 private:
  // Pointers on the stack stay valid: only the innermost container grows.
  Json* Insert(Json value) {
    Json& top = *stack_.back();
    if (top.is_array()) {
      top.push_back(std::move(value));
      return &top.back();
    }
    // A member name repeated within one object reuses its slot, so the last value wins.
    Json& slot = top[key_];
    slot = std::move(value);
    return &slot;
  }

  Json root_;
  std::vector<Json*> stack_;
  std::string key_;
};

// The SAX events of nlohmann-json turned into rows.
class RowParser {
 public:
  // The text behind origin, the schema and the sink are referred to, not copied, and must outlive
  // the parser.
  RowParser(std::string_view origin, const TableReader::Schema& schema, int keyIndex,
            TableReader::RowSink& sink)
      : origin_(origin),
        schema_(schema),
        keyIndex_(keyIndex),
        sink_(sink),
        loud_(std::string(origin)),
        quiet_(std::string(origin)) {
    // Both readers work on the same fields, but this one logs nothing: Deliver uses it for the
    // first try and looks only at its error count.
    quiet_.SetQuiet(true);
  }

  bool failed() const { return failed_; }
  bool complete() const { return where_ == Where::Done; }
  bool seenItemList() const { return seenItemList_; }

  // SAX interface.
  bool null() { return Scalar(Json(nullptr)); }
  bool boolean(bool v) {
    if (AtField() && Kind() == FieldKind::Bool) {
      *static_cast<bool*>(Field().ptr) = v;
      return true;
    }
    return Scalar(Json(v));
  }
  // The value is split into sign and magnitude so that one range check serves each integer type.
  // Subtracting from zero in unsigned arithmetic is defined even for the lowest 64-bit value,
  // whose negation would overflow.
  bool number_integer(std::int64_t v) {
    if (AtField() && StoreInteger(v < 0, v < 0 ? std::uint64_t(0) - static_cast<std::uint64_t>(v)
                                               : static_cast<std::uint64_t>(v)))
      return true;
    return Scalar(Json(v));
  }
  bool number_unsigned(std::uint64_t v) {
    if (AtField() && StoreInteger(false, v)) return true;
    return Scalar(Json(v));
  }
  bool number_float(double v, const std::string&) {
    if (AtField() && StoreFloating(v)) return true;
    return Scalar(Json(v));
  }
  bool string(std::string& v) {
    if (AtField() && Kind() == FieldKind::String) {
      *static_cast<std::string*>(Field().ptr) = std::move(v);
      return true;
    }
    return Scalar(Json(std::move(v)));
  }
  bool binary(Json::binary_t&) { return Fail("binary values are not JSON"); }
  bool start_object(std::size_t) { return Open(true); }
  bool start_array(std::size_t) { return Open(false); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  bool key(std::string& k) {
    if (skip_ > 0) return true;
    if (capture_.active()) {
      capture_.Key(k);
      return true;
    }
    if (where_ == Where::Top) {
      // Only the first itemList is read; a later one counts as an unknown member, so its rows are
      // skipped with a warning.
      if (k == kItemList && !seenItemList_) {
        top_ = TopMember::ItemList;
      } else {
        top_ = TopMember::Other;
        Warn(k, k, "not part of a table; ignored");
      }
    } else if (where_ == Where::Row) {
      // The hint is the field after the previous one. BeginRow and an unknown member both leave
      // field_ at -1, which makes the next hint 0.
      field_ = schema_.IndexOf(k, static_cast<std::size_t>(field_ + 1));
      // Keeps Field() within bounds if the sink supplied fewer fields than the schema has.
      if (field_ >= static_cast<int>(fields_.size())) field_ = -1;
      if (field_ < 0) {
        Warn(k, RowPath() + "." + k, "no such field; ignored");
      } else if (field_ == keyIndex_) {
        // Marks the key as present by name alone; if its value then turns out to be bad, Deliver
        // clears rowOk_ and the row is dropped anyway.
        keySeen_ = true;
      }
    }
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
    return Fail(std::string("not valid JSON: ") + e.what());
  }

 private:
  enum class Where { Start, Top, ItemList, Row, Done };
  enum class TopMember { None, ItemList, Other };

  // A value for a field of the current row, outside any skipped or captured value.
  bool AtField() const {
    // The skip and capture tests matter because where_ stays Row and field_ keeps its index
    // throughout a nested value, whose inner numbers and texts must not land in the field itself.
    return where_ == Where::Row && field_ >= 0 && skip_ == 0 && !capture_.active();
  }
  const FieldRef& Field() const { return fields_[static_cast<std::size_t>(field_)]; }
  FieldKind Kind() const { return Field().kind; }

  template <class I>
  static bool Fits(bool negative, std::uint64_t magnitude, I& out) {
    using L = std::numeric_limits<I>;
    if (negative) {
      if constexpr (!L::is_signed) {
        return false;
      } else {
        // The magnitude of the lowest value is one more than the highest value, so it is built
        // without negating min. For a 32-bit integer, -(min + 1) + 1 gives 2147483648: that
        // magnitude yields min directly, and 2147483649 is refused.
        auto limit = static_cast<std::uint64_t>(-(L::min() + 1)) + 1;
        if (magnitude > limit) return false;
        out = magnitude == limit ? L::min() : static_cast<I>(-static_cast<I>(magnitude));
        return true;
      }
    }
    if (magnitude > static_cast<std::uint64_t>(L::max())) return false;
    out = static_cast<I>(magnitude);
    return true;
  }

  // The common integer and float fields, stored directly; false leaves it to JsonFields.
  bool StoreInteger(bool negative, std::uint64_t magnitude) {
    void* p = Field().ptr;
    switch (Kind()) {
      case FieldKind::Int32:
        return Fits(negative, magnitude, *static_cast<std::int32_t*>(p));
      case FieldKind::Int64:
        return Fits(negative, magnitude, *static_cast<std::int64_t*>(p));
      case FieldKind::UInt32:
        return Fits(negative, magnitude, *static_cast<std::uint32_t*>(p));
      case FieldKind::Float: {
        // Integers written for a float or double field are accepted, rounded to the nearest value
        // where the type lacks the precision.
        double d = static_cast<double>(magnitude);
        *static_cast<float*>(p) = static_cast<float>(negative ? -d : d);
        return true;
      }
      case FieldKind::Double: {
        double d = static_cast<double>(magnitude);
        *static_cast<double*>(p) = negative ? -d : d;
        return true;
      }
      default:
        return false;
    }
  }
  bool StoreFloating(double v) {
    if (!std::isfinite(v)) return false;
    // The range is tested as a double before narrowing, because converting a value too large for
    // float is undefined. Such a value returns false and goes on to JsonFields.
    if (Kind() == FieldKind::Float && std::fabs(v) <= std::numeric_limits<float>::max()) {
      *static_cast<float*>(Field().ptr) = static_cast<float>(v);
      return true;
    }
    if (Kind() == FieldKind::Double) {
      *static_cast<double*>(Field().ptr) = v;
      return true;
    }
    return false;
  }

  // Takes the scalars that were not stored directly. Skipping is tested first, then capturing,
  // since in both cases the scalar belongs to a nested value and where_ describes only the
  // container around it.
  bool Scalar(Json value) {
    if (skip_ > 0) return true;
    if (capture_.active()) {
      capture_.Add(std::move(value));
      return true;
    }
    switch (where_) {
      case Where::Start:
        return Fail("a table must be a JSON object, got " + engine::JsonText::Describe(value));
      case Where::Top:
        if (top_ == TopMember::ItemList)
          return Fail("itemList: expected an array, got " + engine::JsonText::Describe(value));
        top_ = TopMember::None;
        return true;
      case Where::ItemList:
        BadElement(value);
        return true;
      case Where::Row:
        if (field_ >= 0) Deliver(value);
        return true;
      case Where::Done:
        return true;
    }
    return true;
  }

  bool Open(bool object) {
    // Counts each container, including skipped and captured ones, so ignored data cannot nest past
    // the limit either.
    if (++depth_ > engine::JsonText::kMaxDepth)
      return Fail("nested deeper than " + std::to_string(engine::JsonText::kMaxDepth) + " levels");
    if (skip_ > 0) {
      // skip_ is the number of open containers of the ignored value. For an unknown member holding
      // {"a":[1]} it goes 1, 2, 1, 0, and normal reading resumes at 0.
      ++skip_;
      return true;
    }
    if (capture_.active()) {
      capture_.Open(object);
      return true;
    }
    switch (where_) {
      case Where::Start:
        if (!object) return Fail("a table must be a JSON object, got an array");
        where_ = Where::Top;
        return true;
      case Where::Top:
        if (top_ == TopMember::ItemList) {
          top_ = TopMember::None;
          if (object) return Fail("itemList: expected an array, got an object");
          seenItemList_ = true;
          where_ = Where::ItemList;
          return true;
        }
        top_ = TopMember::None;
        skip_ = 1;
        return true;
      case Where::ItemList:
        if (!object) {
          BadElement(Json::array());
          skip_ = 1;
          return true;
        }
        BeginRow();
        return true;
      case Where::Row:
        if (field_ < 0) {
          skip_ = 1;
        } else {
          // Any container for a known field is captured, whatever the field's kind; whether the
          // kind accepts an array or object is left to JsonFields once the capture is complete.
          capture_.Start(object);
        }
        return true;
      case Where::Done:
        return Fail("text after the table");
    }
    return true;
  }

  bool Close() {
    --depth_;
    if (skip_ > 0) {
      --skip_;
      return true;
    }
    if (capture_.active()) {
      // The outermost bracket of a captured value completes it, and only then is the field read.
      // The state stays at Row, ready for the next member.
      if (capture_.Close()) Deliver(capture_.value());
      return true;
    }
    switch (where_) {
      case Where::Top:
        where_ = Where::Done;
        break;
      case Where::ItemList:
        where_ = Where::Top;
        break;
      case Where::Row:
        EndRow();
        where_ = Where::ItemList;
        break;
      default:
        break;
    }
    return true;
  }

  void BeginRow() {
    // The sink refills fields_ with pointers into the new row. They must be fetched anew for each
    // row, since a growing row vector may move its elements.
    sink_.Begin(fields_);
    where_ = Where::Row;
    field_ = -1;
    rowOk_ = true;
    keySeen_ = false;
  }

  void EndRow() {
    // A missing key is reported in place of the general message. Other missing members are
    // accepted, and their fields keep the values the new row began with.
    if (keyIndex_ >= 0 && !keySeen_) {
      loud_.Error(RowPath(),
                  "no \"" + schema_.name(static_cast<std::size_t>(keyIndex_)) + "\"; row left out");
      rowOk_ = false;
    } else if (!rowOk_) {
      loud_.Error(RowPath(), "row left out");
    }
    // Called once for each Begin, kept or not, because the sink drops the row it added last.
    sink_.End(rowOk_);
    ++row_;
  }

  void BadElement(const Json& value) {
    // The library's type_name() says "number" for integers and floats alike, so integers are named
    // here.
    const char* type = value.is_number_integer() ? "integer" : value.type_name();
    loud_.Error(RowPath(), std::string("expected a row object, got ") + type + "; left out");
    // Left-out elements are counted too, so the index in later messages remains the position in
    // the text.
    ++row_;
  }

  // The value of the current field, through JsonFields: quietly first, and only when that fails
  // once more with the field's path in the message.
  void Deliver(const Json& value) {
    const FieldRef& field = Field();
    // The error count is the only sign of failure used here, so it is compared before and after
    // the read.
    std::size_t before = quiet_.errorCount();
    quiet_.ReadField(value, field, {});
    if (quiet_.errorCount() == before) return;
    // The row is only marked: its remaining members are still read, so their errors are reported
    // as well.
    rowOk_ = false;
    loud_.ReadField(value, field, RowPath() + "." + schema_.name(static_cast<std::size_t>(field_)));
  }

  std::string RowPath() const { return "itemList[" + std::to_string(row_) + "]"; }

  // One warning per member name: a column the client does not know repeats on every row.
  void Warn(const std::string& name, const std::string& path, std::string_view what) {
    // Names are shared between the top level and the rows, and once kMaxLogged different names
    // have been warned about, further ones are silent.
    if (!warned_.emplace(name).second || warned_.size() > engine::JsonFields::kMaxLogged) return;
    engine::Log::Warning(std::string(origin_) + ": " + path + ": " + std::string(what));
  }

  // Table-wide failures are always logged, whatever the count of row errors before.
  bool Fail(const std::string& why) {
    // Only the first failure is logged. The false result is what stops the parser.
    if (!failed_) engine::Log::Error(std::string(origin_) + ": " + why + "; table not read");
    failed_ = true;
    return false;
  }

  std::string_view origin_;
  const TableReader::Schema& schema_;
  int keyIndex_;
  TableReader::RowSink& sink_;
  engine::JsonFields loud_;
  engine::JsonFields quiet_;

  Where where_ = Where::Start;
  TopMember top_ = TopMember::None;
  bool seenItemList_ = false;
  int depth_ = 0;
  int skip_ = 0;
  Capture capture_;

  // Parallel to the schema: field_ indexes both, so the sink must list the fields in schema order.
  std::vector<FieldRef> fields_;
  int field_ = -1;
  std::size_t row_ = 0;
  bool rowOk_ = true;
  bool keySeen_ = false;
  std::set<std::string, std::less<>> warned_;
  bool failed_ = false;
};

}  // namespace

TableReader::Schema::Schema(const std::vector<engine::NamedField>& fields) {
  names_.reserve(fields.size());
  kinds_.reserve(fields.size());
  for (std::size_t i = 0; i < fields.size(); ++i) {
    names_.push_back(fields[i].name);
    kinds_.push_back(fields[i].ref.kind);
    // For a repeated name emplace keeps the first index, though a matching hint can still select a
    // later one.
    index_.emplace(fields[i].name, static_cast<int>(i));
  }
}

int TableReader::Schema::IndexOf(std::string_view name, std::size_t hint) const {
  // Rows usually list their members in declaration order.
  if (hint < names_.size() && names_[hint] == name) return static_cast<int>(hint);
  auto it = index_.find(name);
  return it == index_.end() ? -1 : it->second;
}

// Rows may already have reached the sink when this returns false, so the caller must discard them,
// as Read does by dropping its table.
bool TableReader::ReadRows(std::string_view text, std::string_view origin, const Schema& schema,
                           int keyIndex, RowSink& sink) {
  if (text.size() > engine::JsonText::kMaxBytes) {
    engine::Log::Error(std::string(origin) + ": larger than " +
                       std::to_string(engine::JsonText::kMaxBytes) + " bytes; table not read");
    return false;
  }
  RowParser parser(origin, schema, keyIndex, sink);
  bool ok = Json::sax_parse(text.data(), text.data() + text.size(), &parser);
  if (!ok || parser.failed()) return false;
  if (!parser.complete()) {
    engine::Log::Error(std::string(origin) + ": not a complete table; table not read");
    return false;
  }
  // A missing itemList is no failure: the text {} gives true and no rows.
  if (!parser.seenItemList())
    engine::Log::Warning(std::string(origin) + ": no \"itemList\"; the table is empty");
  return true;
}

}  // namespace varnos
