#include "tools/lib/local_broker.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>
#include <vector>

namespace tools {
namespace {

sockaddr_in Loopback(int port) {
  sockaddr_in address{};
  // The port and address fields are in network byte order, hence htons and htonl.
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

// Waits for a program to its end: true when it ran and said yes.
bool RunProgram(std::vector<std::string> argv) {
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (std::string& arg : argv) args.push_back(arg.data());
  args.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawn(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return false;
  int status = 0;
  return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

const char* const kPlayerAcl =
    "pattern read brindleton/2/seek/+\n"
    "pattern write brindleton/2/seek/%u\n"
    "pattern read brindleton/2/to/%u/+\n"
    "pattern write brindleton/2/to/+/%u\n"
    "pattern read brindleton/2/presence/+\n"
    "pattern write brindleton/2/presence/%u\n"
    "pattern read brindleton/2/match/+/+\n"
    "pattern write brindleton/2/match/+/%u\n"
    "pattern read brindleton/newest\n";

// The caller owns the returned socket and must close it.
int ConnectLocal(int port) {
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  const sockaddr_in address = Loopback(port);
  if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return socket;
  close(socket);
  return -1;
}

int ListenLocal(int& port) {
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  // Port 0 asks the system to choose; getsockname then reads back the number. On failure `port`
  // keeps its old value.
  sockaddr_in address = Loopback(0);
  socklen_t length = sizeof address;
  if (bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || listen(socket, 8) != 0 ||
      getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    close(socket);
    return -1;
  }
  port = ntohs(address.sin_port);
  return socket;
}

namespace {

// scripts/install-deps puts the broker's programs in /usr/local without its package's service.
std::filesystem::path BrokerProgram(const char* name) {
  std::vector<std::filesystem::path> places{"/usr/sbin", "/usr/bin", "/usr/local/sbin", "/usr/local/bin"};
  if (const char* path = std::getenv("PATH")) {
    std::stringstream folders(path);
    for (std::string folder; std::getline(folders, folder, ':');) places.emplace_back(folder);
  }
  for (const std::filesystem::path& place : places) {
    std::error_code error;
    if (std::filesystem::is_regular_file(place / name, error)) return place / name;
  }
  return {};
}

}  // namespace

std::filesystem::path MosquittoProgram() { return BrokerProgram("mosquitto"); }

// Closes the socket again so that the broker can bind the port. Returns 0 when listening failed.
int FreePort() {
  int port = 0;
  const int socket = ListenLocal(port);
  if (socket >= 0) close(socket);
  return port;
}

bool PortAnswers(int port) {
  // Tries about every 20 ms for up to 5 seconds, on a clock that changes to the system time do not
  // affect.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (std::chrono::steady_clock::now() < until) {
    const int socket = ConnectLocal(port);
    if (socket >= 0) {
      close(socket);
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

LocalBroker::LocalBroker(const BrokerAccess& access) {
  std::random_device entropy;
  folder_ = std::filesystem::temp_directory_path() / ("brindleton-broker-" + std::to_string(entropy()));
  std::filesystem::create_directories(folder_);
  port_ = FreePort();
  Start(access);
}

LocalBroker::~LocalBroker() {
  Stop();
  std::error_code error;
  std::filesystem::remove_all(folder_, error);
}

bool LocalBroker::WriteAccess(const BrokerAccess& access, std::string& config) {
  if (access.accounts.empty()) {
    config += "allow_anonymous true\n";
    return true;
  }
  const std::filesystem::path passwords = folder_ / "passwd";
  {
    std::ofstream file(passwords);
    for (const BrokerAccount& account : access.accounts) file << account.user << ':' << account.password << '\n';
  }
  // mosquitto_passwd -U turns the plain passwords into hashes in place.
  if (!RunProgram({BrokerProgram("mosquitto_passwd").string(), "-U", passwords.string()})) {
    error_ = "mosquitto_passwd could not hash the passwords";
    return false;
  }
  const std::filesystem::path acl = folder_ / "acl";
  std::ofstream(acl) << access.acl;
  config += "allow_anonymous false\nuse_username_as_clientid true\npassword_file " + passwords.string() +
            "\nacl_file " + acl.string() + "\n";
  return true;
}

bool LocalBroker::Start(const BrokerAccess& access) {
  const std::filesystem::path program = MosquittoProgram();
  if (program.empty()) {
    error_ = "mosquitto is not installed (scripts/install-deps installs it); the versus tests need it";
    return false;
  }
  std::string configText = "listener " + std::to_string(port_) + " 127.0.0.1\npersistence false\nlog_dest none\n";
  if (!WriteAccess(access, configText)) return false;
  const std::filesystem::path config = folder_ / "mosquitto.conf";
  std::ofstream(config) << configText << access.extraConfig;
  std::string programText = program.string();
  std::string configFlag = "-c";
  std::string configPath = config.string();
  std::array<char*, 4> argv{programText.data(), configFlag.data(), configPath.data(), nullptr};
  if (posix_spawn(&pid_, programText.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
    pid_ = -1;
    error_ = "mosquitto did not start";
    return false;
  }
  if (!PortAnswers(port_)) {
    error_ = "mosquitto started but does not answer on port " + std::to_string(port_);
    return false;
  }
  error_.clear();
  return true;
}

void LocalBroker::Stop() {
  if (pid_ < 0) return;
  kill(pid_, SIGTERM);
  int status = 0;
  // Waits for the process to end, which also reaps it; resetting pid_ makes a second Stop do
  // nothing.
  waitpid(pid_, &status, 0);
  pid_ = -1;
}

}  // namespace tools
