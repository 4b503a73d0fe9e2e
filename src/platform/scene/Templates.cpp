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

Node& detail::Instantiate(std::string_view name, const QMetaObject& type, QQuickItem* parent,
                          const QVariantMap& properties) {
  // A component holds on to the bindings and objects of the copy it made last, until it makes the next one, and a
  // scene's would hold the whole scene after it is gone. The engine keeps the compiled file, so a component made for
  // each copy costs little, and all it held goes with it.
  QtHost& qt = QtHost::Current();
  QQmlComponent source(&qt.Engine(), qt.TemplateFile(ToQt(name)));
  return Instantiate(source, type, parent, properties);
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
