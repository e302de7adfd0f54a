/*
 * Wraps one libmosquitto handle so that other threads do the network work and the main thread only
 * empties a queue. The constructor configures the handle, then connector_ makes the first connect
 * and starts the library's loop thread. The static callbacks get the object back through the user
 * pointer and turn what they hear into events_ entries under mutex_, which TakeEvents moves out in
 * one swap. Teardown has to wait for connector_ before it stops the loop and frees the handle.
 */
#include "native/mqtt_client.h"

#include <mosquitto.h>

#include <algorithm>
#include <mutex>

namespace game {
namespace {

// At least once: a message can arrive twice, so the receiver has to recognise repeats.
constexpr int kQos = 1;
constexpr unsigned kReconnectMinSeconds = 1;
constexpr unsigned kReconnectMaxSeconds = 4;
constexpr const char* kSystemCertificates = "/etc/ssl/certs";

void InitialiseLibraryOnce() {
  static std::once_flag once;
  std::call_once(once, [] { mosquitto_lib_init(); });
}

}  // namespace

MqttClient::MqttClient(const BrokerSettings& broker, const std::string& clientId, const std::string& willTopic,
                       const std::string& will) {
  InitialiseLibraryOnce();
  // The false asks for a persistent session: the broker keeps this clientId's subscriptions and
  // queued messages across a drop. The callbacks get `this` back, so the object must stay at one
  // address.
  handle_ = mosquitto_new(clientId.c_str(), false, this);
  if (handle_ == nullptr) {
    setupError_ = "the MQTT client could not be made";
    return;
  }
  // On failure connector_ never starts; the handle stays for the destructor to free.
  if (!Configure(broker, willTopic, will)) return;
  // Host and port are copied because the thread may run after the caller's settings are gone.
  connector_ = std::thread([this, host = broker.host, port = broker.port] {
    // A first connect that fails is retried by the network thread.
    mosquitto_connect_async(handle_, host.c_str(), port, kKeepAliveSeconds);
    if (mosquitto_loop_start(handle_) != MOSQ_ERR_SUCCESS) Push({MqttEvent::Kind::Disconnected, {}, {}});
  });
}

// Has to finish before the connect, because the will, the credentials and TLS take effect when the
// connection is made.
bool MqttClient::Configure(const BrokerSettings& broker, const std::string& willTopic, const std::string& will) {
  mosquitto_connect_callback_set(handle_, &MqttClient::OnConnect);
  mosquitto_disconnect_callback_set(handle_, &MqttClient::OnDisconnect);
  mosquitto_message_callback_set(handle_, &MqttClient::OnMessage);
  // Without exponential backoff the wait grows by the minimum each time: 1, 2, 3, 4, then 4
  // seconds.
  mosquitto_reconnect_delay_set(handle_, kReconnectMinSeconds, kReconnectMaxSeconds, false);
  if (mosquitto_will_set(handle_, willTopic.c_str(), static_cast<int>(will.size()), will.data(), kQos, false) !=
      MOSQ_ERR_SUCCESS) {
    setupError_ = "the broker's last-will message was refused";
    return false;
  }
  if (!broker.username.empty() &&
      mosquitto_username_pw_set(handle_, broker.username.c_str(),
                                broker.password.empty() ? nullptr : broker.password.c_str()) != MOSQ_ERR_SUCCESS) {
    setupError_ = "the broker credentials were refused";
    return false;
  }
  if (broker.tls) {
    // Either a file or a directory is passed, the other stays null. The 1 below makes the library
    // verify the broker's certificate.
    const char* caFile = broker.caFile.empty() ? nullptr : broker.caFile.c_str();
    if (mosquitto_tls_set(handle_, caFile, caFile == nullptr ? kSystemCertificates : nullptr, nullptr, nullptr,
                          nullptr) != MOSQ_ERR_SUCCESS ||
        mosquitto_tls_opts_set(handle_, 1, nullptr, nullptr) != MOSQ_ERR_SUCCESS) {
      setupError_ = "TLS could not be set up (the certificate file does not read)";
      return false;
    }
  }
  return true;
}

MqttClient::~MqttClient() {
  if (handle_ == nullptr) return;
  if (connector_.joinable()) {
    // Joined first so the connect is not still using the handle. The unforced loop stop waits for
    // the network thread to end, which it does only after a disconnect.
    connector_.join();
    mosquitto_disconnect(handle_);
    mosquitto_loop_stop(handle_, false);
  }
  mosquitto_destroy(handle_);
}

bool MqttClient::Publish(const std::string& topic, const std::string& payload) {
  return handle_ != nullptr && setupError_.empty() &&
         mosquitto_publish(handle_, nullptr, topic.c_str(), static_cast<int>(payload.size()), payload.data(), kQos,
                           false) == MOSQ_ERR_SUCCESS;
}

void MqttClient::Subscribe(const std::string& topic, int qos) {
  if (handle_ != nullptr) mosquitto_subscribe(handle_, nullptr, topic.c_str(), qos);
}

void MqttClient::Unsubscribe(const std::string& topic) {
  if (handle_ != nullptr) mosquitto_unsubscribe(handle_, nullptr, topic.c_str());
}

void MqttClient::TakeEvents(std::vector<MqttEvent>& into) {
  // Emptied before the swap, or the caller's old events would return to the queue as new ones.
  into.clear();
  const std::lock_guard lock(mutex_);
  into.swap(events_);
}

void MqttClient::Push(MqttEvent event) {
  const std::lock_guard lock(mutex_);
  events_.push_back(std::move(event));
}

void MqttClient::OnConnect(mosquitto* /*handle*/, void* self, int rc) {
  // A refused connection (bad credentials, say) is one more drop to the game.
  static_cast<MqttClient*>(self)->Push({rc == 0 ? MqttEvent::Kind::Connected : MqttEvent::Kind::Disconnected, {}, {}});
}

void MqttClient::OnDisconnect(mosquitto* /*handle*/, void* self, int /*rc*/) {
  static_cast<MqttClient*>(self)->Push({MqttEvent::Kind::Disconnected, {}, {}});
}

void MqttClient::OnMessage(mosquitto* /*handle*/, void* self, const mosquitto_message* message) {
  // A payload of 5000 bytes is cut to 257, still over the limit of 256, so a reader can tell it
  // was too long.
  const auto length =
      std::min<std::size_t>(static_cast<std::size_t>(std::max(message->payloadlen, 0)), kMaxPayload + 1);
  std::string payload;
  if (message->payload != nullptr) payload.assign(static_cast<const char*>(message->payload), length);
  static_cast<MqttClient*>(self)->Push({MqttEvent::Kind::Message, message->topic, std::move(payload)});
}

}  // namespace game
