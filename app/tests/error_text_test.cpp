// Errors as the player reads them: every typed error finds its kind, every
// kind its sentence in each catalogue, and the detail follows the sentence.

#include "ui/common/error_text.hpp"

#include <gtest/gtest.h>

#include <QGuiApplication>

#include <vector>

#include "account/error.hpp"
#include "content/error.hpp"
#include "curseforge/error.hpp"
#include "install/error.hpp"
#include "instance/error.hpp"
#include "launch/error.hpp"
#include "modrinth/error.hpp"
#include "multiplayer/error.hpp"
#include "shared/http_client.hpp"
#include "ui/text/catalogue.hpp"
#include "usecases/launch/launch.hpp"

namespace {

using ui::common::Failure;
using ui::common::failure_of;
using ui::common::failure_sentence;
using ui::common::failure_text;
using HttpKind = shared::HttpError::Kind;

// Sorts errors from each library into kinds without an application object or a catalogue: the kind
// is a plain key, and the sentence is looked up later.
TEST(ErrorText, EveryErrorFindsItsKind) {
  // The same three HTTP errors are wrapped by several libraries below, to show that the wrapping
  // does not change the kind. This text also returns in the detail check at the end, so the two
  // must be changed together.
  const shared::HttpError refused{HttpKind::Connect, "Could not resolve host", 0};
  // Status 500 means that the server was reached, which is why it counts as "service_error" and
  // not as "offline".
  const auto status = shared::HttpError::from_status(500, "http://127.0.0.1/v2/search");
  // A reply that arrived but could not be parsed, hence "bad_reply".
  const shared::HttpError garbage{HttpKind::Decode, "syntax error at byte 1", 0};
  // The label in what only identifies the row when a check fails; kind is the expected key.
  struct Case {
    const char* what;
    Failure failure;
    const char* kind;
  };
  // Similar errors do not always share a kind. Bare HTTP text without a typed error is "offline"
  // for modrinth and account, but "launch.http" for launch. An I/O error is "io" for account,
  // instance, content and multiplayer, but "other" for modrinth. A PlayError holds either a launch
  // or an install error, and a refused download inside it stays "offline".
  const Case cases[] = {
      {"refused", failure_of(refused), "offline"},
      {"timed out", failure_of(shared::HttpError{HttpKind::Timeout, {}, 0}), "offline"},
      {"tls", failure_of(shared::HttpError{HttpKind::Tls, "bad certificate", 0}), "offline"},
      {"status", failure_of(status), "service_error"},
      {"garbage", failure_of(garbage), "bad_reply"},
      {"too large", failure_of(shared::HttpError::too_large("http://x", 10)), "bad_reply"},
      {"modrinth refused", failure_of(modrinth::Error::http(refused)), "offline"},
      {"modrinth status", failure_of(modrinth::Error::http(status)), "service_error"},
      {"modrinth garbage", failure_of(modrinth::Error::http(garbage)), "bad_reply"},
      {"modrinth json", failure_of(modrinth::Error::json("expected an object")), "bad_reply"},
      {"modrinth bare text", failure_of(modrinth::Error::http("thrown")), "offline"},
      {"modrinth io", failure_of(modrinth::Error::io(std::make_error_code(std::errc::io_error))),
       "other"},
      {"curseforge refused", failure_of(curseforge::Error::http(refused)), "offline"},
      {"curseforge status", failure_of(curseforge::Error::http(status)), "service_error"},
      {"curseforge url", failure_of(curseforge::Error::url("no scheme")), "other"},
      {"install download", failure_of(install::Error::http(refused)), "offline"},
      {"install status", failure_of(install::Error::http(status)), "service_error"},
      {"install no java", failure_of(install::Error(install::Error::Kind::NoJavaRuntime)),
       "install.no_java_runtime"},
      {"launch no java", failure_of(usecases::launch::PlayError{launch::Error::no_suitable_java()}),
       "launch.no_suitable_java"},
      {"launch download", failure_of(usecases::launch::PlayError{install::Error::http(refused)}),
       "offline"},
      {"launch http text", failure_of(usecases::launch::PlayError{launch::Error::http("reset")}),
       "launch.http"},
      {"account http", failure_of(account::Error(account::Error::Kind::Http, "refused")),
       "offline"},
      {"account refused", failure_of(account::Error::http(refused)), "offline"},
      {"account garbage", failure_of(account::Error::http(garbage)), "bad_reply"},
      {"account status", failure_of(account::Error::http_status(403, "forbidden")),
       "service_error"},
      {"account json", failure_of(account::Error(account::Error::Kind::Json, "eof")), "bad_reply"},
      {"account declined", failure_of(account::Error(account::Error::Kind::AuthorizationDeclined)),
       "account.declined"},
      {"account other", failure_of(account::Error(account::Error::Kind::Other, "odd")), "other"},
      {"account file", failure_of(account::Error::io(std::make_error_code(std::errc::io_error))),
       "io"},
      {"account refusal", failure_of(account::Error::refused(403, "Invalid credentials.")),
       "service_error"},
      {"account store", failure_of(account::Error::store_file("/a/offline.json", "EIO")),
       "account.store"},
      {"own file", failure_of(std::make_error_code(std::errc::permission_denied)), "io"},
      {"instance file", failure_of(instance::Error::io("disk full")), "io"},
      {"instance toml", failure_of(instance::Error::deserialize("line 3")), "instance.damaged"},
      {"save file",
       failure_of(content::Error::io(std::make_error_code(std::errc::permission_denied))), "io"},
      {"save other", failure_of(content::Error::message("odd")), "other"},
      {"room plug-in download", failure_of(multiplayer::Error::download_failed()), "download"},
      {"room plug-in broken", failure_of(multiplayer::Error::broken()), "download"},
      {"room plug-in file",
       failure_of(multiplayer::Error::io(std::make_error_code(std::errc::read_only_file_system))),
       "io"},
      {"room plug-in loader", failure_of(multiplayer::Error::library("bad ELF")), "other"},
  };
  // The trace adds the row's label to a failure, since many rows expect the same kind.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.failure.kind, c.kind);
  }
  // The detail is the library's own text, unchanged.
  EXPECT_EQ(failure_of(modrinth::Error::http(refused)).detail,
            "Connection failed: Could not resolve host");
}

