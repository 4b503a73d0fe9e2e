#include "server/http/HttpServer.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

namespace marma::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::ip::tcp;
using beast::error_code;
using namespace std::chrono_literals;

constexpr std::uint32_t kMaxHeaderSize = 8 * 1024;
constexpr auto kLinger = 1s;
constexpr auto kAcceptPause = 50ms;

class Session;

/// What the connections of one server share. Only the network thread changes it.
struct Shared {
  HttpServer::Handler handler;
  HttpLimits limits;
  std::set<Session*> sessions = {};
  /// The connections of each client, as `ClientOf` tells them apart.
  std::map<std::string, std::size_t> perAddress = {};
  /// Those that have not sent a whole request, or are idle between requests, or linger after the last, by when they
  /// began to: the first of them gives way when a new connection finds every seat taken. A request that a worker
  /// answers, and its reply, never do.
  std::map<std::uint64_t, Session*> waiting = {};
  std::uint64_t waits = 0;
  bool stopping = false;

  /// Whether a client may connect; in a full table, closes the connection that has waited longest to make room.
  bool MakeRoomFor(const std::string& client);
};

/// One connection: read a request, have a worker answer it, write the reply, and again.
class Session : public std::enable_shared_from_this<Session> {
 public:
  Session(tcp::socket socket, asio::ip::address address, std::string client, Shared& shared, asio::thread_pool& workers)
      : _stream(std::move(socket)),
        _address(std::move(address)),
        _client(std::move(client)),
        _shared(shared),
        _workers(workers) {
    _shared.sessions.insert(this);
    ++_shared.perAddress[_client];
  }
  ~Session() { Leave(); }

  /// Closes the connection and frees its seat at once.
  void GiveWay() {
    Leave();
    _stream.close();
  }

  /// Waits up to the idle time-out for a request to begin, and then as long as the headers may take.
  void Read() {
    StartWaiting();
    _parser.emplace();
    _parser->header_limit(kMaxHeaderSize);
    _parser->body_limit(kMaxBodySize);
    _stream.expires_after(_shared.limits.idleTimeout);
    if (_buffer.size() > 0) return ReadHeader();
    _stream.async_read_some(_buffer.prepare(kMaxHeaderSize),
                            [self = shared_from_this()](error_code error, std::size_t size) {
                              self->_buffer.commit(size);
                              if (!error) self->ReadHeader();
                            });
  }

  /// Cancelling spares a read that has already taken bytes which the parser has yet to see; closing would not.
  void CloseIfIdle() {
    error_code ignored;
    if (_parser && !_parser->got_some() && _buffer.size() == 0 && _stream.socket().available(ignored) == 0) {
      _stream.socket().cancel(ignored);
    }
  }

 private:
  void ReadHeader() {
    _stream.expires_after(std::min(_shared.limits.headerTimeout, _shared.limits.idleTimeout));
    http::async_read_header(
        _stream, _buffer, *_parser,
        [self = shared_from_this()](error_code error, std::size_t size) { self->OnHeader(error, size); });
  }

  void OnHeader(error_code error, std::size_t size) {
    // The parser's own limit leaves out the request line, and lets through about twice as much in many small fields.
    if (!error && size > kMaxHeaderSize) error = http::error::header_limit;
    if (error) return OnRead(error);
    // The body, up to 256 KiB, may take as long as an idle connection.
    _stream.expires_after(_shared.limits.idleTimeout);
    http::async_read(_stream, _buffer, *_parser,
                     [self = shared_from_this()](error_code error, std::size_t) { self->OnRead(error); });
  }

  void OnRead(error_code error) {
    // A request read after the connection gave way, from bytes that had already come, would be done unanswered.
    if (_hasLeft) return;
    if (error == http::error::body_limit) return Refuse({413, "The body is too large."});
    if (error == http::error::header_limit) return Refuse({431, "The headers are too large."});
    if (error == http::error::end_of_stream) return;
    if (error.category() == make_error_code(http::error::bad_method).category()) return Refuse({400, "Not HTTP."});
    if (error) return;

    StopWaiting();
    _keepAlive = _parser->keep_alive();
    auto work = asio::make_work_guard(_stream.get_executor());
    asio::post(_workers, [self = shared_from_this(), request = TakeRequest(), work]() mutable {
      auto response = self->_shared.handler(request);
      // Moving the last reference along keeps a session's end on the network thread.
      asio::post(work.get_executor(), [self = std::move(self), response = std::move(response)]() mutable {
        self->Write(std::move(response));
      });
    });
  }

  Request TakeRequest() {
    auto& message = _parser->get();
    return {.method = std::string(message.method_string()),
            .target = std::string(message.target()),
            .body = std::move(message.body()),
            .authorization = std::string(message[http::field::authorization]),
            .contentEncoding = std::string(message[http::field::content_encoding]),
            .peer = Peer(message["X-Forwarded-For"])};
  }

  /// Only a proxy on this machine is believed about whom it speaks for, and it adds that address last.
  std::string Peer(std::string_view forwardedFor) {
    if (forwardedFor.empty() || !_address.is_loopback()) return _address.to_string();
    return std::string(forwardedFor.substr(forwardedFor.find_last_of(", ") + 1));
  }

