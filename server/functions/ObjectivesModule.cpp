/*
 * Works out which daily and weekly objectives run at a given moment, joins them with the player's
 * stored progress, and lists them, pays their gifts or advances them after a match. These three
 * paths all start from ActiveFor, which derives the running sets from the clock, so no rotation is
 * stored. The period's start is part of the progress key, which keeps one day or week apart from
 * the next.
 */
#include "server/functions/ObjectivesModule.h"

#include "server/economy/Account.h"
#include "server/functions/Modules.h"
#include "server/store/Progress.h"

namespace marma::server {
namespace {

using enum ObjectiveCategoryType;

/// One objective of the running day or week.
struct ActiveObjective {
  // Refers into the economy content, which must outlive this record.
  const ObjectiveDefinition& definition;
  progress::ObjectiveKey key;
  progress::ObjectiveProgress progress;

  bool IsReached() const { return progress.value >= definition.target; }

  Objective ToRecord() const {
    return {.index = key.slot,
            .categoryType = static_cast<ObjectiveCategoryType>(key.category),
            .status = progress.claimed ? ObjectiveStatus::Claimed
                      : IsReached()    ? ObjectiveStatus::Claimable
                                       : ObjectiveStatus::InProgress,
            .type = std::string(NameOf(definition.type)),
            .targetValue = definition.target,
            .currentValue = progress.value,
            .isConsecutive = definition.consecutive,
            .isRedeemed = progress.claimed,
            .title = definition.title,
            .giftId = definition.gift.id,
            .giftValue = definition.gift.amount,
            .lastIncrementDate = progress.advancedAt};
  }
};

/// The daily objectives, then the weekly. Days begin at midnight UTC, and weeks on Monday.
std::vector<ActiveObjective> ActiveFor(const EconomyContent& economy, Transaction& db, std::string_view playerId,
                                       Time now) {
  // Time counts from 1 January 1970, a Thursday, so four days later is Monday the 5th. Counting
  // whole days or weeks from there puts each boundary at midnight UTC, and that of a week on
  // Monday.
  constexpr Time kFirstMonday{std::chrono::days(4)};
  std::vector<ActiveObjective> active;
  const auto add = [&](ObjectiveCategoryType category, const auto& sets, std::chrono::days length) {
    const auto period = (now - kFirstMonday) / length;
    progress::ObjectiveKey key{ToInt(category), 0, kFirstMonday + period * length};
    // The sets take turns by period number: with three daily sets, day 10 uses set 10 % 3 = 1.
    // There must be at least one set. The slot is the objective's place in its set, so reordering
    // a set in the content moves stored progress to another objective.
    for (const auto& definition : sets[period % sets.size()]) {
      active.push_back({definition, key, {}});
      ++key.slot;
    }
  };
  add(Daily, economy.objectives.daily, std::chrono::days(1));
  add(Weekly, economy.objectives.weekly, std::chrono::weeks(1));
  const auto keys = active | std::views::transform(&ActiveObjective::key);
  const auto progress = progress::ProgressOf(db, playerId, std::vector(keys.begin(), keys.end()));
  // Matched by position, so ProgressOf has to answer with one entry for each key, in the order of
  // the keys.
  for (std::size_t i = 0; i < active.size(); ++i) active[i].progress = progress[i];
  return active;
}

// What one match adds to an objective of this type. A clean sheet needs a win as well, so a 0-0
// draw adds nothing.
int Counted(ObjectiveType type, const Performance& performance) {
  const bool won = performance.outcome == Performance::Outcome::Win;
  switch (type) {
    case ObjectiveType::Play: return 1;
    case ObjectiveType::Win: return won;
    case ObjectiveType::Goals: return performance.goalsScored;
    case ObjectiveType::CorrectAnswers: return performance.correctAnswers;
    case ObjectiveType::CleanSheet: return won && performance.goalsConceded == 0;
  }
  return 0;
}

ObjectiveContainer ToContainer(const std::vector<ActiveObjective>& active) {
  ObjectiveContainer container;
  for (const ActiveObjective& objective : active) {
    auto& set = objective.key.category == ToInt(Daily) ? container.dailyObjectives : container.weeklyObjectives;
    // Written again for each objective, but with the same value, since all of a category share one
    // period.
    set.date = objective.key.periodStart;
    set.objectives.push_back(objective.ToRecord());
  }
  return container;
}

ObjectiveContainer GetActiveObjectives(const EconomyContent& economy, Call& call) {
  return ToContainer(ActiveFor(economy, call.db, call.playerId, call.now));
}

ObjectiveContainer ClaimGift(const EconomyContent& economy, Call& call) {
  const auto named = call.Argument<Objective>("objective");
  auto active = ActiveFor(economy, call.db, call.playerId, call.now);
  // The client's record only names a category and a slot. Target, progress and gift come from the
  // server's own data.
  const auto objective = std::ranges::find_if(active, [&](const ActiveObjective& candidate) {
    return candidate.key.category == ToInt(named.categoryType) && candidate.key.slot == named.index;
  });
  // The game shows the gift after any reply, so an empty hand has to be a failure: also for a gift that another
  // device, or an earlier try whose reply was lost, has taken.
  if (objective == active.end() || !objective->IsReached()) throw Refusal(409, "This objective has not been reached.");
  if (objective->progress.claimed) throw Refusal(409, "This objective's gift has already been claimed.");

  // Changes the entry inside `active`, so the reply built from it below already shows the gift as
  // claimed.
  objective->progress.claimed = true;
  Account(economy, call).Grant({objective->definition.gift}, "objective");
  progress::Save(call.db, call.playerId, objective->key, objective->progress);
  return ToContainer(active);
}

}  // namespace

void AdvanceObjectives(const EconomyContent& economy, Transaction& db, std::string_view playerId,
                       const Performance& performance, Time now) {
  for (const ActiveObjective& objective : ActiveFor(economy, db, playerId, now)) {
    // Keeps a consecutive objective that was reached from falling back to 0 after a later match.
    // It also means that the save below, which does not carry the claimed flag over, leaves
    // claimed objectives alone.
    if (objective.IsReached()) continue;
    const ObjectiveDefinition& definition = objective.definition;
    const int counted = Counted(definition.type, performance);
    // With a target of 5 and a value of 4, three goals give min(4 + 3, 5) = 5. A match that counts
    // nothing sets a consecutive objective back to 0 and leaves any other as it was.
    const int value =
        counted == 0 && definition.consecutive ? 0 : std::min(objective.progress.value + counted, definition.target);
    if (value != objective.progress.value)
      progress::Save(db, playerId, objective.key, {.value = value, .advancedAt = now});
  }
}

void AddObjectivesModule(Api& api, const EconomyContent& economy) {
  api.Function("Module_Objectives", "GetActiveObjectives_V2", With(GetActiveObjectives, economy));
  api.Function("Module_Objectives", "ClaimObjectiveGift_V2", With(ClaimGift, economy));
}

}  // namespace marma::server
