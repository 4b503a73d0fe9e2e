#pragma once

#include "platform/core/Enum.h"

namespace marma {

/// The sound effects. `SoundClipsSO` gives each its clip.
MARMA_ENUM(SoundClip, Announcement, AnnouncementEnd, CardDrag, CardPlayed, CardSelection, CardSwitch, CardTrashed,
           CardIn, CardsRelease, ClickAnswer, JellyFire, QuestionChoices, QuestionEnd, QuestionReveal, RightAnswer,
           WrongAnswer, VAR, SoonMusic = 19, DefaultClick, WhistleMusic, ShakeMusic, RedCelebrationMusic,
           BlueCelebrationMusic, BallPass, EmptyClick, ExitClick, PlayClick, Remontada, Boom, Plus90, CardDraw,
           CardReveal, CardDissolve, DeckBonus, ChoicesReveal, ChoiceSelect, FlipCoin, EmotePlay, EmotesShow,
           FindingPlayer, FoundPlayer, ScoreboardCollision_Part1, ScoreboardCollision_Part2, CardBurn, MatchWin,
           MatchLose, MatchDraw, TimerTickTock, MatchStart);

}  // namespace marma
