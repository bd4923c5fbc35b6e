// The one application object of the portal tests' process. Qt keeps
// thread-local animation timers past an application's end, so a second
// application in one process may crash on its first animation; every test
// shares this one instead, made on first use.
#pragma once

#include <QGuiApplication>

#include <QtGlobal>

namespace portal_tests {

inline QGuiApplication& application() {
  static int argc = 1;
  static char name[] = "pelmo_portal_tests";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* instance = [] {
    qputenv("QT_QUICK_BACKEND", "software");
    return new QGuiApplication(argc, argv);
  }();
  return *instance;
}

}  // namespace portal_tests