  void Refuse(const Refusal& refusal) {
    _keepAlive = false;
    Write(Response::From(refusal));
  }

  void Write(Response response) {
    StopWaiting();
    _keepAlive = _keepAlive && !_shared.stopping;
    http::response_header<> header;
    header.result(response.status);
    header.set(http::field::content_type, "application/json");
    header.set(http::field::content_length, std::to_string(response.body.size()));
    if (response.retryAfter > 0s) header.set(http::field::retry_after, std::to_string(response.retryAfter.count()));
    if (!_keepAlive) header.set(http::field::connection, "close");
    // Written as one text: the templates of the library's own writer took this file ten seconds longer to compile.
    std::ostringstream text;
    text << header << response.body;
    _reply = std::move(text).str();
    _stream.expires_after(_shared.limits.idleTimeout);
    asio::async_write(_stream, asio::buffer(_reply),
                      [self = shared_from_this()](error_code error, std::size_t) { self->OnWritten(error); });
  }

  void OnWritten(error_code error) {
    if (error) return;
    if (_keepAlive) {
      Read();
      if (_shared.stopping) CloseIfIdle();
      return;
    }
    _stream.socket().shutdown(tcp::socket::shutdown_send, error);
    _stream.expires_after(kLinger);
    StartWaiting();
    Drain();
  }

  /// Closing with bytes unread would reset the connection, and the client might never see the reply.
  void Drain() {
    _stream.async_read_some(_buffer.prepare(kMaxHeaderSize),
                            [self = shared_from_this()](error_code error, std::size_t) {
                              if (!error) self->Drain();
                            });
  }

  void StartWaiting() {
    StopWaiting();
    _wait = ++_shared.waits;
    _shared.waiting.emplace(_wait, this);
  }

  void StopWaiting() {
    _shared.waiting.erase(_wait);
    _wait = 0;
  }

  void Leave() {
    if (_hasLeft) return;
    _hasLeft = true;
    StopWaiting();
    _shared.sessions.erase(this);
    if (--_shared.perAddress[_client] == 0) _shared.perAddress.erase(_client);
  }

  beast::tcp_stream _stream;
  const asio::ip::address _address;
  const std::string _client;
  Shared& _shared;
  asio::thread_pool& _workers;
  beast::flat_buffer _buffer;
  std::optional<http::request_parser<http::string_body>> _parser;
  std::string _reply;
  bool _keepAlive = false;
  /// Its place among those waiting; 0 while a request of its own is answered.
  std::uint64_t _wait = 0;
  bool _hasLeft = false;
};

bool Shared::MakeRoomFor(const std::string& client) {
  const auto found = perAddress.find(client);
  if (limits.connectionsPerAddress > 0 && found != perAddress.end() && found->second >= limits.connectionsPerAddress) {
    return false;
  }
  if (sessions.size() < limits.connections) return true;
  if (waiting.empty()) return false;
  waiting.begin()->second->GiveWay();
  return true;
}

}  // namespace

class HttpServer::Listener {
 public:
  Listener(const Endpoint& endpoint, Handler handler, HttpLimits limits)
      : _shared{std::move(handler), limits},
        _acceptor(_network, {asio::ip::make_address(endpoint.host), endpoint.port}),
        _port(_acceptor.local_endpoint().port()),
        _workers(limits.workers) {
    Accept();
    _thread = std::jthread([this] { _network.run(); });
  }

  ~Listener() {
    asio::post(_network, [this] {
      _shared.stopping = true;
      _acceptor.close();
      for (Session* session : _shared.sessions) session->CloseIfIdle();
    });
  }

  std::uint16_t Port() const { return _port; }

 private:
  void Accept() {
    if (_shared.stopping) return;
    _acceptor.async_accept([this](error_code error, tcp::socket socket) {
      if (error) {
        // Most likely out of file descriptors; trying again at once would only spin.
        _pause.expires_after(kAcceptPause);
        return _pause.async_wait([this](error_code) { Accept(); });
      }
      // Whoever is turned away finds the connection closed at once.
      const auto address = socket.remote_endpoint(error).address();
      std::string client = error ? "" : ClientOf(address.to_string());
      if (!error && !_shared.stopping && _shared.MakeRoomFor(client)) {
        socket.set_option(tcp::no_delay(true), error);
        std::make_shared<Session>(std::move(socket), address, std::move(client), _shared, _workers)->Read();
      }
      Accept();
    });
  }

  Shared _shared;
  asio::io_context _network{1};
  tcp::acceptor _acceptor;
  asio::steady_timer _pause{_network};
  std::uint16_t _port;
  asio::thread_pool _workers;
  std::jthread _thread;  // Last, so that it is joined first: it ends when no connection is left.
};

HttpServer::HttpServer(const Endpoint& endpoint, Handler handler, HttpLimits limits) try
    : _listener(std::make_unique<Listener>(endpoint, std::move(handler), limits)) {
} catch (const boost::system::system_error& error) {
  throw std::runtime_error("cannot listen on " + endpoint.ToString() + ": " + error.code().message());
}

HttpServer::~HttpServer() = default;

std::uint16_t HttpServer::Port() const {
  return _listener->Port();
}

}  // namespace marma::server
