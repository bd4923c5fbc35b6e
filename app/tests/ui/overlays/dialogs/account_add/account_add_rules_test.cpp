// The add-account dialog's pure rules: form checks, typed UUIDs, API roots,
// the lifetime text, the instruction texts and the two-stage panel switch.

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "account/offline.hpp"
#include "shared/text.hpp"
#include "ui/overlays/dialogs/account_add/account_add_rules.hpp"
#include "ui/overlays/dialogs/account_add/markup/account_add_markup.hpp"
#include "ui/overlays/page_switch.hpp"
#include "widget_gallery.hpp"

namespace {

namespace aa = ui::overlays::dialogs::account_add;

// Parsing and the red hint are separate rules, not opposites. "abc" and the UUID with one digit
// too many fail to parse and are flagged; "" and "   " fail to parse too, but are not flagged,
// because nothing has been typed yet.
TEST(AccountAddRules, TypedUuids) {
  // The second half is upper case, so the 32-digit form also shows that hex digits are read in
  // either case.
  const std::string plain = "0123456789abcdef0123456789ABCDEF";
  const std::string hyphens = "01234567-89ab-cdef-0123-456789abcdef";
  const struct {
    std::string text;
    bool parses;
  } cases[] = {
      {plain, true},
      {hyphens, true},
      {"{" + hyphens + "}", true},
      {"urn:uuid:" + hyphens, true},
      {"  " + hyphens + "\t", true},
      {"abc", false},
      {"", false},
      {"   ", false},
      {hyphens + "0", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(aa::parse_typed_uuid(c.text).has_value(), c.parses);
    // The red hint only for something typed that is no UUID.
    EXPECT_EQ(aa::typed_uuid_invalid(c.text), !c.parses && !shared::text::trim(c.text).empty());
  }
}

TEST(AccountAddRules, OfflineFormAndYggdrasilForm) {
  // The shown UUID is the stored one: both come from the trimmed name.
  EXPECT_EQ(aa::offline_uuid_text(" Steve "),
            account::offline::uuid_from_name("Steve").to_string());
  // An empty name still gives a UUID, the one derived from the empty string, so the text and the
  // stored value agree there too.
  EXPECT_EQ(aa::offline_uuid_text(""), account::offline::uuid_from_name("").to_string());

  const std::string id = "01234567-89ab-cdef-0123-456789abcdef";
  // The typed UUID counts only while the custom switch is on. "Steve" passes with an empty UUID
  // when it is off, and fails with the same empty UUID when it is on. A name made of spaces blocks
  // the form either way.
  const struct {
    const char* name;
    bool custom;
    std::string uuid;
    bool can_add;
  } offline[] = {
      {"Steve", false, "", true},    {"   ", false, "", false}, {"Steve", true, "", false},
      {"Steve", true, "abc", false}, {"Steve", true, id, true},
  };
  for (const auto& c : offline) {
    SCOPED_TRACE(std::string(c.name) + "|" + c.uuid);
    EXPECT_EQ(aa::offline_can_add(c.name, c.custom, c.uuid), c.can_add);
  }

  // Spaces around a value do not matter, but each of the three fields must hold something else as
  // well. The refusals below blank one field at a time: the password, then the API root, then the
  // user name.
  EXPECT_TRUE(aa::yggdrasil_can_sign_in(" https://a ", " u ", " pw "));
  EXPECT_FALSE(aa::yggdrasil_can_sign_in("https://a", "u", "   "));
  EXPECT_FALSE(aa::yggdrasil_can_sign_in("  ", "u", "pw"));
  EXPECT_FALSE(aa::yggdrasil_can_sign_in("https://a", "\t", "pw"));
}

TEST(AccountAddRules, SameApiRoot) {
  // Scheme, letter case of the host and slashes at the end are ignored; host, port and path must
  // match. "/api" and "/api2" differ, so a shared prefix is not enough. Text that is no URL
  // matches nothing, not even itself, so two unreadable roots never count as the same server.
  const struct {
    const char* a;
    const char* b;
    bool same;
  } cases[] = {
      {"https://skins.example/api/yggdrasil", "https://skins.example/api/yggdrasil/", true},
      {"https://skins.example/api/yggdrasil", "http://skins.example/api/yggdrasil", true},
      {"https://SKINS.example/api", "https://skins.example/api//", true},
      {"https://skins.example:8443/api", "https://skins.example/api", false},
      {"https://skins.example:8443/api", "https://skins.example:8443/api/", true},
      {"https://skins.example/api", "https://other.example/api", false},
      {"https://skins.example/api", "https://skins.example/api2", false},
      {"not a url", "not a url", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
    EXPECT_EQ(aa::same_api_root(c.a, c.b), c.same);
  }
}

TEST(AccountAddRules, LifetimeText) {
  // The short pattern takes only seconds. The long one takes minutes as %1 and seconds as %2.
  const QString s = QStringLiteral("%1 sec");
  const QString m = QStringLiteral("%1 min %2 sec");
  // 60 is the first value to use the long pattern, and it keeps its zero seconds. 899 is 14 * 60 +
  // 59. A negative count is shown as 0 rather than with a minus sign.
  const std::pair<int, const char*> cases[] = {
      {0, "0 sec"},         {59, "59 sec"},         {60, "1 min 0 sec"},
      {125, "2 min 5 sec"}, {899, "14 min 59 sec"}, {-3, "0 sec"},
  };
  for (const auto& [n, text] : cases) EXPECT_EQ(aa::duration_text(n, s, m), QString(text)) << n;
  // A translation may put the numbers in its own order.
  EXPECT_EQ(aa::duration_text(125, s, QStringLiteral("%2 s / %1 min")),
            QStringLiteral("5 s / 2 min"));
}

TEST(AccountAddRules, InstructionTextsTakePiecesAsPlainText) {
  // This private-use character marks where a piece is put in; ordinary text has no reason to
  // contain it.
  const QChar slot(0xE541);
  // The pattern has five slots, filled from left to right. Brackets followed by an id in
  // parentheses turn the piece between them into a link, so the second and fourth pieces become
  // link labels.
  const QString pattern = QString(slot) + "[" + slot + "](pelmo:open-verification)" + slot + " [" +
                          slot + "](pelmo:use-auth-code)" + slot;
  // The pieces are escaped before they join the markup: "<b>&" comes out as a label that reads
  // exactly so, not as a bold tag.
  EXPECT_EQ(aa::fill_links(pattern, {"Open — ", "<b>&", ", it's <i>1</i>.", "Click here", " end"}),
            QStringLiteral("Open — <a href=\"pelmo:open-verification\">&lt;b&gt;&amp;</a>, "
                           "it&#39;s &lt;i&gt;1&lt;/i&gt;. <a href=\"pelmo:use-auth-code\">Click "
                           "here</a> end"));
  // Only the dialog's own ids become links; a piece never forms one.
  const QString foreign = "[" + QString(slot) + "](https://evil.example)";
  // The target is not one of the dialog's ids, so the brackets and the address vanish and only the
  // label stays, as plain text.
  EXPECT_EQ(aa::fill_links(foreign, {"x"}), QStringLiteral("x"));
  // Even a complete anchor with a valid id stays visible text when it arrives as a piece, since
  // links are made only from the pattern.
  EXPECT_EQ(aa::fill_links(QString(slot), {"<a href=\"pelmo:copy-link\">y</a>"}),
            QStringLiteral("&lt;a href=&quot;pelmo:copy-link&quot;&gt;y&lt;/a&gt;"));
  // Missing pieces are empty.
  EXPECT_EQ(aa::fill_links(QString(slot) + "!" + slot, {"a"}), QStringLiteral("a!"));
}

TEST(AccountAddRules, ProfileListHeightAndSlideDirections) {
  // One row takes 48 and each further row 52, so four rows give 48 + 3 * 52 = 204. Five would give
  // 256 and are held at 234, as are six. An empty list keeps a height of 4.
  const std::pair<int, double> heights[] = {{0, 4}, {1, 48}, {4, 204}, {5, 234}, {6, 234}};
  for (const auto& [rows, h] : heights) EXPECT_EQ(aa::profile_list_height(rows), h) << rows;
  // The content height has no such limit: 48 + 5 * 52 = 308. The difference from 234 is what has
  // to be scrolled.
  EXPECT_EQ(aa::profile_list_content_height(6), 308);

  // The methods stand in the order microsoft, yggdrasil, offline. Going to a later one slides left
  // and going to an earlier one slides right, however many lie between.
  const struct {
    const char* from;
    const char* to;
    const char* direction;
  } cases[] = {
      {"microsoft", "yggdrasil", "left"}, {"microsoft", "offline", "left"},
      {"yggdrasil", "offline", "left"},   {"yggdrasil", "microsoft", "right"},
      {"offline", "yggdrasil", "right"},  {"offline", "microsoft", "right"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(aa::method_direction(c.from, c.to), QString(c.direction)) << c.from << c.to;
  }
}

// The panels switch on the dialogs' shared two-stage switch, with the
// direction the dialog chooses; its timers run on the animation clock.
TEST(AccountAddPanels, LeaveSwapEnterAndGoingBack) {
  widget_gallery::app();
  // Time moves only through advance_by, so the stages can be checked just before and just after
  // they change.
  widget_gallery::ManualClock clock;
  ui::overlays::PageSwitch panels;
  panels.request("microsoft", "left");
  EXPECT_EQ(panels.current_page(), "microsoft");  // the first request shows at once
  QSignalSpy changes(&panels, &ui::overlays::PageSwitch::changed);

  panels.request("yggdrasil", aa::method_direction("microsoft", "yggdrasil"));
  EXPECT_TRUE(panels.leaving());
  EXPECT_EQ(panels.state(), "leave");
  EXPECT_EQ(panels.direction(), "left");
  // The old panel stays for the whole leaving stage. It is still there after 70 ms and is swapped
  // at 70 + 10 = 80 ms.
  clock.advance_by(70);
  EXPECT_EQ(panels.current_page(), "microsoft");
  clock.advance_by(10);
  EXPECT_EQ(panels.current_page(), "yggdrasil");
  EXPECT_EQ(panels.state(), "enter");
  clock.advance_by(20);
  EXPECT_EQ(panels.state(), "shown");

  // Back to the panel on show within the 80 ms: nothing is swapped.
  panels.request("offline", "left");
  // Half of the 80 ms has passed, so the swap to "offline" is still pending and the next request
  // can call it off.
  clock.advance_by(40);
  panels.request("yggdrasil", "right");
  EXPECT_FALSE(panels.leaving());
  // This runs well past the moment of the cancelled swap, so a timer left running would show up as
  // a change to "offline".
  clock.advance_by(200);
  EXPECT_EQ(panels.current_page(), "yggdrasil");
  EXPECT_EQ(panels.state(), "shown");
  EXPECT_EQ(panels.direction(), "left");  // the panel on show keeps its own
}

}  // namespace
