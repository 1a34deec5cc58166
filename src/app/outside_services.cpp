#include "app/outside_services.h"

#include "backend/connect/served_files.h"
#include "backend/server.h"
#include "platform/data/build_settings.h"
#include "platform/data/files.h"
#include "services/backend/embedded_transport.h"
#include "services/backend/http_transport.h"
#include "services/local_services.h"

namespace Quindle {
namespace {

// The database is opened by the first request, which is off the main thread.
class InProcessBackend final : public EmbeddedBackend {
 public:
  explicit InProcessBackend(Backend::ServerOptions options) : m_options(std::move(options)) {}

  Json Exchange(const Json& batch, DateTime now) override {
    if (!m_server) m_server.emplace(m_options);
    return m_server->Exchange(batch, now);
  }
  Json CollectPushes(const Json& query) override { return m_server ? m_server->CollectPushes(query, {}) : Json(); }
  std::optional<std::string> File(const std::string& name) override { return Backend::ReadServedFile(m_options, name); }

 private:
  const Backend::ServerOptions m_options;
  std::optional<Backend::Server> m_server;
};

// It announces no bundle: that could only repeat the game's own content.
std::unique_ptr<BackendTransport> MakeEmbeddedTransport(bool stepped) {
  Files::CreateFolder("backend");
  Backend::ServerOptions options{.databaseFile = *Files::Resolve("backend/backend.db"),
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
