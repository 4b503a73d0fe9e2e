#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "platform/net/NetworkManager.h"

namespace marma::testing {

/// Stands in for the wire and for whoever is at its other end. It becomes this run's route when it is made.
class FakeLink {
 public:
  static constexpr PeerId kPeer = 7;

  FakeLink() {
    NetworkManager::Get().SetRoute([state = _state] { return std::make_unique<End>(state); });
  }

  /// What the network manager hears in the next frame.
  void Raise(TransportEventKind kind, PeerId peer = kPeer) { _state->inbox.push_back({kind, peer}); }
  void Deliver(Bytes message, PeerId peer = kPeer) {
    _state->inbox.push_back({TransportEventKind::Data, peer, std::move(message)});
  }
  template <class... Args>
  void Call(ObjectId object, CallId call, const Args&... arguments) {
    Deliver(EncodeCall(object, call, EncodeArguments(arguments...)));
  }

  /// Starts this device as the host, with a guest about to be admitted.
  void HostAGuest(PeerId peer = kPeer) {
    NetworkManager::Get().StartHost();
    Raise(TransportEventKind::Connect, peer);
    Deliver(EncodeMessage(MessageKind::Hello, kProtocolVersion), peer);
  }
  /// Starts this device as a client, about to be admitted as client 1.
  void JoinAHost() {
    NetworkManager::Get().StartClient();
    Raise(TransportEventKind::Connect);
    Deliver(EncodeMessage(MessageKind::Welcome, 1));
  }

  /// What this device has sent since it was last asked.
  std::vector<Bytes> TakeSent() { return std::exchange(_state->sent, {}); }

 private:
  struct State {
    std::deque<TransportEvent> inbox;
    std::vector<Bytes> sent;
  };

  class End final : public Transport {
   public:
    explicit End(std::shared_ptr<State> state) : _state(std::move(state)) {}

    std::optional<TransportEvent> Poll() override {
      if (_closed || _state->inbox.empty()) return std::nullopt;
      auto event = std::move(_state->inbox.front());
      _state->inbox.pop_front();
      return event;
    }
    void Send(PeerId, ByteView message) override { _state->sent.emplace_back(message.begin(), message.end()); }
    void Flush() override {}
    void Disconnect(PeerId) override {}
    void Close() override { _closed = true; }
    bool IsIdle() const override { return true; }

   private:
    std::shared_ptr<State> _state;
    bool _closed = false;
  };

  std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace marma::testing
