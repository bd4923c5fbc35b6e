#pragma once
// What the wizard's markup tests share: waiting for a step switch to finish.

#include <gtest/gtest.h>

#include <QObject>
#include <QTest>

#include "widget_gallery.hpp"

namespace setup_fixture {

// Waits until the wizard's step state (`SetupView.state_machine`) has switched
// the page and settled it, then lets the new page's entrance run its course.
inline void settle_switch(widget_gallery::Page& page, QObject* steps) {
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        return !steps->property("switch_pending").toBool() &&
               !steps->property("enter_pending").toBool();
      },
      3000));
  QTest::qWait(300);  // the entrance
  page.settle();
}

}  // namespace setup_fixture
