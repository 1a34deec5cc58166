/*
 * Wraps one SQLite connection, passing values in and out as Json and turning failing result codes
 * into exceptions. Execute, Row and Value all go through Rows, which takes a cached statement from
 * Prepare, binds, steps and resets it; Check then sorts damage from other failures. Transaction
 * rolls back in its destructor unless Commit succeeded. Connections are opened without SQLite's
 * own mutex, so two threads must not use one at the same time.
 */
#include "backend/storage/database.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace Quindle::Backend {
namespace {

int Bind(sqlite3_stmt* statement, int index, const Json& value) {
  switch (value.GetKind()) {
    case Json::Kind::Null: return sqlite3_bind_null(statement, index);
    case Json::Kind::Bool: return sqlite3_bind_int(statement, index, value.AsBool());
    case Json::Kind::Integer: return sqlite3_bind_int64(statement, index, value.AsInt64());
    case Json::Kind::Real: return sqlite3_bind_double(statement, index, value.AsDouble());
    default:
      // Lists and objects are stored as their JSON text, and Column gives them back as a string
      // that the reader must parse.
      const std::string text = value.IsString() ? value.AsString() : value.Dump();
      // SQLITE_TRANSIENT makes SQLite copy the text, which is gone when this function returns,
      // before the statement is stepped.
      return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  }
}

Json Column(sqlite3_stmt* statement, int index) {
  switch (sqlite3_column_type(statement, index)) {
    case SQLITE_NULL: return {};
    case SQLITE_INTEGER: return sqlite3_column_int64(statement, index);
    case SQLITE_FLOAT: return sqlite3_column_double(statement, index);
    default:
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
      // The size is asked for after the text, since fetching the text may convert the value and
      // change its length.
      return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, index)));
  }
}

// Names the file, and what stands in the way where the system says.
std::string CannotOpen(const std::string& file, const char* message, int systemError) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path folder = fs::absolute(file, error).parent_path();
  if (!error && !fs::is_directory(folder, error)) {
    return fmt::format("cannot open the database {}: there is no folder {}", file, folder.string());
  }
  return fmt::format("cannot open the database {}: {}", file, systemError != 0 ? std::strerror(systemError) : message);
}

}  // namespace

// A writer empties the journal that it keeps, so that no old page in it can be read over a file that was put back or
// replaced meanwhile. Should that fail, as on a full disk, what remains is what a killed process leaves. A connection
// that found its file damaged writes nothing as it closes, so that the file and its journal stay as they were found.
void Database::Closer::operator()(sqlite3* connection) const {
  int leftAsFound = 0;
  // Passing -1 reads the setting that KeepAsFound makes, without changing it.
  sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, -1, &leftAsFound);
  if (leftAsFound == 0 && sqlite3_db_readonly(connection, "main") == 0) {
    sqlite3_wal_checkpoint_v2(connection, "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  }
  // SQLite refuses to close a connection that still has unfinalized statements, so the cached ones
  // must be destroyed first.
  sqlite3_close(connection);
}
void Database::Closer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

// The low byte of an extended code is its primary code: 1032 & 0xff is 8, SQLITE_READONLY.
// Server::TryReading uses this to hand a request over to the writer.
bool DatabaseFailure::IsWriteOnReader() const { return (code & 0xff) == SQLITE_READONLY; }

// SQLite names a full disk itself where it writes a database or its journal, and as a failure to grow the readers'
// shared index otherwise.
bool DatabaseFailure::IsDiskFull() const {
  // The SHMSIZE code is compared whole, because its low byte is shared by every I/O error.
  return (code & 0xff) == SQLITE_FULL || code == SQLITE_IOERR_SHMSIZE ||
         ((code & 0xff) == SQLITE_IOERR && (systemError == ENOSPC || systemError == EDQUOT));
}

Database::Database(const std::string& file, bool flushCommits) : m_flushCommits(flushCommits) {
  // SQLite gives its journal the database's own permissions.
  if (file != ":memory:") {
    // Creates a missing file readable by its owner alone; an existing one keeps its mode and
    // contents. A failure is left for Open to report. The descriptor is closed before SQLite opens
    // the file, as closing it later would drop the process's POSIX locks.
    if (const int created = open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600); created >= 0) close(created);
  }
  Open(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  // SQLite keeps this setting per connection, and the ON DELETE CASCADE clauses have no effect
  // without it.
  Run("PRAGMA foreign_keys = ON");
  int persist = 1;
  // Keeps the journal file when the last connection closes, where SQLite would delete it; Closer
  // empties it instead.
  sqlite3_file_control(m_connection.get(), "main", SQLITE_FCNTL_PERSIST_WAL, &persist);
  try {
    SetUpJournal();
  } catch (const DatabaseFailure& failure) {
    // With a full disk the connection can still read, and Server::SetUp calls SetUpJournal again
    // later.
    if (!failure.IsDiskFull()) throw;
  }
}

void Database::SetUpJournal() {
  Run(m_flushCommits ? Sql("PRAGMA synchronous = FULL") : Sql("PRAGMA synchronous = NORMAL"));
  Run("PRAGMA journal_mode = WAL");
}

Database Database::Reader(const std::string& file) {
  Database reader;
  reader.Open(file, SQLITE_OPEN_READONLY);
  return reader;
}

void Database::Open(const std::string& file, int flags) {
  sqlite3* connection = nullptr;
  const int result = sqlite3_open_v2(file.c_str(), &connection, flags | SQLITE_OPEN_NOMUTEX, nullptr);
  // Owned before the result is looked at: SQLite usually hands out a connection even on failure,
  // which holds the error message and must be closed.
  m_connection.reset(connection);
  if ((result & 0xff) == SQLITE_CANTOPEN) {
    const int systemError = sqlite3_system_errno(connection);
    throw DatabaseFailure(CannotOpen(file, sqlite3_errmsg(connection), systemError).c_str(), result, systemError);
  }
  Check(result);
  sqlite3_extended_result_codes(connection, 1);
  // Waits up to two seconds for another connection's lock before failing as busy.
  sqlite3_busy_timeout(connection, 2000);
}

bool Database::InTransaction() const { return sqlite3_get_autocommit(m_connection.get()) == 0; }

// Counts since the connection opened and does not fall on a rollback, so Server::AnswerAsEmpty can
// compare it before and after a handler.
std::int64_t Database::Changes() const { return sqlite3_total_changes64(m_connection.get()); }

bool Database::IsEmpty() { return Value("SELECT count(*) FROM sqlite_schema").AsInt64() == 0; }

void Database::Check(int result) const {
  if (result == SQLITE_OK || result == SQLITE_DONE) return;
  const int primary = result & 0xff;
  const char* message = sqlite3_errmsg(m_connection.get());
  if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB) {
    // Marked before throwing, so that Closer leaves the damaged file and its journal alone.
    KeepAsFound();
    throw DamagedDatabase(message, result);
  }
  throw DatabaseFailure(message, result, sqlite3_system_errno(m_connection.get()));
}

