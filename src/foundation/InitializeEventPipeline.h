#pragma once

/// The second analytics pipeline, which hears of the app's life cycle whether or not a player is signed in.
namespace marma::InitializeEventPipeline {

void Start();
/// Sends a fixed sample event, to see that a collector receives.
void Identify();

}  // namespace marma::InitializeEventPipeline
