#include <gtest/gtest.h>

#include "multiplayer/room_code.hpp"

TEST(RoomCode, AcceptsOnlyWellFormedCodesAsTyped) {
  struct Case {
    const char* text;
    bool valid;
  };
  const Case cases[] = {
      {"U/0000-0000-0000-0000", true},
      {"U/1000-0000-0000-0000", false},  // value 1
      {"U/1100-0000-0000-0000", true},   // 1 + 34
      {"U/BBBB-AAAA-KKKK-AAAA", true},   // the example the dialog shows
      {"U/0000-0000-0000-0007", true},   // 7 x 34^15 fits only in 128 bits
      {"U/0000-0000-0000-000Z", false},  // 33 x 34^15
      {"u/0000-0000-0000-0000", false},
      {"U/a000-0000-0000-0000", false},
      {"U/I000-0000-0000-0000", false},
      {"U/O000-0000-0000-0000", false},
      {"U/0000-0000-0000-0000 ", false},  // 22 characters: no trimming here
      {" U/0000-0000-0000-0000", false},
      {"U/0000_0000-0000-0000", false},
      {"U-0000-0000-0000-0000", false},
      {"U/0000-0000-0000-000", false},
      {"", false},
      {"U/\u00c4000-0000-0000-0000", false},  // 21 characters, 22 bytes
      {"U/00\u00c4-0000-0000-0000", false},   // 20 characters, 21 bytes
  };
  for (const auto& c : cases) {
    EXPECT_EQ(multiplayer::room_code::is_valid(c.text), c.valid) << c.text;
  }
}
