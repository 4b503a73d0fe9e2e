#include "server/relay/Relay.h"

#include <pthread.h>

#include "platform/services/RelayRecords.h"
#include "server/relay/Switchboard.h"
#include "server/store/Crypto.h"

namespace marma::server {
namespace {

/// Long after a game, its guest may still come to settle it.
constexpr auto kRecordKept = 1h;

RelayAllocation SeatOf(const Allocation& allocation, const std::string& key) {
  return {allocation.id, allocation.relay.host, allocation.relay.port, key};
}

/// The switchboards after the first take the ports after its, unless the system chooses them.
Endpoint Board(Endpoint first, int board, int boards) {
  if (first.port == 0) return first;
  if (first.port + boards - 1 > UINT16_MAX) {
    throw NetworkError("cannot relay on " + first.ToString() + " and the " + std::to_string(boards - 1) +
                       " ports after it");
  }
  first.port = static_cast<std::uint16_t>(first.port + board);
  return first;
}

}  // namespace

Relay::Relay(Database& database, const RelayOptions& options) : _idleLimit(options.idleLimit) {
  if (options.switchboards < 1) throw std::invalid_argument("The relay needs a switchboard.");
  for (int i = 0; i < options.switchboards; ++i) {
    RelayOptions board = options;
    board.listen = Board(options.listen, i, options.switchboards);
    if (options.announced) board.announced = Board(*options.announced, i, options.switchboards);
    Switchboard& switchboard = *_switchboards.emplace_back(std::make_unique<Switchboard>(database, board));
    _ports.push_back(switchboard.Port());
    _announced.push_back(switchboard.Announced());
    std::jthread& thread = _threads.emplace_back([&switchboard](std::stop_token stop) {
      while (!stop.stop_requested()) switchboard.Work();
    });
    // For `top -H` and the like.
    pthread_setname_np(thread.native_handle(), ("relay " + std::to_string(i + 1)).c_str());
  }
}

Relay::~Relay() = default;

void Relay::AddRoutes(Api& api) const {
  api.Post("/v1/relay/allocations", std::bind_front(&Relay::Allocate, this));
  api.Get("/v1/relay/allocations/{allocationId}/join-code", std::bind_front(&Relay::JoinCode, this));
  api.Post("/v1/relay/join", std::bind_front(&Relay::Join, this));
}

Json Relay::Allocate(Call& call) const {
  if (call.Argument<int>("maxConnections") != 1) {
    throw Refusal(400, RelayReason::InvalidArgument, "A game has room for one guest.");
  }
  // A server has one relay, which serves every region.
  if (call.Argument<std::string>("region").empty()) throw Refusal(400, RelayReason::RegionNotFound, "Name a region.");

  // A player hosts one game at a time, so that bookings cost a seat each: a new one ends the last.
  const auto ended = allocations::OpenOf(call.db, call.playerId);
  for (const std::string& id : ended) {
    call.db.Lock("allocation", id);
    allocations::Close(call.db, id);
  }
  for (const auto& switchboard : _switchboards) switchboard->End(ended);

  const std::string key = RandomSecret();
  const Endpoint& relay = _announced[_booked++ % _announced.size()];
  const Allocation allocation{RandomId(), RandomId(), relay, call.playerId, Hash(key)};
  allocations::DeleteUnheardSince(call.db, RealTime() - kRecordKept);
  allocations::Insert(call.db, allocation, RealTime());
  return SeatOf(allocation, key);
}

Json Relay::JoinCode(Call& call) const {
  const auto allocation = allocations::Find(call.db, call.Path("allocationId"), RealTime() - _idleLimit);
  if (!allocation || allocation->hostId != call.playerId) {
    throw Refusal(404, RelayReason::AllocationNotFound, "You have no such allocation.");
  }
  return Json::Object({{"joinCode", allocation->joinCode}});
}

Json Relay::Join(Call& call) const {
  const auto id = allocations::IdOfCode(call.db, call.Argument<std::string>("joinCode"));
  if (id) call.db.Lock("allocation", *id);
  const auto allocation = id ? allocations::Find(call.db, *id, RealTime() - _idleLimit) : std::nullopt;
  if (!allocation) throw Refusal(404, RelayReason::JoinCodeNotFound, "There is no such join code.");
  // Until the guest takes the seat it stays theirs, to book again when a reply is lost, and nobody else's.
  const bool isBooked = !allocation->guestKeyHash.empty() && allocation->guestId != call.playerId;
  if (allocation->guestSeated || isBooked) throw Refusal(409, RelayReason::NoSuitableRelay, "The game has its guest.");

  const std::string key = RandomSecret();
  allocations::BookGuest(call.db, *id, call.playerId, Hash(key));
  return SeatOf(*allocation, key);
}

}  // namespace marma::server
