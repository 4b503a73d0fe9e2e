#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

namespace marma::testing {

/// A real `marma-server`, on free ports of this machine. It is killed, at the latest, with this object, or when the
/// thread that made it ends, however the program ends: make it on a thread that outlives it.
class ServerProcess {
 public:
  /// Returns once the server listens, or has given up.
  explicit ServerProcess(std::vector<std::string> arguments);
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;
  ~ServerProcess();

  /// 0 when it did not start.
  std::uint16_t Port() const { return _port; }
  std::string Address() const { return "http://127.0.0.1:" + std::to_string(_port); }
  /// What it printed before it listened or gave up.
  const std::string& Output() const { return _output; }
  double ResidentMegabytes() const;

  void Signal(int signal) const;
  /// Waits for its end, and answers its exit code; -1 when a signal ended it.
  int Wait();

 private:
  pid_t _id = 0;
  int _outputPipe = -1;
  std::string _output;
  std::uint16_t _port = 0;
};

}  // namespace marma::testing
