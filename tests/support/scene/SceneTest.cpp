#include "tests/support/scene/SceneTest.h"

#include "platform/scene/QtHost.h"

namespace marma::testing {
namespace {

constexpr int kWindowWidth = Stage::kDesignSize.width() / 2;

/// Keeps Qt from the first test that needs it until the last test has run.
class QtEnvironment : public Environment {
 public:
  std::optional<QtHost> host;

 private:
  void TearDown() override { host.reset(); }
};

auto* const environment = static_cast<QtEnvironment*>(AddGlobalTestEnvironment(new QtEnvironment));

}  // namespace

QSize PrepareWindow() {
  const QString tour = qEnvironmentVariable("MARMA_TOUR");
  if (!environment->host) environment->host.emplace(tour.isEmpty() ? QtHost::Drawing::Off : QtHost::Drawing::On);
  const QStringList shape = tour.split(':');
  if (shape.size() != 2) return Stage::kDesignSize / 2;
  return {kWindowWidth, qRound(kWindowWidth * shape[0].toDouble() / shape[1].toDouble())};
}

Node* LoadQml(std::string_view qml, QQuickItem* parent) {
  // It lives as long as the stage, for the sake of the inline components in it.
  auto* source = new QQmlComponent(&QtHost::Current().Engine(), &Stage::Current().Window());
  source->setData(ToQt("import QtQuick; import Marma.Scene; " + std::string(qml)).toUtf8(), QUrl("qrc:/inline.qml"));
  return Instantiate(*source, parent);
}

}  // namespace marma::testing
