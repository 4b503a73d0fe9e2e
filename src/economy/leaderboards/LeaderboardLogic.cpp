/*
 * Loads a fixed list of leaderboards into a dictionary and answers later questions from it.
 * InitCachedData has to finish first: it checks each id for access, gathers reset time, entries
 * and player entry for the open ones, and stores an empty record for a locked one, whose id also
 * goes into the locked set. Two getters turn to the service when an id is not in the dictionary,
 * and the timer getter also does so once the stored reset has passed. The player getter is
 * synchronous and can only answer with nothing.
 */
#include "economy/leaderboards/LeaderboardLogic.h"

#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/services/Services.h"

namespace marma {
namespace {

constexpr bool kWithMetadata = true;

LeaderboardsClient& Service() {
  return Services::Get().leaderboards;
}

/// The read's answer, or an empty one if the service refuses.
template <class Result, class Read>
Task<Result> OrEmpty(Task<Read> read, std::string_view what, std::string id) {
  // Only a LeaderboardError becomes an empty result; any other exception goes on to whoever awaits
  // the task.
  try {
    co_return co_await std::move(read);
  } catch (const LeaderboardError& error) {
    Log::Info("[LeaderboardLogic] Can't Add {0} for leaderboard {1} because : {2}", what, id, error.what());
  }
  co_return Result{};
}

Task<UtcTime> FetchTimerAsync(std::string id) {
  const auto versions = co_await OrEmpty<LeaderboardVersions>(Service().GetVersions(id), "Timer", id);
  co_return versions.nextReset;
}

Task<std::vector<LeaderboardEntry>> FetchEntriesAsync(const std::string& id, int range) {
  return OrEmpty<std::vector<LeaderboardEntry>>(Service().GetScores(id, range, kWithMetadata), "entries", id);
}

Task<std::optional<LeaderboardEntry>> FetchPlayerEntryAsync(const std::string& id) {
  return OrEmpty<std::optional<LeaderboardEntry>>(Service().GetPlayerScore(id, kWithMetadata), "Player Entry", id);
}

// Any failed read counts as not being a member, so a bucket whose score cannot be fetched ends up
// locked.
Task<bool> IsPlayerInLeaderboard(std::string id) {
  try {
    co_await Service().GetPlayerScore(id);
    co_return true;
  } catch (const LeaderboardError& error) {
    Log::Info("[LeaderboardLogic] Player is not in leaderboard because of {0}", error.what());
    co_return false;
  } catch (const std::exception&) {
    co_return false;
  }
}

}  // namespace

Task<> LeaderboardLogic::InitCachedData() {
  _leaderboardsDataDict.clear();
  std::vector<Task<LeaderboardDataContainer>> reads;
  for (const std::string& id : _leaderboardIds) reads.push_back(AddLeaderboardData(id, _range));

  for (std::size_t i = 0; i < reads.size(); ++i) {
    // Both lists were filled in the same order, so reads[i] belongs to _leaderboardIds[i]. With
    // ids a, b, a the third pass throws, after a and b have been stored.
    const LeaderboardDataContainer data = co_await reads[i];
    const std::string& id = _leaderboardIds[i];
    if (_leaderboardsDataDict.ContainsKey(id)) throw std::invalid_argument("The leaderboard is listed twice: " + id);
    _leaderboardsDataDict.Add(id, data);
  }
}

Task<Seconds> LeaderboardLogic::GetLeaderBoardRemainingTime(std::string id) {
  const LeaderboardDataContainer* cached = _leaderboardsDataDict.Find(id);
  if (cached && cached->nextReset >= Clock::UtcNow()) co_return cached->nextReset - Clock::UtcNow();
  if (!cached) Log::Error("[LeaderboardLogic] Can't Get Leaderboard Reset Time in leaderboard {0}", id);

  const UtcTime nextReset = co_await FetchTimerAsync(id);
  // Looked up afresh, because the dictionary may have been refilled during the wait and the
  // earlier pointer with it.
  if (auto* data = _leaderboardsDataDict.Find(id)) data->nextReset = nextReset;
  co_return nextReset - Clock::UtcNow();
}

Task<std::vector<LeaderboardEntry>> LeaderboardLogic::GetLeaderBoardsRange(std::string id, int range) const {
  // A cached answer disregards `range`: its entries were read with the range given to the
  // constructor.
  if (const auto* cached = _leaderboardsDataDict.Find(id)) co_return cached->entries;
  Log::Error("[LeaderboardLogic] Can't Get Leaderboard Entries in leaderboard {0}", id);
  co_return co_await FetchEntriesAsync(id, range);
}

std::optional<LeaderboardEntry> LeaderboardLogic::GetPlayerLeaderboardData(const std::string& id) const {
  if (const auto* cached = _leaderboardsDataDict.Find(id)) return cached->playerEntry;
  Log::Error("[LeaderboardLogic] Can't Get Player Entry in leaderboard {0}", id);
  return std::nullopt;
}

Task<bool> LeaderboardLogic::CheckLockedLeaderboard(std::string id) {
  const std::string_view kind = Split(id, "_").back();
  // "x_global" yields false at once and "x_other" yields true at once; only "x_bucket" goes on to
  // ask the service.
  if (kind != "bucket") co_return kind != "global";
  const bool isMember = co_await IsPlayerInLeaderboard(id);
  co_return !isMember;
}

Task<LeaderboardDataContainer> LeaderboardLogic::AddLeaderboardData(std::string id, int range) {
  LeaderboardDataContainer data;
  const bool isLocked = co_await CheckLockedLeaderboard(id);
  if (isLocked) {
    _lockedIds.insert(id);
    co_return data;
  }

  const auto nextReset = FetchTimerAsync(id);
  const auto entries = FetchEntriesAsync(id, range);
  const auto playerEntry = FetchPlayerEntryAsync(id);
  co_await WhenAll(nextReset, entries, playerEntry);
  // The values follow the field order of LeaderboardDataContainer.
  data = {entries.Result(), playerEntry.Result(), nextReset.Result()};
  co_return data;
}

}  // namespace marma
