#pragma once

namespace marma::RateUs {

/// Asks the player whether to go to the game's store page now.
void RequestRate();

}  // namespace marma::RateUs
