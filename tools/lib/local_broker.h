#pragma once
// A mosquitto of its own on 127.0.0.1 and a free port, with a config written
// into a temporary folder, stopped when dropped: for the versus tests and the
// versus benchmark.

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tools {

// The mosquitto program, or an empty path when it is not installed.
std::filesystem::path MosquittoProgram();
int FreePort();
// Waits (a few seconds at most) until the port on 127.0.0.1 takes a connection.
bool PortAnswers(int port);
// A connected socket to 127.0.0.1:port, or -1.
int ConnectLocal(int port);
// A listening socket on a port the system picks, written to `port`; or -1.
int ListenLocal(int& port);

// The ACL of docs/multiplayer.md: each account publishes only on topics that
// end in its own name.
extern const char* const kPlayerAcl;

struct BrokerAccount {
  std::string user;
  std::string password;
};

// Without accounts the broker lets anyone in (anonymous) and checks nothing.
struct BrokerAccess {
  std::vector<BrokerAccount> accounts;  // made with mosquitto_passwd
  std::string acl;                      // the acl_file's text
  std::string extraConfig;              // more mosquitto.conf lines
};

class LocalBroker {
 public:
  // Check started(): a broker that did not start says why in error().
  explicit LocalBroker(const BrokerAccess& access = {});
  ~LocalBroker();
  LocalBroker(const LocalBroker&) = delete;
  LocalBroker& operator=(const LocalBroker&) = delete;

  bool started() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  int port() const { return port_; }
  pid_t pid() const { return pid_; }

 private:
  bool Start(const BrokerAccess& access);
  bool WriteAccess(const BrokerAccess& access, std::string& config);
  void Stop();
  std::filesystem::path folder_;
  int port_ = 0;
  pid_t pid_ = -1;
  std::string error_;
};

}  // namespace tools
