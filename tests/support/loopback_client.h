// Raw HTTP over loopback connections, from any address of 127.0.0.0/8, for tests that must see what a client sees:
// status codes, deadlines and limits by address. Each connection carries one request, and asks the server to close it.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/data/json.h"

namespace Quindle {

class LoopbackClient {
 public:
  explicit LoopbackClient(int port) : m_port(port) {}
  LoopbackClient(const LoopbackClient&) = delete;
  LoopbackClient& operator=(const LoopbackClient&) = delete;
  ~LoopbackClient() {
    for (const int socket : m_open) close(socket);
  }

  // A connection from that address, closed with this object; -1 when the server cannot be reached.
  int Connect(const char* from) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    m_open.push_back(socket);
    sockaddr_in address{.sin_family = AF_INET};
    inet_pton(AF_INET, from, &address.sin_addr);
    if (bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return -1;
    address.sin_port = htons(static_cast<std::uint16_t>(m_port));
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    return connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 ? socket : -1;
  }

  static bool Write(int socket, std::string_view bytes) {
    return send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
  }

  // All that comes back before the server closes; what came within a few seconds, if it does not.
  static std::string ReadAll(int socket) {
    std::string answer;
    char piece[4096];
    for (pollfd waiting{socket, POLLIN, 0}; poll(&waiting, 1, 5000) > 0;) {
      const ssize_t count = recv(socket, piece, sizeof piece, 0);
      if (count <= 0) break;
      answer.append(piece, static_cast<std::size_t>(count));
    }
    return answer;
  }

  static std::string Post(const char* path, const Json& body) {
    const std::string text = body.Dump();
    return std::string("POST ") + path +
           " HTTP/1.1\r\nHost: x\r\nConnection: close\r\nContent-Length: " + std::to_string(text.size()) + "\r\n\r\n" +
           text;
  }

  // The status code, 0 for none, and the body.
  static std::pair<int, Json> Parse(const std::string& answer) {
    const int status = answer.starts_with("HTTP/1.1 ") && answer.size() > 12 ? std::stoi(answer.substr(9, 3)) : 0;
    const std::size_t body = answer.find("\r\n\r\n");
    return {status, body == std::string::npos ? Json() : Json::Parse(answer.substr(body + 4)).value_or(Json())};
  }

  std::pair<int, Json> Exchange(const char* from, const char* path, const Json& body) {
    const int socket = Connect(from);
    if (socket < 0 || !Write(socket, Post(path, body))) return {0, Json()};
    return Parse(ReadAll(socket));
  }

  // A batch of one request, from a device whose secret is made from its id.
  static Json Batch(const std::string& deviceId, const std::string& token, const char* name,
                    const Json& attributes = Json::Object()) {
    return Json::Object(
        {{"device", Json::Object({{"id", deviceId}, {"secret", "the secret of " + deviceId}})},
         {"requests", Json::Array({Json::Object({{"name", name}, {"token", token}, {"attributes", attributes}})})}});
  }

 private:
  int m_port;
  std::vector<int> m_open;
};

}  // namespace Quindle