// Builds the text from hand-made failures, so this test does not depend on how errors are sorted
// into kinds.
TEST(ErrorText, TheSentenceComesFirstWithTheDetailAfterIt) {
  // Qt keeps a reference to argc, so the variable has to outlive the application object and is
  // declared before it.
  int argc = 0;
  QGuiApplication app(argc, nullptr);
  // Puts the English texts in place that the table expects, whichever catalogue was installed
  // before.
  ASSERT_TRUE(ui::text::install_catalogue(nullptr, QString()));
  struct Case {
    Failure failure;
    const char* text;
  };
  // The detail follows in parentheses after a space, and an empty detail leaves out the
  // parentheses as well. The "%1 %2" row guards the way the text is put together: passing the
  // detail through a further QString::arg() would replace its placeholders.
  const Case cases[] = {
      {{"offline", "Connection failed: Could not resolve host"},
       "Could not reach the server. (Connection failed: Could not resolve host)"},
      {{"service_error", ""}, "The server answered with an error."},
      {{"bad_reply", "Invalid JSON body"},
       "The server's reply could not be read. (Invalid JSON body)"},
      {{"install.http", "Chunk length mismatch"}, "A download failed. (Chunk length mismatch)"},
      {{"launch.no_suitable_java", ""}, "No suitable Java runtime was found."},
      {{"install.forge_installer_failed", "exit 1"},
       "The mod loader could not be installed. (exit 1)"},
      {{"account.code", ""}, "The sign-in code has expired or is not valid. Try again."},
      {{"launch.instance_broken", "no jar"},
       "The instance's files are damaged or incomplete. (no jar)"},
      // A kind the table does not know still says something went wrong.
      {{"launch.zip", "bad entry"}, "Something went wrong. (bad entry)"},
      {{"", ""}, "Something went wrong."},
      // Placeholders in the detail stay as they are.
      {{"offline", "%1 %2"}, "Could not reach the server. (%1 %2)"},
  };
  // The expected text serves as the trace label, because several rows share a kind or a sentence.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(failure_text(c.failure), QString::fromUtf8(c.text));
  }
}

