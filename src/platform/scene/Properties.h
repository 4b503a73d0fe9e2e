#pragma once

#include <QObject>

// What a class asks of its QML file, one line each, at the top of the class. Each line declares a QML property `name`
// and a private field `_name`.

/// A child that the QML file must wire in: `PART(Label, title)` is read as `_title->...`.
#define PART(Type, name)                         \
  Q_PROPERTY(Type* name MEMBER _##name REQUIRED) \
  Type* _##name = nullptr;

/// A child that the QML file may leave out.
#define OPTIONAL_PART(Type, name)       \
  Q_PROPERTY(Type* name MEMBER _##name) \
  Type* _##name = nullptr;

/// A list of children that the QML file must wire in, `stars: [first, second]`; `_stars` is a `QList<Type*>`.
#define PARTS(Type, name)                                          \
  Q_PROPERTY(QQmlListProperty<Type> name READ name##List REQUIRED) \
  QQmlListProperty<Type> name##List() {                            \
    return {this, &_##name};                                       \
  }                                                                \
  QList<Type*> _##name;

/// A value that the QML file must give.
#define SETTING(Type, name)                     \
  Q_PROPERTY(Type name MEMBER _##name REQUIRED) \
  Type _##name{};

/// A value that the QML file may change.
#define TUNING(Type, name, initial)    \
  Q_PROPERTY(Type name MEMBER _##name) \
  Type _##name = initial;
