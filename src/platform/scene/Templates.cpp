#include "platform/scene/Templates.h"

#include <stdexcept>

#include "platform/core/Runtime.h"
#include "platform/scene/NodeLoop.h"
#include "platform/scene/QtHost.h"
#include "platform/scene/Stage.h"

namespace marma {
namespace {

void Attach(Node& node, QQuickItem* parent) {
  QQuickItem& holder = Stage::Current().HolderFor(node, parent);
  QQmlEngine::setObjectOwnership(&node, QQmlEngine::CppOwnership);
  node.setParent(&holder);
  node.setParentItem(&holder);
}

}  // namespace

QQmlComponent& Template(std::string_view name) {
  return QtHost::Current().Template(ToQt(name));
}

Node& detail::Instantiate(QQmlComponent& source, const QMetaObject& type, QQuickItem* parent,
                          const QVariantMap& properties) {
  if (!source.isReady()) throw std::runtime_error(FromQt(source.errorString()));
  QQmlContext* context = source.creationContext();
  std::unique_ptr<QObject> made(source.beginCreate(context ? context : QtHost::Current().Engine().rootContext()));
  if (!made) throw std::runtime_error(FromQt(source.errorString()));

  auto* node = static_cast<Node*>(type.cast(made.get()));
  if (node) {
    source.setInitialProperties(node, properties);
    Attach(*node, parent);
  }
  source.completeCreate();
  if (source.isError()) throw std::runtime_error(FromQt(source.errorString()));
  if (!node) throw std::runtime_error(FromQt(source.url().toString() + " is not a " + type.className()));

  PerRun<NodeLoop>().Wake(*static_cast<Node*>(made.release()));
  return *node;
}

std::string_view detail::ClassName(const QMetaObject& type) {
  const std::string_view qualified = type.className();
  return qualified.substr(qualified.rfind(':') + 1);
}

void detail::Adopt(Node& node, QQuickItem* parent) {
  if (node.objectName().isEmpty()) node.SetName(ClassName(*node.metaObject()));
  Attach(node, parent);
  PerRun<NodeLoop>().Wake(node);
}

}  // namespace marma
