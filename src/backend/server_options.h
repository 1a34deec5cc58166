// How one backend is set up. Fixed once it runs.
#pragma once

#include <string>

#include "backend/storage/secrets.h"
#include "platform/data/resources.h"

namespace Quindle::Backend {

struct ServerOptions {
  std::string databaseFile = ":memory:";
  bool flushCommits = false;
  // Reads the whole database at the start, which then throws DamagedDatabase for one that is not sound.
  bool verifyDatabase = false;
  HashCost hashCost = HashCost::Interactive;
  // Passwords hashed at once; 0 for half the cores, at most four. As many again may wait, and more are refused.
  int hashThreads = 0;
  // Accepts the testers' requests.
  bool development = false;
  // The content bundle to announce and serve; empty for none.
  std::string bundleFile;
  // Its data and pictures are the resources under "Backend/".
  ResourceTable content;
};

}  // namespace Quindle::Backend
