/*
 * Wraps a single SQLite statement from prepare to finalize. A caller binds its values, steps, then
 * reads the columns of the current row. A failed prepare leaves a null handle, on which binding
 * does nothing and stepping returns SQLITE_ERROR, so ok() must hold before columns are read.
 */
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/Log.h"

namespace varnos::localserver {

// One prepared statement of the stand-in's database; values are bound by position, from 1.
class SqlStatement {
 public:
  SqlStatement(sqlite3* db, const std::string& sql) : db_(db) {
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt_, nullptr) != SQLITE_OK) {
      engine::Log::Error(std::string("localserver: SQL prepare failed: ") + sqlite3_errmsg(db));
      stmt_ = nullptr;
    }
  }
  // The destructor finalizes the handle, so a copy would finalize it twice.
  SqlStatement(const SqlStatement&) = delete;
  SqlStatement& operator=(const SqlStatement&) = delete;
  ~SqlStatement() { sqlite3_finalize(stmt_); }

  bool ok() const { return stmt_ != nullptr; }
  SqlStatement& Bind(int i, std::int64_t v) {
    if (stmt_) sqlite3_bind_int64(stmt_, i, v);
    return *this;
  }
  SqlStatement& Bind(int i, std::string_view v) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the view may end before the step.
    if (stmt_) sqlite3_bind_text(stmt_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
    return *this;
  }
  // SQLITE_ROW, SQLITE_DONE or an error (logged).
  int Step() {
    if (!stmt_) return SQLITE_ERROR;
    int rc = sqlite3_step(stmt_);
    // A constraint violation is returned without a log line, for the caller to judge.
    if (rc != SQLITE_ROW && rc != SQLITE_DONE && rc != SQLITE_CONSTRAINT)
      engine::Log::Error(std::string("localserver: SQL failed: ") + sqlite3_errmsg(db_));
    return rc;
  }
  bool Done() { return Step() == SQLITE_DONE; }
  // Columns count from 0, unlike bound values; a NULL reads as 0.
  std::int64_t Int(int col) const { return sqlite3_column_int64(stmt_, col); }
  std::int32_t Int32(int col) const { return sqlite3_column_int(stmt_, col); }
  std::string Text(int col) const {
    // The text is fetched first, so that the byte count describes its text form.
    const unsigned char* t = sqlite3_column_text(stmt_, col);
    return t ? std::string(reinterpret_cast<const char*>(t),
                           static_cast<std::size_t>(sqlite3_column_bytes(stmt_, col)))
             : std::string();
  }

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace varnos::localserver
