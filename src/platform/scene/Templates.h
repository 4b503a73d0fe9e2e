#pragma once

#include <QQmlComponent>
#include <QVariantMap>
#include <string_view>

#include "platform/scene/Node.h"

// A template is a QML file or an inline `Component`. Its copy is created, wired and enabled before Instantiate
// returns. No parent means the root of the current scene. A template that fails to load throws.
namespace marma {

namespace detail {
Node& Instantiate(QQmlComponent& source, const QMetaObject& type, QQuickItem* parent, const QVariantMap& properties);
Node& Instantiate(std::string_view name, const QMetaObject& type, QQuickItem* parent, const QVariantMap& properties);
std::string_view ClassName(const QMetaObject& type);
void Adopt(Node& node, QQuickItem* parent);
}  // namespace detail

template <class T = Node>
T* Instantiate(QQmlComponent& source, QQuickItem* parent = nullptr, const QVariantMap& properties = {}) {
  return static_cast<T*>(&detail::Instantiate(source, T::staticMetaObject, parent, properties));
}

/// A copy of the template in the QML file of this name, in whichever folder it lies.
template <class T = Node>
T* Instantiate(std::string_view name, QQuickItem* parent = nullptr, const QVariantMap& properties = {}) {
  return static_cast<T*>(&detail::Instantiate(name, T::staticMetaObject, parent, properties));
}

/// A copy of the QML file named for the class.
template <class T>
T* Instantiate(QQuickItem* parent = nullptr, const QVariantMap& properties = {}) {
  return Instantiate<T>(detail::ClassName(T::staticMetaObject), parent, properties);
}

/// A node of a class that has no parts and so needs no QML.
template <class T, class... Arguments>
T* CreateNode(QQuickItem* parent = nullptr, Arguments&&... arguments) {
  T* node = new T(std::forward<Arguments>(arguments)...);
  detail::Adopt(*node, parent);
  return node;
}

}  // namespace marma
