/*
 * Runs the server program as a child, reads its output through a pipe until it announces its port,
 * and kills and reaps it on destruction. If the output ends before that announcement, the port
 * stays zero. The process id doubles as state: zero means that there is nothing to signal or wait
 * for.
 */
#include "tests/support/server/ServerProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "platform/core/Paths.h"

namespace marma::testing {

ServerProcess::ServerProcess(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), InstallFolder() / "bin/marma-server");
  for (const char* option : {"--listen", "--relay"}) {
    if (std::ranges::count(arguments, option) == 0) arguments.insert(arguments.end(), {option, "127.0.0.1:0"});
  }
  // Built before the fork, since allocating in the child of a threaded process may deadlock. The
  // pointers lead into `arguments`, which must not change from here on.
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  std::array<int, 2> ends;
  if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::runtime_error("No pipe for the server's output.");
  _outputPipe = ends[0];
  const pid_t parent = getpid();
  _id = fork();
  if (_id == 0) {
    // The server goes with whoever started it, however that ends: an abort or a kill runs no destructor. Only calls
    // that are safe between fork and exec in a process with threads.
    if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent) _exit(127);
    for (int stream : {STDOUT_FILENO, STDERR_FILENO}) dup2(ends[1], stream);
    execve(argv[0], argv.data(), environ);
    _exit(127);
  }
  // With this copy of the write end left open, the loop below would never see the output end when
  // a server gives up.
  close(ends[1]);
  if (_id < 0) {
    _id = 0;
    throw std::runtime_error("Cannot start " + arguments[0]);
  }

  for (char letter; _port == 0 && read(_outputPipe, &letter, 1) == 1;) {
    _output += letter;
    if (letter == '\n' && _output.find("listening on http://") != std::string::npos) {
      _port = static_cast<std::uint16_t>(std::stoi(_output.substr(_output.rfind(':') + 1)));
    }
  }
}

ServerProcess::~ServerProcess() {
  Signal(SIGKILL);
  Wait();
  close(_outputPipe);
}

double ServerProcess::ResidentMegabytes() const {
  long size = 0;
  long resident = 0;
  std::ifstream("/proc/" + std::to_string(_id) + "/statm") >> size >> resident;
  return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / 1e6;
}

void ServerProcess::Signal(int signal) const {
  // To kill(), zero would mean the caller's whole process group.
  if (_id != 0) kill(_id, signal);
}

int ServerProcess::Wait() {
  int status = 0;
  // Clearing the id first keeps a later Signal from hitting a process that has since been given
  // the same number. A second Wait answers -1.
  if (_id == 0 || waitpid(std::exchange(_id, 0), &status, 0) < 0) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace marma::testing