// Works in two passes: full texts for a few catalogues first, then each listed sentence in all the
// translated catalogues, compared with the English one.
TEST(ErrorText, EachCatalogueHasTheSentences) {
  int argc = 0;
  QGuiApplication app(argc, nullptr);
  // The detail stays in English in each expected text; only the sentence around it is translated.
  const Failure offline{"offline", "Connection failed"};
  struct Case {
    const char* catalogue;
    const char* text;
  };
  // The Japanese and Chinese rows expect full-width parentheses with no space before them, so the
  // punctuation around the detail depends on the catalogue too.
  const Case cases[] = {
      {"de_DE", "Der Server ist nicht erreichbar. (Connection failed)"},
      {"fr_FR", "Impossible de joindre le serveur. (Connection failed)"},
      {"ja_JP", "サーバーに接続できませんでした。（Connection failed）"},
      {"zh_CN", "无法连接到服务器。（Connection failed）"},
  };
  // The lookup happens when failure_text() is called, so one Failure can be read in each language
  // in turn. The installation is an ASSERT because going on after a failure would compare against
  // the wrong catalogue.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catalogue);
    ASSERT_TRUE(ui::text::install_catalogue(nullptr, QString::fromUtf8(c.catalogue)));
    EXPECT_EQ(failure_text(offline), QString::fromUtf8(c.text));
  }

  // Every sentence of the table, in every other catalogue, reads in its language.
  const char* kinds[] = {"offline",
                         "service_error",
                         "bad_reply",
                         "no_suitable_file",
                         "download",
                         "io",
                         "install.already_installing",
                         "install.no_java_runtime",
                         "install.forge_installer_failed",
                         "instance.damaged",
                         "launch.no_instance",
                         "launch.account",
                         "launch.cancelled",
                         "account.declined",
                         "account.code",
                         "account.profile",
                         "account.store",
                         "other"};
  // The English sentences must be collected before the loop switches catalogues. Taken later, they
  // would be in another language and the comparison would mean nothing.
  ASSERT_TRUE(ui::text::install_catalogue(nullptr, QString()));
  // Runs parallel to kinds: english[i] is the sentence for kinds[i].
  std::vector<QString> english;
  for (const char* kind : kinds) english.push_back(failure_sentence(kind));
  // English is left out, since its sentences would equal the reference. With 18 kinds and 11
  // catalogues the loop checks 198 sentences.
  const char* catalogues[] = {"de_DE", "es_ES", "fr_FR", "ja_JP", "ko_KR", "pl_PL",
                              "pt_BR", "ru_RU", "tr_TR", "zh_CN", "zh_TW"};
  for (const char* catalogue : catalogues) {
    SCOPED_TRACE(catalogue);
    ASSERT_TRUE(ui::text::install_catalogue(nullptr, QString::fromUtf8(catalogue)));
    for (std::size_t i = 0; i < std::size(kinds); ++i) {
      // Nested inside the catalogue's trace, so a failure names both the language and the kind.
      SCOPED_TRACE(kinds[i]);
      const QString sentence = failure_sentence(kinds[i]);
      EXPECT_FALSE(sentence.isEmpty());
      // A sentence equal to the English one means that the catalogue has no translation for it.
      // The check shows a difference only; it does not tell which language was found.
      EXPECT_NE(sentence, english[i]);
    }
  }
  // Puts the default texts back, so that tests later in the same process do not start in the last
  // catalogue.
  ASSERT_TRUE(ui::text::install_catalogue(nullptr, QString()));
}

}  // namespace
