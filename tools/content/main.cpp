/*
 * Maps each subcommand to one piece of work on the content folder. Parsing the arguments also runs
 * the chosen callback, so the work happens inside Run. Most callbacks open an asset, call one
 * member function on it and save. An exception thrown on the way reaches main, which prints it and
 * returns 1.
 */
#include <CLI/CLI.hpp>
#include <QCoreApplication>

#include "netmatch/bot/BotConfigList.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Runtime.h"
#include "rules/CardsSosList.h"
#include "rules/CosmeticCardDictSo.h"
#include "tools/content/BackupQuestions.h"
#include "tools/content/ContentFile.h"

namespace marma::content {
namespace {

/// The command line: one subcommand for each thing that is done to the game's content while authoring it.
class Commands {
 public:
  Commands() {
    _app.add_option("--content", _folder, "The game's content folder")
        ->check(CLI::ExistingDirectory)
        ->capture_default_str();
    // Exactly one subcommand must be given. Fallthrough hands options a subcommand does not know
    // back to the app, so --content may also follow the subcommand's name.
    _app.require_subcommand(1)->fallthrough();

    AddQuestions();
    AddEdit("create-dummy-cards", "Give an empty catalogue a plain card for each effect",
            &CardsSosList::CreateDummyCards);
    AddEdit("init-rarity-dictionary", "Start the rarity table with every card common",
            &CardsSosList::InitRarityDictionary);
    AddEdit("update-cards", "Set each card's pictures and rarity from the tables", &CardsSosList::UpdateCards);
    AddEdit("fill-dictionary", "Check that every card can be looked up by its id", &CardsSosList::FillDictionary);
    AddEdit("remove-playgrounds", "Clear the pictures of the pitches", &CosmeticCardDictSo::RemovePlaygrounds);
    AddEdit("remove-all-references", "Clear the pictures of all cosmetics", &CosmeticCardDictSo::RemoveAllReferences);
    AddEdit("fill-bot-data", "Give every bot the plain cosmetics and its own name", &BotConfigList::FillBotData);
    _app.add_subcommand("print-rarities", "Print each card's rarity as JSON")->callback([this] { PrintRarities(); });
  }

  int Run(int argc, char** argv) {
    // The macro catches CLI11's own parse errors and returns their exit code. Other exceptions
    // from a callback pass through to main.
    CLI11_PARSE(_app, argc, argv);
    return 0;
  }

 private:
  // The asset type is deduced from the member function, so `&BotConfigList::FillBotData` alone
  // decides which file is opened.
  template <class Asset>
  void AddEdit(const char* name, const char* description, void (Asset::*edit)()) {
    _app.add_subcommand(name, description)->callback([this, edit] {
      // Opened inside the callback, because by then --content has been read, and so that only the
      // chosen subcommand loads its file.
      ContentFile<Asset> file(_folder);
      std::invoke(edit, file.Get());
      file.Save();
    });
  }

  void AddQuestions() {
    auto* command =
        _app.add_subcommand("generate-backup-questions", "Add questions from the web service of services.json");
    command->add_option("--count", _count, "How many to add")->required()->check(CLI::PositiveNumber);
    command->add_flag("--anew", _anew, "Empty the bank first, and save it only when all have come");
    command->callback([this] { GenerateBackupQuestions(_folder, _count, _anew); });
  }

  void PrintRarities() const {
    ContentFile<CardsSosList> cards(_folder);
    auto table = Json::Object();
    for (const ActionCardSO& card : cards.Get().actionCards) table.Set(card.name, CosmeticsData{card.cardRarity});
    fmt::print("{0}\n", table.Dump(2));
  }

  // The options and callbacks refer to the members below through `this`, so a Commands object has
  // to stay where it was built.
  CLI::App _app{"Edits Marma's content files. A file is either replaced whole or left as it was.", "marma-content"};
  std::string _folder = ContentPath("game");
  int _count = 0;
  bool _anew = false;
};

}  // namespace
}  // namespace marma::content

// The try covers the whole body, so a failure while setting up the runtime is reported like one in
// a command.
int main(int argc, char** argv) try {
  using namespace marma;
  const QCoreApplication application(argc, argv);
  Runtime runtime(RunSettings::FromSystem());
  Log::SetLevel(Log::Level::Warning);
  return content::Commands().Run(argc, argv);
} catch (const std::exception& error) {
  fmt::print(stderr, "marma-content: {0}\n", error.what());
  return 1;
}
