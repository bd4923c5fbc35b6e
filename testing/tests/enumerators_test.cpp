#include "testing/enumerators.hpp"

#include <gtest/gtest.h>

namespace {

enum class Plain { A, B, C };
enum class Gapped : unsigned char { First = 2, Second = 5, Last = 127 };

// Named values only, in order, wherever they stand.
TEST(Enumerators, FindsEveryNamedValue) {
  EXPECT_EQ(pelmo_testing::enumerators<Plain>(), (std::vector{Plain::A, Plain::B, Plain::C}));
  EXPECT_EQ(pelmo_testing::enumerators<Gapped>(),
            (std::vector{Gapped::First, Gapped::Second, Gapped::Last}));
}

}  // namespace
