// The backend's SQLite database. Statements are compile-time texts with "?" parameters, so no outside text can become
// SQL. A row is a JSON object keyed by column name. Failures throw. Not safe for two threads at once.
#pragma once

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

// What a file that is not a sound database throws.
struct DamagedDatabase : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Database {
 public:
  // An array or object is bound as its JSON text.
  using Parameters = std::initializer_list<Json>;

  // `file` may be ":memory:". A commit always survives a killed process; with `flushCommits`, a power cut too. A new
  // file, and the journal that goes with it, can be read by its owner alone.
  Database(const std::string& file, bool flushCommits);

  // Reads every page, and throws DamagedDatabase unless all is sound.
  void Verify();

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

  sqlite3_stmt* Prepare(Sql sql);
  void Check(int result) const;

  std::unique_ptr<sqlite3, Closer> m_connection;
  std::map<const char*, std::unique_ptr<sqlite3_stmt, Closer>> m_statements;
};

// Rolls back unless it was committed.
class Transaction {
 public:
  explicit Transaction(Database& database);
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction();

  void Commit();

 private:
  Database* m_database;
};

}  // namespace Quindle::Backend
