#include "app/outside_services.h"

#include <filesystem>
#include <stdexcept>

#include "backend/connect/served_files.h"
#include "backend/server.h"
#include "platform/base/log.h"
#include "platform/data/build_settings.h"
#include "platform/data/files.h"
#include "services/backend/embedded_transport.h"
#include "services/backend/http_transport.h"
#include "services/local_services.h"

namespace Quindle {
namespace {

constexpr std::string_view DATABASE_FILE = "backend/backend.db";

// The database is opened by the first request, which is off the main thread. A damaged one is kept aside, and the
// player's progress reaches the fresh one as after a first sign-in.
class InProcessBackend final : public EmbeddedBackend {
 public:
  explicit InProcessBackend(Backend::ServerOptions options) : m_options(std::move(options)) {}

  Json Exchange(const Json& batch, DateTime now) override {
    if (!m_server) Open();
    return m_server->Exchange(batch, now);
  }
  Json CollectPushes(const Json& query) override { return m_server ? m_server->CollectPushes(query, {}) : Json(); }
  std::optional<std::string> File(const std::string& name) override { return Backend::ReadServedFile(m_options, name); }

 private:
  // Off the main thread; the data folder is set before the first request.
  void Open() {
    namespace fs = std::filesystem;
    const fs::path file = m_options.databaseFile;
    std::error_code ignored;
    // One made before the backend made its database private.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace, ignored);
    try {
      m_server.emplace(m_options);
    } catch (const Backend::DamagedDatabase& damage) {
      // The journal holds the newest commits, and a fresh database must not read it.
      const std::optional<std::string> aside = Files::SetAside(file.string(), {"-wal", "-shm"});
      if (!aside) throw std::runtime_error("the damaged database cannot be set aside");
      Log::Error("The backend's database is damaged ({}); it is kept as {}, and a new one is started", damage.what(),
                 fs::path(*aside).filename().string());
      m_server.emplace(m_options);
    }
  }

  const Backend::ServerOptions m_options;
  std::optional<Backend::Server> m_server;
};

// It announces no bundle: that could only repeat the game's own content.
std::unique_ptr<BackendTransport> MakeEmbeddedTransport(bool stepped) {
  Files::CreateFolder("backend");
  Backend::ServerOptions options{.databaseFile = *Files::Resolve(DATABASE_FILE),
                                 .verifyDatabase = true,
                                 .hashCost = stepped ? Backend::HashCost::Minimal : Backend::HashCost::Interactive,
                                 .development = BuildSettings::Instance().development,
                                 .content = Resources::Table()};
  return std::make_unique<EmbeddedTransport>(std::make_shared<InProcessBackend>(std::move(options)), stepped);
}

}  // namespace

void ProvideOutsideServices(const std::string& backendUrl, bool stepped) {
  ProvideLocalServices(backendUrl.empty() ? MakeEmbeddedTransport(stepped)
                                          : std::make_unique<HttpTransport>(backendUrl));
}

}  // namespace Quindle
