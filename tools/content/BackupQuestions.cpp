/*
 * Runs question generation to completion in a tool without a main loop. It installs the services
 * with a Qt transport and opens the bank for editing. The generation task is then driven by hand
 * until done, and the bank saved through ContentFile.
 */
#include "tools/content/BackupQuestions.h"

#include <QCoreApplication>
#include <thread>

#include "platform/core/Runtime.h"
#include "platform/device/ServiceSettings.h"
#include "platform/device/UserFolders.h"
#include "platform/services/Services.h"
#include "platform/services/qt/QtHttpTransport.h"
#include "rules/BackupQuestionsSo.h"
#include "rules/Match_API_Center.h"
#include "tools/content/ContentFile.h"

namespace marma::content {
namespace {

/// There is no window to drive the frame clock, so this does, in real time.
void RunToItsEnd(const AnyTask& task) {
  for (auto before = std::chrono::steady_clock::now(); !task.IsDone();) {
    std::this_thread::sleep_for(2ms);
    QCoreApplication::processEvents();
    const auto now = std::chrono::steady_clock::now();
    // The tick gets the real time since the last one, so a turn of 5 ms moves the frame clock on
    // by 5 ms.
    Runtime::Current().Tick(now - std::exchange(before, now));
  }
}

}  // namespace

void GenerateBackupQuestions(const std::filesystem::path& folder, int count, bool anew) {
  const std::string& server = ServiceSettings::Get().server;
  Services::Install(std::make_unique<Services>(std::make_unique<QtHttpTransport>(), server, UserFolders::Data()));
  ContentFile<BackupQuestionsSo> bank(folder);
  if (anew) bank.Get().questions.clear();

  int asked = 0;
  const Task<> generation = bank.Get().GenerateQuestions(count, [&](std::string request) {
    fmt::print("Question {0} of {1}\n", ++asked, count);
    std::fflush(stdout);
    return Match_API_Center::PostFilter(std::move(request));
  });
  RunToItsEnd(generation);
  // Result raises a failure of the task, so calling it before Save skips the write. Without
  // `anew`, Save runs first and the call below still reports the failure.
  if (anew) generation.Result();
  bank.Save();
  generation.Result();
}

}  // namespace marma::content
