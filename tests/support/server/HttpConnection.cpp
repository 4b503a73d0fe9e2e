/*
 * Speaks just enough HTTP/1.1 over a blocking loopback socket to trade JSON with a server. A
 * request goes out as one formatted write; a reply is cut from a buffer that outlives the call, so
 * bytes past its end wait there for the next read. A connection that was refused or has ended
 * shows as an empty result, not as an exception.
 */
#include "tests/support/server/HttpConnection.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace marma::testing {

HttpConnection::HttpConnection(std::uint16_t port, const char* from)
    : _socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  if (from) {
    sockaddr_in source{.sin_family = AF_INET};
    inet_pton(AF_INET, from, &source.sin_addr);
    // The source port stays zero, so the kernel picks a free one.
    if (bind(_socket, reinterpret_cast<const sockaddr*>(&source), sizeof source) != 0) {
      throw std::runtime_error(std::string("cannot connect from ") + from);
    }
  }
  const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  // A refused connection shows like any other that has ended: nothing can be read from it.
  std::ignore = connect(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
}

HttpConnection::~HttpConnection() {
  close(_socket);
}

std::optional<Reply> HttpConnection::Send(std::string_view method, std::string_view path, const Json& body,
                                          std::string_view accessToken) {
  const std::string text = body.IsNull() ? "" : body.Dump();
  Write(
      fmt::format("{0} {1} HTTP/1.1\r\nHost: localhost\r\nAuthorization: Bearer {2}\r\nContent-Length: {3}\r\n\r\n{4}",
                  method, path, accessToken, text.size(), text));
  return Read();
}

void HttpConnection::Write(std::string_view bytes) {
  // Without MSG_NOSIGNAL, writing to a connection that the peer has closed would raise SIGPIPE and
  // end the whole process.
  send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

std::optional<Reply> HttpConnection::Read() {
  constexpr std::string_view kEndOfHead = "\r\n\r\n";
  constexpr std::string_view kLength = "Content-Length: ";
  while (_received.find(kEndOfHead) == std::string::npos) {
    if (!ReadMore()) return std::nullopt;
  }
  const std::size_t start = _received.find(kEndOfHead) + kEndOfHead.size();
  const std::size_t length = std::atoi(_received.c_str() + _received.find(kLength) + kLength.size());
  while (_received.size() < start + length) {
    if (!ReadMore()) return std::nullopt;
  }
  // In "HTTP/1.1 200 OK" the first space precedes the code; atoi skips it and stops after 200.
  Reply reply{std::atoi(_received.c_str() + _received.find(' ')), Json::Parse(_received.substr(start, length)),
              _received.substr(0, start)};
  _received.erase(0, start + length);
  return reply;
}

bool HttpConnection::ReadMore() {
  std::array<char, 8192> buffer;
  const auto count = recv(_socket, buffer.data(), buffer.size(), 0);
  if (count > 0) _received.append(buffer.data(), count);
  // Zero is an orderly end and a negative count an error; both count as the end.
  return count > 0;
}

}  // namespace marma::testing
