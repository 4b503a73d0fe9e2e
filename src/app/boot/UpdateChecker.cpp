/*
 * Compares the installed version with the one named in the remote configuration, and queues the
 * update popup when the installed one is lower.
 */
#include "app/boot/UpdateChecker.h"

#include "foundation/RemoteConfigManager.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/device/Device.h"
#include "shell/popups/PopupManager.h"

namespace marma {
namespace {

constexpr auto kVersionKey = "appBuiltInVersion_Android";

struct UpdatePopup {
  PopupHandle request;
};

std::vector<int> ParseVersion(std::string_view text) {
  std::vector<int> numbers;
  // A piece that is no number becomes -1, which the range check rejects. The size tests come first
  // there because std::ranges::min needs at least one element.
  for (const auto piece : Split(text, ".")) numbers.push_back(ParseInt(piece).value_or(-1));
  if (numbers.size() < 2 || numbers.size() > 4 || std::ranges::min(numbers) < 0) {
    throw std::invalid_argument(fmt::format("\"{0}\" is not a version.", text));
  }
  return numbers;
}

}  // namespace

bool UpdateChecker::CheckForUpdates() {
  if (!IsOlder(Device::Get().Version(), RemoteConfigManager::AppConfig().GetString(kVersionKey))) return false;
  PopupManager::Instance().EnqueueRequest(ePopupDetail::CheckForUpdate, PerRun<UpdatePopup>().request,
                                          {OpenUpdateLink});
  return true;
}

void UpdateChecker::OpenUpdateLink() {
  Device::Get().OpenStorePage();
}

bool UpdateChecker::IsOlder(std::string_view installed, std::string_view required) {
  // Vectors compare number by number, so 1.9 is older than 1.10, which a comparison of the texts
  // would reverse.
  return ParseVersion(installed) < ParseVersion(required);
}

}  // namespace marma
