// The backend's SQLite database. Statements are compile-time texts with "?" parameters, so no outside text can become
// SQL. A row is a JSON object keyed by column name. Failures throw. Not safe for two threads at once: each thread
// has a connection of its own.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/data/json.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Quindle::Backend {

struct Sql {
  consteval Sql(const char* literal) : text(literal) {}
  const char* text;
};

// What SQLite refused, with its result code and the system's error number, if any.
struct DatabaseFailure : std::runtime_error {
  DatabaseFailure(const char* message, int code, int systemError = 0)
      : std::runtime_error(message), code(code), systemError(systemError) {}
  // A write on a connection that only reads.
  bool IsWriteOnReader() const;
  // No room on the disk, which passes once some is made.
  bool IsDiskFull() const;

  int code;
  int systemError;
};

// What a file that is not a sound database throws.
struct DamagedDatabase : DatabaseFailure {
  using DatabaseFailure::DatabaseFailure;
};

class Database {
 public:
  // An array or object is bound as its JSON text.
  using Parameters = std::initializer_list<Json>;

  // `file` may be ":memory:". A commit always survives a killed process; with `flushCommits`, a power cut too. A new
  // file, and the journal that goes with it, can be read by its owner alone. The journal's files stay, emptied, when
  // the connection closes, so that readers can open the database again even on a full disk. Where the disk is too full
  // to set the journal up, the connection opens all the same, and `SetUpJournal` is to be called again once there is
  // room.
  Database(const std::string& file, bool flushCommits);
  // A connection that only reads a file which a writer has set up, and sees the last commit before each transaction.
  static Database Reader(const std::string& file);

  // A write-ahead log, which lets readers read while the writer writes, flushed as the constructor was told. Outside a
  // transaction; throws.
  void SetUpJournal();

  // Whether a transaction is open, which some failures end on their own.
  bool InTransaction() const;
  // The rows that this connection has inserted, updated or deleted since it opened.
  std::int64_t Changes() const;
  // Whether the file holds no table, view or index yet.
  bool IsEmpty();

  // Reads every page, and throws DamagedDatabase unless all is sound. A connection that finds its file damaged leaves
  // the file and its journal as they are when it closes.
  void Verify();

  // A function of no arguments that statements, views and triggers may call as `name()`; it must not touch the
  // database. It is read once for each run of a statement, however many rows that meets, so it must not change within
  // one; nor may an index or a stored column use it. Define it before the first statement that uses it.
  void Define(const char* name, std::function<std::int64_t()> value);

  // Several statements, without parameters.
  void Run(Sql script);
  // The number of rows changed.
  int Execute(Sql statement, Parameters parameters = {});
  std::vector<Json> Rows(Sql query, Parameters parameters = {});
  // The first row, and its first column; null when there is none.
  Json Row(Sql query, Parameters parameters = {});
  Json Value(Sql query, Parameters parameters = {});

 private:
  struct Closer {
    void operator()(sqlite3* connection) const;
    void operator()(sqlite3_stmt* statement) const;
  };

  Database() = default;
  void Open(const std::string& file, int flags);
  sqlite3_stmt* Prepare(Sql sql);
  // Throws DamagedDatabase for a file that is not sound, after `KeepAsFound`.
  void Check(int result) const;
  // From now on the connection writes nothing as it closes.
  void KeepAsFound() const;

  bool m_flushCommits = false;
  // Outlive the connection that calls them.
  std::vector<std::unique_ptr<std::function<std::int64_t()>>> m_functions;
  std::unique_ptr<sqlite3, Closer> m_connection;
  std::map<const char*, std::unique_ptr<sqlite3_stmt, Closer>> m_statements;
};

// Rolls back unless it was committed.
class Transaction {
 public:
  enum class Kind {
    Writing,
    // Sees one state of the database throughout, whatever is committed meanwhile.
    Reading,
  };

  explicit Transaction(Database& database, Kind kind = Kind::Writing);
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction();

  void Commit();

 private:
  Database* m_database;
};

}  // namespace Quindle::Backend