void Database::Verify() {
  try {
    const Json verdict = Value("PRAGMA quick_check");
    if (verdict != "ok") {
      throw DamagedDatabase(verdict.IsString() ? verdict.AsString().c_str() : "it fails its check", SQLITE_CORRUPT);
    }
  } catch (const DamagedDatabase&) {
    // The verdict thrown above does not pass through Check, so the connection is marked here too.
    KeepAsFound();
    throw;
  }
}

// Its journal is not folded into it on closing, nor emptied.
void Database::KeepAsFound() const {
  if (m_connection) sqlite3_db_config(m_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

void Database::Define(const char* name, std::function<std::int64_t()> value) {
  // Held by pointer so that the address given to SQLite stays valid when the list grows.
  auto& function = m_functions.emplace_back(std::make_unique<std::function<std::int64_t()>>(std::move(value)));
  const auto call = [](sqlite3_context* context, int, sqlite3_value**) {
    sqlite3_result_int64(context, (*static_cast<std::function<std::int64_t()>*>(sqlite3_user_data(context)))());
  };
  // Deterministic lets SQLite reuse a result within a statement, so the value must not change
  // while one runs.
  Check(sqlite3_create_function_v2(m_connection.get(), name, 0, SQLITE_UTF8 | SQLITE_INNOCUOUS | SQLITE_DETERMINISTIC,
                                   function.get(), call, nullptr, nullptr, nullptr));
}

void Database::Run(Sql script) { Check(sqlite3_exec(m_connection.get(), script.text, nullptr, nullptr, nullptr)); }

sqlite3_stmt* Database::Prepare(Sql sql) {
  // A failed preparation leaves the entry empty, and the next call tries again.
  auto& statement = m_statements[sql.text];
  if (!statement) {
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(m_connection.get(), sql.text, -1, &prepared, nullptr));
    statement.reset(prepared);
  }
  return statement.get();
}

std::vector<Json> Database::Rows(Sql query, Parameters parameters) {
  sqlite3_stmt* statement = Prepare(query);
  // Bindings outlive a reset, so a parameter left out would silently keep the value of the
  // previous call.
  if (static_cast<int>(parameters.size()) != sqlite3_bind_parameter_count(statement)) {
    throw std::logic_error(std::string("Wrong number of parameters for ") + query.text);
  }
  int index = 0;
  for (const Json& parameter : parameters) Check(Bind(statement, ++index, parameter));

  std::vector<Json> rows;
  while (sqlite3_step(statement) == SQLITE_ROW) {
    Json& row = rows.emplace_back();
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
      row.Set(sqlite3_column_name(statement, column), Column(statement, column));
    }
  }
  // Reports the failure of the last step, if there was one.
  Check(sqlite3_reset(statement));
  return rows;
}

int Database::Execute(Sql statement, Parameters parameters) {
  Rows(statement, parameters);
  // Only INSERT, UPDATE and DELETE set this count, without cascaded rows; after another statement
  // it is still the older one's.
  return sqlite3_changes(m_connection.get());
}

Json Database::Row(Sql query, Parameters parameters) {
  std::vector<Json> rows = Rows(query, parameters);
  return rows.empty() ? Json() : std::move(rows.front());
}

Json Database::Value(Sql query, Parameters parameters) {
  const Json row = Row(query, parameters);
  // Null means either no row or a NULL in the column.
  return row.IsNull() ? row : row.Members().front().value;
}

Transaction::Transaction(Database& database, Kind kind) : m_database(&database) {
  // IMMEDIATE takes the write lock at the start, so waiting happens here and not halfway, at the
  // first write. A plain BEGIN fixes its snapshot at the first read.
  kind == Kind::Writing ? database.Execute("BEGIN IMMEDIATE") : database.Execute("BEGIN");
}

Transaction::~Transaction() {
  try {
    if (m_database) m_database->Execute("ROLLBACK");
  } catch (const std::runtime_error&) {
    // After some failures, a full disk among them, SQLite has rolled back already.
  }
}

void Transaction::Commit() {
  m_database->Execute("COMMIT");
  // Cleared only once COMMIT has succeeded; if it throws, the destructor still rolls back.
  m_database = nullptr;
}

}  // namespace Quindle::Backend
