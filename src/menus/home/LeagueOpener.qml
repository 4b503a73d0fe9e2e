import Marma.Economy

// Opens the leaderboards that ordinary matches count towards.
LeaderboardOpener {
    leaderboardIds: ["wins_bucket", "wins_global", "goals_global"]
    targetInfoPanel: "LeaderboardInfo"
}
