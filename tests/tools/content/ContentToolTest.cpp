/*
 * Exercises the content program through a shell and judges it by its exit code, its printed output
 * and the files it leaves. A fresh folder for each test holds copies of the shipped files, so
 * commands can rewrite them while the originals remain for comparison. Commands within a test work
 * on the same files, so their order matters. The test of the question bank also runs an HTTP
 * server in this process, from which the program draws its questions.
 */
#include <sys/wait.h>

#include "platform/core/Paths.h"
#include "platform/device/UserFolders.h"
#include "server/http/HttpServer.h"
#include "tests/support/server/TestServer.h"

namespace marma::testing {
namespace {

/// Runs the real program on a copy of the shipped content.
class ContentTool : public Test {
 protected:
  ContentTool() {
    for (const char* file : {"cards.json", "cosmetics.json", "bots.json", "backup-questions.json"}) {
      std::filesystem::copy(ContentPath("game") / file, Path(file));
    }
  }

  /// The exit code; what it printed is in `output`.
  int Run(std::string_view arguments) {
    // The quotes keep paths with spaces whole, and the order of the redirections sends error
    // messages into the same file as normal output.
    const auto line =
        fmt::format("'{0}' --content '{1}' {2} >'{3}' 2>&1", (InstallFolder() / "bin/marma-content").string(),
                    _folder.Path().string(), arguments, Path("output").string());
    const int status = std::system(line.c_str());
    output = ReadFile(Path("output"));
    // system() returns a wait status, from which the exit code must be extracted; -1 stands for a
    // run that did not exit normally.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::filesystem::path Path(std::string_view file) const { return _folder.Path() / file; }
  Json Read(std::string_view file) const { return LoadJson<Json>(Path(file)); }

  std::string output;

 private:
  TemporaryFolder _folder;
};

TEST_F(ContentTool, BuildsACatalogueFromNothing) {
  // Replaces the shipped catalogue with one that names a portrait but has no cards, so the 30
  // cards expected below come from the commands.
  WriteFileAtomically(Path("cards.json"), R"({"classBadges": {"Attacking": {"portraits": ["cards/A1"]}}})");
  for (const char* command : {"init-rarity-dictionary", "create-dummy-cards", "update-cards", "fill-dictionary"}) {
    ASSERT_EQ(Run(command), 0) << command << ": " << output;
  }
  const Json cards = Read("cards.json")["actionCards"];
  ASSERT_EQ(cards.AsArray().size(), 30u);
  EXPECT_EQ(cards.AsArray().front()["portrait"], "cards/A1");

  ASSERT_EQ(Run("print-rarities"), 0);
  EXPECT_EQ(Json::Parse(output).AsObject().size(), 30u);
}

TEST_F(ContentTool, EditsTheShippedFilesAndKeepsTheRestOfThem) {
  ASSERT_EQ(Run("remove-playgrounds"), 0) << output;
  const Json cosmetics = Read("cosmetics.json")["CosmeticsDict"];
  EXPECT_EQ(cosmetics["STADIUM_PLAYGROUND__SNOW"]["portrait"], "");
  EXPECT_EQ(cosmetics["BALL__GOLD"]["portrait"], "cosmetics/BALL__GOLD");
  ASSERT_EQ(Run("remove-all-references"), 0) << output;
  EXPECT_THAT(ReadFile(Path("cosmetics.json")), Not(HasSubstr("cosmetics/BALL__GOLD")));

  ASSERT_EQ(Run("fill-bot-data"), 0) << output;
  EXPECT_THAT(ReadFile(Path("bots.json")), HasSubstr("BALL__0"));

  ASSERT_EQ(Run("create-dummy-cards"), 0) << output;
  // On the shipped catalogue this command must change nothing, down to the byte.
  EXPECT_EQ(ReadFile(Path("cards.json")), ReadFile(ContentPath("game/cards.json")));
}

TEST_F(ContentTool, RefusesWhatItWouldDamageAndExplainsItself) {
  const std::string misspelt = R"({"actionCardz": []})";
  WriteFileAtomically(Path("cards.json"), misspelt);
  EXPECT_EQ(Run("create-dummy-cards"), 1);
  EXPECT_THAT(output, HasSubstr("actionCardz"));
  EXPECT_EQ(ReadFile(Path("cards.json")), misspelt);

  EXPECT_EQ(Run("--help"), 0);
  EXPECT_THAT(output, HasSubstr("generate-backup-questions"));
}

TEST_F(ContentTool, AddsNewQuestionsToTheBankAndKeepsThoseBeforeAFailureOrDrawsItAnewWhole) {
  TestServer backend;
  std::atomic<int> answersLeft = 5;
  const server::HttpServer http({"127.0.0.1", 0}, [&](const server::Request& request) {
    return answersLeft-- > 0 ? backend.Backend().Handle(request) : server::Response{503, "{}"};
  });
  // Points the program at the server above, on whatever port it was given. The doubled braces are
  // fmt's escape for single ones.
  WriteFileAtomically(UserFolders::Config() / "services.json",
                      fmt::format(R"({{"webService": "http://127.0.0.1:{0}"}})", http.Port()));
  const auto differentQuestions = [&] {
    const Json bank = Read("backup-questions.json");
    std::set<std::string> ids;
    for (const Json& question : bank.AsArray()) ids.insert(question["_id"].AsString());
    return ids.size();
  };
  const auto shipped = differentQuestions();

  EXPECT_EQ(Run("generate-backup-questions --count 3"), 0) << output;
  EXPECT_THAT(output, HasSubstr("Question 3 of 3"));
  EXPECT_EQ(differentQuestions(), shipped + 3);

  EXPECT_EQ(Run("generate-backup-questions --count 10"), 1);
  EXPECT_THAT(output, HasSubstr("503"));
  // Of the five answers the first run took three, so two more questions are kept before the 503: 3
  // + 2 = 5.
  EXPECT_EQ(differentQuestions(), shipped + 5);

  const std::string before = ReadFile(Path("backup-questions.json"));
  // Two answers are too few for three questions. Unlike adding, drawing anew must then leave the
  // old bank untouched.
  answersLeft = 2;
  EXPECT_EQ(Run("generate-backup-questions --anew --count 3"), 1);
  EXPECT_EQ(ReadFile(Path("backup-questions.json")), before);
  answersLeft = 3;
  EXPECT_EQ(Run("generate-backup-questions --anew --count 3"), 0) << output;
  EXPECT_EQ(Read("backup-questions.json").AsArray().size(), 3u);
  // Equal to the array's size, so no question appears twice.
  EXPECT_EQ(differentQuestions(), 3u);
}

}  // namespace
}  // namespace marma::testing
