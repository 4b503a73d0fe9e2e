/*
 * Carries datagrams between any number of local clients and one destination port. Each client port
 * gets a back socket of its own, so the destination sees the clients as separate senders and its
 * replies find their way back. Both directions pass through Carry, which decides what is lost;
 * destination must be set before a client sends.
 */
#pragma once

#include <QNetworkDatagram>
#include <QUdpSocket>
#include <map>

#include "platform/core/Random.h"

namespace marma::testing {

/// Stands in front of a UDP port on this machine, and loses a share of the datagrams each way. It works while Qt's
/// events are processed.
class LossyRoad {
 public:
  LossyRoad() {
    _front.bind(QHostAddress::LocalHost);
    QObject::connect(&_front, &QUdpSocket::readyRead, [this] {
      Carry(_front, [this](const QNetworkDatagram& datagram) {
        BackFor(datagram.senderPort()).writeDatagram(datagram.data(), QHostAddress::LocalHost, destination);
      });
    });
  }

  std::uint16_t Port() const { return _front.localPort(); }

  std::uint16_t destination = 0;
  float loss = 0;
  int lost = 0;

 private:
  void Carry(QUdpSocket& from, const std::function<void(const QNetworkDatagram&)>& pass) {
    while (from.hasPendingDatagrams()) {
      const QNetworkDatagram datagram = from.receiveDatagram();
      // The datagram has already been taken from the queue, so dropping it means not passing it
      // on. With a loss of 0.2, a draw of 0.13 loses it and one of 0.2 does not.
      if (_random.Value() < loss) {
        ++lost;
      } else {
        pass(datagram);
      }
    }
  }

  // A map never moves its entries, so the reference held by the handler stays valid as more
  // clients come.
  QUdpSocket& BackFor(std::uint16_t client) {
    const auto [entry, isNew] = _backs.try_emplace(client);
    QUdpSocket& back = entry->second;
    if (!isNew) return back;
    back.bind(QHostAddress::LocalHost);
    QObject::connect(&back, &QUdpSocket::readyRead, [this, &back, client] {
      Carry(back, [&](const QNetworkDatagram& datagram) {
        _front.writeDatagram(datagram.data(), QHostAddress::LocalHost, client);
      });
    });
    return back;
  }

  QUdpSocket _front;
  std::map<std::uint16_t, QUdpSocket> _backs;
  Random _random{20};
};

}  // namespace marma::testing
