/*
 * Checks what Preferences and ServiceSettings read back from their files after a normal end, a
 * kill, a truncated file and a misspelt key. Each Runtime object stands for one run of the
 * program, so its scope decides when a run begins and ends.
 */
#include <csignal>

#include "platform/core/Paths.h"
#include "platform/device/Preferences.h"
#include "platform/device/ServiceSettings.h"
#include "platform/device/UserFolders.h"
#include "tests/support/Testing.h"

namespace marma::testing {
namespace {

TEST(Preferences, KeepTheirValuesAndTypesFromOneRunToTheNext) {
  {
    // The block destroys this Runtime before the second is made, so the values read below have to
    // come from storage.
    const Runtime first;
    Preferences::SetInt("Tutorial", 2);
    Preferences::SetFloat("Volume", 0.3f);
    Preferences::SetString("Name", "صقر \"النيل\"");
    Preferences::SetInt("Gone", 1);
    Preferences::DeleteKey("Gone");
  }
  const Runtime second;
  EXPECT_EQ(Preferences::GetInt("Tutorial"), 2);
  EXPECT_EQ(Preferences::GetFloat("Volume"), 0.3f);
  EXPECT_EQ(Preferences::GetString("Name"), "صقر \"النيل\"");
  EXPECT_FALSE(Preferences::HasKey("Gone"));
  // A stored string asked for as an int gives the caller's default, not a conversion.
  EXPECT_EQ(Preferences::GetInt("Name", -1), -1);
}

TEST(Preferences, SurviveAKill) {
  const auto playAndDie = [] {
    const Runtime killed;
    Preferences::SetInt("WrittenWithItsFrame", 1);
    // SIGKILL runs no destructors and nothing here calls Save, so running frames must itself have
    // written the value.
    RunFrames();
    std::raise(SIGKILL);
  };
  // The death test runs the lambda in a child process, which leaves this one alive to read the
  // result.
  EXPECT_EXIT(playAndDie(), KilledBySignal(SIGKILL), "");

  const Runtime next;
  EXPECT_EQ(Preferences::GetInt("WrittenWithItsFrame"), 1);
}

TEST(Preferences, ADamagedFileIsSetAside) {
  WriteFileAtomically(UserFolders::Data() / "preferences.json", R"({"Tutorial": 2, "Na)");
  const Runtime runtime;

  // Even the entry that came through whole is not picked out of the truncated text.
  EXPECT_FALSE(Preferences::HasKey("Tutorial"));
  Preferences::SetInt("Tutorial", 1);
  Preferences::Save();

  EXPECT_TRUE(WasLogged("damaged"));
  EXPECT_EQ(ReadFile(UserFolders::Data() / "preferences.json.damaged"), R"({"Tutorial": 2, "Na)");
}

TEST(ServiceSettings, TheConfigFolderReplacesOnlyWhatItGives) {
  const auto own = UserFolders::Config() / "services.json";
  const Runtime runtime;
  WriteFileAtomically(own, R"({"sever": "http://10.0.0.7:8470"})");
  // An unknown key is an error, so a misspelling cannot quietly leave the default server in use.
  EXPECT_THROW(ServiceSettings::Get(), JsonError);

  WriteFileAtomically(own, R"({"server": "http://10.0.0.7:8470"})");
  EXPECT_EQ(ServiceSettings::Get().server, "http://10.0.0.7:8470");
  EXPECT_THAT(ServiceSettings::Get().webSite, StartsWith("https://"));
}

}  // namespace
}  // namespace marma::testing
