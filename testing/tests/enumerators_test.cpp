#include "testing/enumerators.hpp"

#include <gtest/gtest.h>

#include "testing/printers.hpp"

namespace shared {
enum class PrinterProbe { First, Second = 5 };
}  // namespace shared

namespace {

enum class Plain { A, B, C };
enum class Gapped : unsigned char { First = 2, Second = 5, Last = 127 };

// Named values only, in order, wherever they stand.
TEST(Enumerators, FindsEveryNamedValue) {
  EXPECT_EQ(pelmo_testing::enumerators<Plain>(), (std::vector{Plain::A, Plain::B, Plain::C}));
  EXPECT_EQ(pelmo_testing::enumerators<Gapped>(),
            (std::vector{Gapped::First, Gapped::Second, Gapped::Last}));
}

// A failed expectation names the value, and a value without a name its number.
TEST(Enumerators, PrintByName) {
  EXPECT_EQ(::testing::PrintToString(shared::PrinterProbe::Second), "shared::PrinterProbe::Second");
  EXPECT_EQ(::testing::PrintToString(static_cast<shared::PrinterProbe>(3)), "(3)");
  EXPECT_EQ(::testing::PrintToString(static_cast<shared::PrinterProbe>(200)), "(200)");
}

}  // namespace
