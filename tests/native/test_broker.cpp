/*
 * Gives a test its own mosquitto process and a relay that can drop connections to it. Start finds
 * the program, writes a config into a temporary folder, spawns the process and waits until its
 * port answers; an empty error text is what marks success. The relay copies bytes on its own
 * thread and takes its orders through atomic flags.
 */
#include "tests/native/test_broker.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>

extern char** environ;

namespace game::testing {
namespace {

// Port and address are stored in network byte order. Port 0, as Listen passes it, leaves the
// choice to the system.
sockaddr_in Loopback(int port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

// The caller owns the returned descriptor; -1 means that nothing accepted the connection.
int Connect(int port) {
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  const sockaddr_in address = Loopback(port);
  if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return socket;
  close(socket);
  return -1;
}

// A listening socket on a port the system picks.
int Listen(int& port) {
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address = Loopback(0);
  socklen_t length = sizeof address;
  // The last call overwrites the address with the one really bound, which is how the chosen port
  // becomes known. On failure the caller's port is left as it was.
  if (bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || listen(socket, 8) != 0 ||
      getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    close(socket);
    return -1;
  }
  port = ntohs(address.sin_port);
  return socket;
}

}  // namespace

std::filesystem::path MosquittoProgram() {
  // The fixed folders come before PATH, since an ordinary user's PATH may leave out the sbin ones.
  std::vector<std::filesystem::path> places{"/usr/sbin", "/usr/bin", "/usr/local/sbin"};
  if (const char* path = std::getenv("PATH")) {
    std::stringstream folders(path);
    for (std::string folder; std::getline(folders, folder, ':');) places.emplace_back(folder);
  }
  for (const std::filesystem::path& place : places) {
    std::error_code error;
    // Passing an error code makes an unreadable or missing place count as no match instead of
    // throwing.
    if (std::filesystem::is_regular_file(place / "mosquitto", error)) return place / "mosquitto";
  }
  return {};
}

int FreePort() {
  int port = 0;
  const int socket = Listen(port);
  // The socket is closed again so that the broker can bind the port itself. If listening failed,
  // the result is 0.
  if (socket >= 0) close(socket);
  return port;
}

bool PortAnswers(int port) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (std::chrono::steady_clock::now() < until) {
    const int socket = Connect(port);
    if (socket >= 0) {
      close(socket);
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

TestBroker::TestBroker() {
  // The port is chosen once, here and not in Start, so a restarted broker comes back where its
  // clients expect it.
  port_ = FreePort();
  Start();
}

TestBroker::~TestBroker() { Stop(); }

bool TestBroker::Start() {
  const std::filesystem::path program = MosquittoProgram();
  if (program.empty()) {
    error_ = "mosquitto is not installed (scripts/install-deps installs it); the versus tests need it";
    return false;
  }
  const std::filesystem::path config = folder_.path() / "mosquitto.conf";
  // The stream is a temporary, so the config is flushed and closed by the end of this statement,
  // before the broker is spawned to read it.
  std::ofstream(config) << "listener " << port_ << " 127.0.0.1\nallow_anonymous true\npersistence false\n"
                        << "log_dest none\n";
  // The argument array needs writable char pointers, so each text lives in a named string that
  // outlasts the call.
  std::string programText = program.string();
  std::string configFlag = "-c";
  std::string configText = config.string();
  std::array<char*, 4> argv{programText.data(), configFlag.data(), configText.data(), nullptr};
  if (posix_spawn(&pid_, programText.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
    pid_ = -1;
    error_ = "mosquitto did not start";
    return false;
  }
  // The process id is kept on this failure, so that Stop still ends the silent process.
  if (!PortAnswers(port_)) {
    error_ = "mosquitto started but does not answer on port " + std::to_string(port_);
    return false;
  }
  // A successful restart wipes an earlier failure, and started() turns true again.
  error_.clear();
  return true;
}

void TestBroker::Stop() {
  if (pid_ < 0) return;
  kill(pid_, SIGTERM);
  int status = 0;
  // Waiting for the exit reaps the process and means that it has let go of the port before Restart
  // binds it anew.
  waitpid(pid_, &status, 0);
  pid_ = -1;
}

bool TestBroker::Restart() {
  Stop();
  return Start();
}

TcpRelay::TcpRelay(int targetPort) : targetPort_(targetPort) {
  listener_ = Listen(port_);
  thread_ = std::thread([this] { Run(); });
}

TcpRelay::~TcpRelay() {
  stopping_ = true;
  thread_.join();
  close(listener_);
}

void TcpRelay::Cut() {
  cutting_ = true;
  while (cutting_) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// One thread: accepts, and copies both ways between each pair.
void TcpRelay::Run() {
  std::vector<std::array<int, 2>> pairs;
  std::vector<pollfd> polls;
  std::array<char, 4096> buffer{};
  auto closePair = [](const std::array<int, 2>& pair) {
    close(pair[0]);
    close(pair[1]);
  };
  while (!stopping_) {
    if (cutting_) {
      for (const auto& pair : pairs) closePair(pair);
      pairs.clear();
      cutting_ = false;
    }
    polls.assign(1, pollfd{listener_, POLLIN, 0});
    for (const auto& pair : pairs) {
      polls.push_back({pair[0], POLLIN, 0});
      polls.push_back({pair[1], POLLIN, 0});
    }
    if (poll(polls.data(), polls.size(), 5) <= 0) continue;
    if ((polls[0].revents & POLLIN) != 0) {
      const int client = accept(listener_, nullptr, nullptr);
      // While refusing, a client is still accepted and then closed, so it sees a connection that
      // opens and ends.
      const int upstream = refusing_ ? -1 : Connect(targetPort_);
      if (upstream < 0) {
        close(client);
      } else {
        pairs.push_back({client, upstream});
      }
    }
    std::vector<std::size_t> finished;
    for (std::size_t index = 1; index < polls.size(); ++index) {
      if (polls[index].revents == 0) continue;
      const std::size_t pair = (index - 1) / 2;
      const int from = polls[index].fd;
      const int to = pairs[pair][from == pairs[pair][0] ? 1 : 0];
      const ssize_t read = recv(from, buffer.data(), buffer.size(), 0);
      // Without MSG_NOSIGNAL, sending to a closed peer would raise SIGPIPE, which by default ends
      // the whole test program. End of stream, an error or a partial send finishes the pair.
      if (read <= 0 || send(to, buffer.data(), static_cast<std::size_t>(read), MSG_NOSIGNAL) != read) {
        finished.push_back(pair);
      }
    }
    for (auto at = finished.rbegin(); at != finished.rend(); ++at) {
      if (*at >= pairs.size() || pairs[*at][0] < 0) continue;
      closePair(pairs[*at]);
      pairs[*at] = {-1, -1};
    }
    // Pairs are erased only after the whole round, because the collected indexes refer to the list
    // as it stood.
    std::erase_if(pairs, [](const std::array<int, 2>& pair) { return pair[0] < 0; });
  }
  for (const auto& pair : pairs) closePair(pair);
}

}  // namespace game::testing
