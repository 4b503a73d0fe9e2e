/*
 * Shares a captured frame and follows it to the saved picture, the clipboard and the notice on
 * screen, then opens the log console and looks for a line logged earlier.
 */
#include <QClipboard>

#include "platform/core/Paths.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/LogConsole.h"
#include "platform/device/UserFolders.h"
#include "tests/support/scene/SceneTest.h"

namespace marma::testing {
namespace {

class Desktop : public SceneTest {
 protected:
  DesktopDevice device;
};

TEST_F(Desktop, SharingSavesTheFrameAndCopiesTheWords) {
  const TemporaryFolder pictures;
  // Sends the pictures folder to a temporary one; this has to be written before Share, which saves
  // into a Marma folder beneath it.
  WriteFileAtomically(UserFolders::Config().parent_path() / "user-dirs.dirs",
                      fmt::format("XDG_PICTURES_DIR=\"{0}\"\n", pictures.Path().string()));
  Load(R"(Node { Rectangle { width: 300; height: 300; color: "#f0483e" } })");
  player.Step();

  device.Share(
      {.title = "مرمى", .link = "https://marma.example", .picture = device.CaptureFrame(), .fileName = "Image.png"});

  // No file name is assumed here: the first entry of the folder is taken.
  const auto file = std::filesystem::directory_iterator(pictures.Path() / "Marma")->path();
  const QImage saved(ToQt(file.string()));
  EXPECT_EQ(saved.size(), stage.Window().size());
  EXPECT_EQ(saved.pixelColor(20, 20), QColor("#f0483e"));
  EXPECT_EQ(FromQt(QGuiApplication::clipboard()->text()), "مرمى\nhttps://marma.example");
  player.WaitFor("ShareNotice");
  player.Snap("share-notice");
  player.WaitUntilGone("ShareNotice");
}

TEST_F(Desktop, TheLogConsoleOpensOnItsKeyWithWhatWasLoggedBefore) {
  Instantiate<LogConsole>()->SetActive(true);
  Log::Warning("The pitch is <b>waterlogged</b>");
  player.Step();
  EXPECT_FALSE(player.Reads("waterlogged"));

  player.PressKey(Qt::Key_F12);
  // The tags must be readable as typed, so a logged line is not treated as markup.
  player.WaitUntil([&] { return player.Reads("<b>waterlogged</b>"); }, "the line");
  player.Snap("log-console");
}

}  // namespace
}  // namespace marma::testing
