/*
 * Builds a fixed list of named start-up tasks once, then runs them in order behind a splash that
 * fades in, ending with the load of the home scene. Each task is tried a few times; if it still
 * fails, the run stops and a popup offers to go through the same list from the top. The order
 * matters, as later tasks use what earlier ones set up, and the update check can end the list
 * early through a shared flag.
 */
#include "app/boot/BootLoader.h"

#include "app/boot/RemoteConfigs.h"
#include "app/boot/UpdateChecker.h"
#include "economy/EconomyManager.h"
#include "economy/shop/ShopManager.h"
#include "foundation/GameServicesManager.h"
#include "foundation/PushMessagingManager.h"
#include "platform/desktop/LogConsole.h"
#include "platform/device/Device.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Stage.h"
#include "platform/services/Services.h"
#include "platform/tween/Tween.h"
#include "shell/SceneTransitionManager.h"
#include "shell/popups/PopupManager.h"

namespace marma {
namespace {

#ifdef NDEBUG
constexpr bool kDebugBuild = false;
#else
constexpr bool kDebugBuild = true;
#endif

constexpr auto kSelectedEnvironment = eServicesEnvironment::production;
constexpr int kFrameRate = 60;

std::string GenerateVersionText() {
  // With version 1.4 and an environment named production this gives v1.4p.
  return fmt::format("v{0}{1}", Device::Get().Version(), NameOf(GameServicesManager::CurrentEnvironment()).front());
}

Task<> InitializeServices() {
  co_await GameServicesManager::IsInitialized();
}

}  // namespace

void BootLoader::OnCreated() {
  if (kDebugBuild) {
    // A stage set up without the console still boots.
    if (auto* console = FindNode<LogConsole>()) console->SetActive(true);
  } else {
    Log::SetLevel(Log::Level::Off);
  }
  _splashScreenCanvas->SetAlpha(0);
  // Its pictures are painted in the first frames of the splash, while it is still dark.
  _splashScreenCanvas->SetActive(false);
}

void BootLoader::OnStarted() {
  // Built here and not in StartLoadingTasks, which the restart popup calls again: there, every
  // restart would append the whole list once more.
  InitBootTasks();
  Spawn(StartLoadingTasks());
}

void BootLoader::InitBootTasks() {
  AddTask("Misc Task", [this] {
    // Set before the version text, which reads the current environment.
    GameServicesManager::SetEnvironment(kSelectedEnvironment);
    _versionText->SetText(GenerateVersionText());
    Device::Get().KeepScreenAwake();
    Device::Get().SetTargetFrameRate(kFrameRate);
  });
  if (!kDebugBuild) AddTask("Setting Up Push Messaging", PushMessagingManager::InitPushMessaging);
  AddTask("Initializing Services", InitializeServices);
  AddTask("Authenticating Player", GameServicesManager::AuthenticatePlayer);
  AddTask("Fetching Remote Config", [] { return RemoteConfigManager::FetchRemoteSettings(); });
  // If CheckForUpdates returns true the flag drops and the loop in StartLoadingTasks ends before
  // the next task, so the home scene is not loaded from here.
  AddTask("Checking For Updates", [this] { _loadingTasks = !UpdateChecker::CheckForUpdates(); });
  AddTask("Deserializing RemoteConfigs", RemoteConfigManager::DeserializeRemoteConfigs);
  AddTask("Refreshing Economy Configuration", EconomyManager::RefreshEconomyConfiguration);
  AddTask("Refreshing Inventory", EconomyManager::RefreshInventory);
  AddTask("Getting Equipped Items", [] { return EconomyManager::InventoryManagerInstance().GetEquipItems(); });
  AddTask("Shop and IAP init", [] {
    ShopManager::InitShop();
    return ShopManager::IAPManager().AwaitInitialization();
  });
  AddTask("Starting analytics data collection", [] { Services::Get().analytics.StartDataCollection(); });
  AddTask("Loading Scene..", [] { return Scenes::Load(SceneTransitionManager::kHomeScene); });
}

template <class Work>
void BootLoader::AddTask(std::string taskName, Work work) {
  // The callable is stored, not a started task, so each retry runs the work afresh. Work returning
  // void yields a default Task; if it throws, it does so within the try of ExecuteTask.
  const auto task = [work]() -> Task<> {
    if constexpr (std::is_void_v<decltype(work())>) {
      work();
      return {};
    } else {
      return work();
    }
  };
  const int index = static_cast<int>(_bootTasks.size());
  _bootTasks.push_back({task, taskName.empty() ? std::to_string(index) : taskName, GenerateLoadingText(index)});
}

std::string BootLoader::GenerateLoadingText(int index) const {
  // Index 4 gives 4 / 3 = 1, the second text, with 4 % 3 = 1 full stop. Past the end the last text
  // is reused, so the list must not be empty.
  const auto text = std::min<qsizetype>(index / kTextReuseCount, _tasksText.size() - 1);
  return FromQt(_tasksText.at(text)) + std::string(index % kTextReuseCount, '.');
}

Task<> BootLoader::StartLoadingTasks() {
  // An earlier run may have cleared it.
  _loadingTasks = true;
  co_await ShowSplashScreen();
  for (std::size_t index = 0; index < _bootTasks.size() && _loadingTasks; ++index) {
    _loadingBarText->SetText(_bootTasks[index].loadingText);
    const bool completed = co_await ExecuteTask(_bootTasks[index]);
    if (!completed) co_return InitAndShowRestartPopup();
    // The index counts from 0, so of 12 tasks the last sets 11/12; the value 1 is left to the wait
    // after the loop.
    _loadingBar->UpdateLoadingBar(static_cast<float>(index) / static_cast<float>(_bootTasks.size()));
    co_await Delay(50ms);
  }
  co_await _loadingBar->AwaitLoadingBarValue(1);
}

Task<> BootLoader::ShowSplashScreen() {
  _splashScreenCanvas->SetAlpha(0);
  _loadingBar->ResetBar();
  // Starts counting now and is awaited later, so the frame wait and the first painting fall inside
  // the 200 ms.
  const Task<> dark = Delay(200ms);
  co_await NextFrame();
  _splashScreenCanvas->SetActive(true);
  co_await dark;
  co_await Tween::Fade(*_splashScreenCanvas, 1).For(1s).Eased(Ease::Linear);
}

Task<bool> BootLoader::ExecuteTask(BootLoaderTask task) {
  for (int attempt = 1; attempt <= kTaskRetries; ++attempt) {
    Log::Info("[BootLoader] loading task [{0}], Try {1} / {2}...", task.name, attempt, kTaskRetries);
    try {
      co_await task.task();
      Log::Info("[BootLoader] Task [{0}] Completed in {1} {2}", task.name, attempt, attempt == 1 ? "try." : "tries.");
      co_return true;
    } catch (const std::exception& error) {
      Log::Warning("[BootLoader] {0}", error.what());
    }
    if (attempt < kTaskRetries) {
      Log::Info("[BootLoader] Task [{0}] Failed, Try {1} / {2}... Retrying ....", task.name, attempt, kTaskRetries);
    }
    co_await Delay(1s);
  }
  Log::Error("[BootLoader] Task [{0}] Failed.", task.name);
  co_return false;
}

void BootLoader::InitAndShowRestartPopup() {
  // The popup manager is not owned by this loader, so the callback is tied to the loader's life.
  const auto restartLoading = WhileAlive(*this, [this] { Spawn(StartLoadingTasks()); });
  PopupManager::Instance().EnqueueRequest(ePopupDetail::PlayerDisconnected, _bootRestartPopupRequest, {restartLoading});
}

}  // namespace marma
