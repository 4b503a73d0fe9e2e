#include "server/relay/Relay.h"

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

}  // namespace

Relay::Relay(Database& database, const RelayOptions& options) : _idleLimit(options.idleLimit) {
  auto switchboard = std::make_unique<Switchboard>(database, options);
  _port = switchboard->Port();
  _announced = options.announced.value_or(Endpoint{options.listen.host, _port});
  _thread = std::jthread([switchboard = std::move(switchboard)](std::stop_token stop) {
    while (!stop.stop_requested()) switchboard->Work();
  });
}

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

  const std::string key = RandomSecret();
  const Allocation allocation{RandomId(), RandomId(), _announced, call.playerId, Hash(key)};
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
  if (allocation->guestSeated) throw Refusal(409, RelayReason::NoSuitableRelay, "The game has its guest.");

  const std::string key = RandomSecret();
  allocations::BookGuest(call.db, *id, call.playerId, Hash(key));
  return SeatOf(*allocation, key);
}

}  // namespace marma::server
