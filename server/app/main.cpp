/*
 * Turns the command line into a running server and keeps it up until SIGTERM or SIGINT arrives.
 * The options are bound to the fields of one struct, parsing fills them, and `Serve` converts them
 * into the backend's own options. It then builds the backend, puts the HTTP server in front of it,
 * and waits for a signal. Stopping is nothing but leaving that function: the destructors do the
 * work, so the order of its local variables matters.
 */
#include <signal.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "platform/core/Paths.h"
#include "server/Backend.h"
#include "server/http/HttpServer.h"

using namespace marma::server;

namespace {

struct CommandLine {
  Options backend{.database = "marma.sqlite", .content = marma::ContentPath("server")};
  std::string listen = "127.0.0.1:8470";
  std::string relay = "127.0.0.1:8471";
  std::string announcedRelay;
  HttpLimits http;
  // In seconds.
  int databaseConnect = 5;
  int databaseStatement = 10;
  int databaseLock = 5;
  int databaseKeepAlive = 15;
};

// Binds each option to a field of `line` by reference. Parsing happens later and writes through
// those references, so `line` must outlive the parse.
void Describe(CLI::App& app, CommandLine& line) {
  const auto isEndpoint = [](const std::string& text) -> std::string {
    return Endpoint::Parse(text) ? "" : "\"" + text + "\" is not an IP address and a port, such as 127.0.0.1:8470";
  };
  // Applies only to options added after it, so it comes first. It makes the help text show the
  // value that each field holds now.
  app.option_defaults()->always_capture_default();
  app.add_option("--database", line.backend.database, "An SQLite file, or a postgresql:// URL");
  app.add_option("--listen", line.listen, "Where to serve HTTP; port 0 takes a free one")->check(isEndpoint);
  app.add_option("--relay", line.relay, "Where to relay matches, over UDP, from this port on")->check(isEndpoint);
  // Players are sent to each of its threads' ports from this one on, so it cannot be left to the system.
  const auto isReachable = [&](const std::string& text) -> std::string {
    const auto endpoint = Endpoint::Parse(text);
    if (!endpoint) return isEndpoint(text);
    return endpoint->port != 0 ? "" : "players cannot be sent to port 0";
  };
  app.add_option("--announce-relay", line.announcedRelay, "Where players reach the relay, if not at --relay")
      ->check(isReachable);
  app.add_option("--relay-threads", line.backend.relay.switchboards, "Threads that relay matches, each on its own port")
      ->check(CLI::Range(1, 64));
  app.add_option("--relay-per-address", line.backend.relay.devicesPerAddress,
                 "Devices of one IP address at each relay port; 0 for no limit")
      ->check(CLI::Range(0, 4095));
  app.add_option("--content", line.backend.content, "The content folder")->check(CLI::ExistingDirectory);
  app.add_flag("--sandbox", line.backend.sandbox, "Run the test store, in which everything is free");
  app.add_option("--rate-limit", line.backend.requestsPerSecond, "Requests a second for each player; 0 for no limit")
      ->check(CLI::Range(0, 100'000));
  app.add_option("--database-connect-timeout", line.databaseConnect, "Seconds for opening a PostgreSQL connection")
      ->check(CLI::Range(2, 3600));
  app.add_option("--database-timeout", line.databaseStatement,
                 "Seconds that PostgreSQL has to answer each step of a request, or that SQLite waits for "
                 "another process's write")
      ->check(CLI::Range(1, 3600));
  app.add_option("--database-lock-timeout", line.databaseLock,
                 "Seconds that a request may wait for another's lock in PostgreSQL")
      ->check(CLI::Range(1, 3600));
  app.add_option("--database-keepalive", line.databaseKeepAlive,
                 "Seconds of quiet on a TCP connection to PostgreSQL before it is checked")
      ->check(CLI::Range(1, 3600));
  app.add_option("--connections-per-address", line.http.connectionsPerAddress,
                 "Open HTTP connections for each client address; 0 for no limit but the whole server's")
      ->check(CLI::Range(0, 100'000));
  // The environment variable is read only when the option is absent, and it keeps the key out of
  // the process list.
  app.add_option("--collector-key", line.backend.collectorKey, "The write key that opens the event collector")
      ->envname("MARMA_COLLECTOR_KEY");
}

/// Blocks the signals that end the server in every thread made from here on, so that only `main` hears them.
sigset_t HoldStopSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGTERM);
  sigaddset(&signals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  return signals;
}

void Serve(const CommandLine& line) {
  // Has to precede the backend and the HTTP server, since a thread inherits the mask of the one
  // that starts it. A thread without the mask could take SIGTERM with its default action, which
  // ends the process in the middle of a request.
  const sigset_t stopSignals = HoldStopSignals();
  Options options = line.backend;
  options.databaseTimeouts = {.connect = std::chrono::seconds(line.databaseConnect),
                              .statement = std::chrono::seconds(line.databaseStatement),
                              .lock = std::chrono::seconds(line.databaseLock),
                              .keepAlive = std::chrono::seconds(line.databaseKeepAlive)};
  // A text given for --relay passed its check during parsing, and the default is well formed, so
  // `value()` finds an endpoint.
  options.relay.listen = Endpoint::Parse(line.relay).value();
  options.relay.announced = Endpoint::Parse(line.announcedRelay);
  // Declared before the HTTP server, whose handler holds a reference to it. Locals are destroyed
  // in reverse order, so the server goes first and no request can reach a backend that is gone.
  const Backend backend(options);
  Endpoint endpoint = Endpoint::Parse(line.listen).value();
  const HttpServer http(
      endpoint, [&backend](const Request& request) { return backend.Handle(request); }, line.http);
  endpoint.port = http.Port();
  std::cout << "marma-server is listening on http://" << endpoint.ToString() << std::endl;

  int signal = 0;
  // Returns once one of the signals is pending, which works because this thread blocks them too.
  sigwait(&stopSignals, &signal);
  std::cout << "marma-server is finishing its open requests" << std::endl;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Marma's backend", "marma-server");
  CommandLine line;
  Describe(app, line);
  CLI11_PARSE(app, argc, argv);
  // Writing to a connection that the client has closed then fails with an error instead of ending
  // the whole process.
  signal(SIGPIPE, SIG_IGN);
  try {
    // Whatever the start throws, such as a `ContentError`, becomes one line on the error stream
    // and exit code 1. A normal stop falls off the end of `main`, which means 0.
    Serve(line);
  } catch (const std::exception& error) {
    std::cerr << "marma-server: " << error.what() << '\n';
    return 1;
  }
}
