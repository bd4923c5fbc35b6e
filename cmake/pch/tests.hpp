// Precompiled for the tests of the program's Qt targets: the program's own
// set, the test framework and Qt's test helpers.
#pragma once

#include "qt.hpp"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
