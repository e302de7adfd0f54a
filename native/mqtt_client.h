#pragma once
// One connection to an MQTT broker through libmosquitto. The library's own
// network thread connects, reconnects and reads; what it hears waits in a
// locked queue that the main thread takes whole, so the frame loop never
// waits on the network. Credentials go to the library and nowhere else.

#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct mosquitto;
struct mosquitto_message;

namespace game {

struct BrokerSettings {
  std::string host;  // empty: no broker
  int port = 1883;
  bool tls = false;
  std::string caFile;  // TLS: empty uses the system's certificates
  std::string username;
  std::string password;
  bool configured() const { return !host.empty(); }
};

struct MqttEvent {
  enum class Kind { Connected, Disconnected, Message };
  Kind kind = Kind::Message;
  std::string topic;
  std::string payload;  // cut after kMaxPayload + 1 bytes, so an oversized one stays oversized
};

class MqttClient {
 public:
  static constexpr std::size_t kMaxPayload = 256;
  static constexpr int kKeepAliveSeconds = 5;

  // Starts connecting at once; `will` is what the broker tells `willTopic` when
  // the connection dies without a goodbye. The session outlives a brief drop.
  MqttClient(const BrokerSettings& broker, const std::string& clientId, const std::string& willTopic,
             const std::string& will);
  // Says goodbye, so the broker keeps the will to itself.
  ~MqttClient();
  MqttClient(const MqttClient&) = delete;
  MqttClient& operator=(const MqttClient&) = delete;

  // False when the library did not take it (no connection): the caller keeps it.
  bool Publish(const std::string& topic, const std::string& payload);
  void Subscribe(const std::string& topic, int qos);
  void Unsubscribe(const std::string& topic);
  // Everything heard since the last call, oldest first; `into` is swapped, not grown.
  void TakeEvents(std::vector<MqttEvent>& into);
  // The reason the client could not be set up at all, empty when it was.
  const std::string& setupError() const { return setupError_; }

 private:
  static void OnConnect(mosquitto* handle, void* self, int rc);
  static void OnDisconnect(mosquitto* handle, void* self, int rc);
  static void OnMessage(mosquitto* handle, void* self, const mosquitto_message* message);
  void Push(MqttEvent event);
  bool Configure(const BrokerSettings& broker, const std::string& willTopic, const std::string& will);

  mosquitto* handle_ = nullptr;
  std::string setupError_;
  std::mutex mutex_;
  std::vector<MqttEvent> events_;
  // Name look-up and the first connect can block: they run here, not in the frame.
  std::thread connector_;
};

}  // namespace game
