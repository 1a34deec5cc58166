// What the backend can do: the tables and request handlers of every topic. A topic is a file with one `Add...`
// function, listed in topics.cpp. The server owns the catalogue, which does not change once it is built.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "backend/request.h"

namespace Quindle::Backend {

enum class Access {
  // Needs an account's token.
  Player,
  // The ways of signing in.
  Anyone,
  // Needs a token and a development server.
  Tester,
};

enum class Effect {
  Writes,
  // Served on a connection of its own, beside other readers and the writer. Should it write after all, it is handled
  // again as a writer.
  ReadsOnly,
  // Writes, and may ask for a password's hash: its batches are served on workers of their own, so that sign-ins never
  // keep the others' requests waiting.
  Hashes,
};

class Catalogue {
 public:
  using Handler = Json (*)(Request&);
  struct Entry {
    Handler handler;
    Access access;
    Effect effect;
  };

  static Catalogue OfEveryTopic();

  void Handle(const std::string& name, Handler handler, Access access = Access::Player,
              Effect effect = Effect::Writes) {
    handlers[name] = {handler, access, effect};
  }

  std::map<std::string, Entry> handlers;
  // "CREATE ... IF NOT EXISTS" scripts, run at every start. Rows that belong to a player go with the account when their
  // column says "REFERENCES accounts ON DELETE CASCADE".
  std::vector<Sql> schemas;
  // Each adds its topic's share to the answer of "GetAdditionalDataOnConnect".
  std::vector<void (*)(Request&, Json& answer)> connectData;
  // Run before the requesting account is deleted, for what a cascade cannot do, such as handing a clan on.
  std::vector<void (*)(Request&)> beforeProfileDeletion;
};

}  // namespace Quindle::Backend
