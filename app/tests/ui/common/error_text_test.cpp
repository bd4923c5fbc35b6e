// Errors as the player reads them: every typed error finds its kind, every
// kind its sentence in each catalogue, and the detail follows the sentence.

#include "ui/common/error_text.hpp"

#include <gtest/gtest.h>

#include <QGuiApplication>

#include <vector>

#include "account/error.hpp"
#include "config/error.hpp"
#include "content/error.hpp"
#include "curseforge/error.hpp"
#include "install/error.hpp"
#include "instance/error.hpp"
#include "launch/error.hpp"
#include "modrinth/error.hpp"
#include "multiplayer/error.hpp"
#include "shared/http_client.hpp"
#include "testing/enumerators.hpp"
#include "ui/common/failure_kinds.hpp"
#include "ui/text/catalogue.hpp"
#include "usecases/instance_content/content.hpp"
#include "usecases/launch/launch.hpp"

namespace {

using ui::common::Failure;
using ui::common::failure_of;
using ui::common::failure_sentence;
using ui::common::failure_text;
using ui::common::FailureKind;
using ui::common::kind_of;
using HttpKind = shared::HttpError::Kind;
using K = FailureKind;

// Every kind of an enumeration, as the player reads it.
template <typename E>
std::vector<K> shown_as() {
  // The result keeps the order of the enumerators, so an index reported by a failing check is the
  // position of the kind in its enumeration.
  std::vector<K> shown;
  for (const E kind : pelmo_testing::enumerators<E>()) shown.push_back(kind_of(kind));
  return shown;
}

// Wraps the same few HTTP errors in the error types of several libraries, so that one cause is
// seen to give one kind whichever library reports it. The rest of the table covers errors of the
// libraries' own, built by their factories or from a bare kind.
TEST(ErrorText, EveryErrorFindsItsKind) {
  const shared::HttpError refused{HttpKind::Connect, "Could not resolve host", 0};
  // This error has only a status and an address, while the one from a reply below also carries a
  // body. Both are service errors, but their details differ, as the checks after the table show.
  const auto status = shared::HttpError::from_status(500, "http://127.0.0.1/v2/search");
  const shared::HttpError garbage{HttpKind::Decode, "syntax error at byte 1", 0};
  // The message is filled in on purpose: the last check of this test expects it to be left out of
  // the detail.
  const shared::HttpError silent{HttpKind::NoAnswer,
                                 "Operation timed out after 30001 milliseconds with 0 bytes", 0};
  // The body has both an error code and a description, and the description is what the detail must
  // show.
  const auto said =
      shared::HttpError::from_reply(503, "http://127.0.0.1/v2/search",
                                    R"({"error":"unavailable","description":"Search is down"})");
  struct Case {
    const char* what;
    Failure failure;
    FailureKind kind;
  };
  // Similar errors can differ by library. A bare HTTP text is Offline from modrinth but Download
  // from launch. A read-only file system gives ReadOnlyDisk for the launcher's own files and
  // settings, but plain Io for the room plug-in. The account's Other kind counts as a bad reply,
  // not as the generic failure. Changing a mapping for one library should therefore leave the rows
  // of the others alone.
  const Case cases[] = {
      {"refused", failure_of(refused), K::Offline},
      {"timed out", failure_of(shared::HttpError{HttpKind::Timeout, {}, 0}), K::Offline},
      {"tls", failure_of(shared::HttpError{HttpKind::Tls, "bad certificate", 0}), K::Offline},
      {"status", failure_of(status), K::ServiceError},
      {"status and message", failure_of(said), K::ServiceError},
      {"no answer", failure_of(silent), K::NoAnswer},
      {"too slow", failure_of(shared::HttpError{HttpKind::TooSlow, {}, 0}), K::TooSlow},
      {"curseforge too slow",
       failure_of(curseforge::Error::http(shared::HttpError{HttpKind::TooSlow, {}, 0})),
       K::TooSlow},
      {"modrinth no answer", failure_of(modrinth::Error::http(silent)), K::NoAnswer},
      {"account no answer", failure_of(account::Error::http(silent)), K::NoAnswer},
      {"garbage", failure_of(garbage), K::BadReply},
      {"too large", failure_of(shared::HttpError::too_large("http://x", 10)), K::BadReply},
      {"modrinth refused", failure_of(modrinth::Error::http(refused)), K::Offline},
      {"modrinth status", failure_of(modrinth::Error::http(status)), K::ServiceError},
      {"modrinth garbage", failure_of(modrinth::Error::http(garbage)), K::BadReply},
      {"modrinth json", failure_of(modrinth::Error::json("expected an object")), K::BadReply},
      {"modrinth bare text", failure_of(modrinth::Error::http("thrown")), K::Offline},
      {"modrinth io", failure_of(modrinth::Error::io(std::make_error_code(std::errc::io_error))),
       K::Io},
      {"curseforge refused", failure_of(curseforge::Error::http(refused)), K::Offline},
      {"curseforge status", failure_of(curseforge::Error::http(status)), K::ServiceError},
      {"curseforge url", failure_of(curseforge::Error::url("no scheme")), K::BadAddress},
      {"install download", failure_of(install::Error::http(refused)), K::Offline},
      {"install status", failure_of(install::Error::http(status)), K::ServiceError},
      {"install no java", failure_of(install::Error(install::Error::Kind::NoJavaRuntime)),
       K::NoJava},
      {"launch no java", failure_of(usecases::launch::PlayError{launch::Error::no_suitable_java()}),
       K::NoJava},
      {"launch download", failure_of(usecases::launch::PlayError{install::Error::http(refused)}),
       K::Offline},
      {"launch http text", failure_of(usecases::launch::PlayError{launch::Error::http("reset")}),
       K::Download},
      {"account http", failure_of(account::Error(account::Error::Kind::Http, "refused")),
       K::Offline},
      {"account refused", failure_of(account::Error::http(refused)), K::Offline},
      {"account garbage", failure_of(account::Error::http(garbage)), K::BadReply},
      {"account status", failure_of(account::Error::http_status(403, "forbidden")),
       K::ServiceError},
      {"account json", failure_of(account::Error(account::Error::Kind::Json, "eof")), K::BadReply},
      {"account declined", failure_of(account::Error(account::Error::Kind::AuthorizationDeclined)),
       K::SignInDeclined},
      {"account missing field", failure_of(account::Error(account::Error::Kind::Other, "xui_uhs")),
       K::BadReply},
      {"account file", failure_of(account::Error::io(std::make_error_code(std::errc::io_error))),
       K::Io},
      {"account refusal", failure_of(account::Error::refused(403, "Invalid credentials.")),
       K::ServiceError},
      {"account store", failure_of(account::Error::store_file("/a/offline.json", "EIO")),
       K::AccountStore},
      {"own file", failure_of(std::make_error_code(std::errc::permission_denied)), K::Io},
      {"own file on a read-only disk",
       failure_of(std::make_error_code(std::errc::read_only_file_system)), K::ReadOnlyDisk},
      {"settings file", failure_of(config::Error(config::Error::Kind::Io, "disk full")), K::Io},
      {"settings on a read-only disk",
       failure_of(config::Error(config::Error::Kind::ReadOnly, "Read-only file system")),
       K::ReadOnlyDisk},
      {"instance file", failure_of(instance::Error::io("disk full")), K::Io},
      {"instance toml", failure_of(instance::Error::deserialize("line 3")), K::Damaged},
      {"save file",
       failure_of(content::Error::io(std::make_error_code(std::errc::permission_denied))), K::Io},
      {"save unreadable", failure_of(content::Error::message("invalid gzip data")),
       K::ContentUnreadable},
      {"room plug-in download", failure_of(multiplayer::Error::download_failed()), K::Download},
      {"room plug-in broken", failure_of(multiplayer::Error::broken()), K::Download},
      {"room plug-in file",
       failure_of(multiplayer::Error::io(std::make_error_code(std::errc::read_only_file_system))),
       K::Io},
      {"room plug-in loader", failure_of(multiplayer::Error::library("bad ELF")), K::ExtensionLoad},
  };
  // Only the kind is compared here; the detail is checked below for the few errors where its
  // wording matters.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.failure.kind, c.kind);
  }
  // The detail is the library's own text, unchanged.
  EXPECT_EQ(failure_of(modrinth::Error::http(refused)).detail,
            "Connection failed: Could not resolve host");
  // The server's own words on its error, without its address; a server that
  // stopped answering needs no more than the sentence.
  EXPECT_EQ(failure_of(modrinth::Error::http(said)).detail, "Search is down");
  // With no words from the server, the detail falls back to the status line, and that one does
  // include the address.
  EXPECT_EQ(failure_of(modrinth::Error::http(status)).detail,
            "HTTP status 500 for http://127.0.0.1/v2/search");
  EXPECT_EQ(failure_of(silent).detail, "");
}

// Each library's kinds, every one the enumeration names: a kind added is
// caught by the switch in the code (it does not build without a case), one
// mapped to the generic sentence by this walk.
TEST(ErrorText, NoKindOfAnyLibraryFallsToTheGenericSentence) {
  // The catalogue is installed for the whole process, so the test sets its own language rather
  // than rely on what an earlier test left.
  ASSERT_TRUE(ui::text::install_catalogue(nullptr, QString()));
  const QString generic = failure_sentence(K::Other);
  struct Library {
    const char* name;
    std::vector<K> shown;
  };
  // The rows hold kinds already mapped by kind_of, from bare enumerators without any message or
  // cause. A library with a new error enumeration needs a row here to be walked.
  const Library libraries[] = {
      {"http", shown_as<HttpKind>()},
      {"modrinth", shown_as<modrinth::Error::Kind>()},
      {"curseforge", shown_as<curseforge::Error::Kind>()},
      {"install", shown_as<install::Error::Kind>()},
      {"launch", shown_as<launch::Error::Kind>()},
      {"account", shown_as<account::Error::Kind>()},
      {"content flow", shown_as<usecases::instance_content::Problem::Reason>()},
      {"instance", shown_as<instance::Error::Kind>()},
      {"content", shown_as<content::Error::Kind>()},
      {"multiplayer", shown_as<multiplayer::Error::Kind>()},
  };
  for (const auto& library : libraries) {
    SCOPED_TRACE(library.name);
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(library.shown.empty());
    for (std::size_t i = 0; i < library.shown.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_NE(library.shown[i], K::Other);
      // This is more than the check on the kind: a kind of its own whose sentence was still the
      // generic one would pass the line above and fail here.
      EXPECT_NE(failure_sentence(library.shown[i]), generic);
    }
  }
  // The errors themselves, where any kind can be made: the same.
  for (const auto kind : pelmo_testing::enumerators<install::Error::Kind>()) {
    // The path through failure_of starts from an entire error, which may carry a cause as well as
    // a kind, so it is walked apart from kind_of. Here each error has its kind and nothing else,
    // and must still not end up as Other.
    EXPECT_NE(failure_of(install::Error(kind)).kind, K::Other) << install::to_name(kind);
  }
  for (const auto kind : pelmo_testing::enumerators<account::Error::Kind>()) {
    EXPECT_NE(failure_of(account::Error(kind)).kind, K::Other) << static_cast<int>(kind);
  }
}

// Fixes the joined form: the sentence, a space, then the detail in brackets. With an empty detail
// the sentence stands alone, without empty brackets.
TEST(ErrorText, TheSentenceComesFirstWithTheDetailAfterIt) {
  ASSERT_TRUE(ui::text::install_catalogue(nullptr, QString()));
  struct Case {
    Failure failure;
    const char* text;
  };
  // The texts are the English ones, so rewording a sentence in the code means changing its row.
  // The Zip row gets its kind through kind_of, which ties the launch library's kind to the
  // sentence the player sees. The placeholder row guards the way the text is put together: a
  // detail scanned again for %1 after it was inserted would lose its own characters.
  const Case cases[] = {
      {{K::Offline, "Connection failed: Could not resolve host"},
       "Could not reach the server. (Connection failed: Could not resolve host)"},
      {{K::ServiceError, ""}, "The server answered with an error."},
      {{K::NoAnswer, ""}, "The server stopped answering."},
      {{K::BadReply, "Invalid JSON body"},
       "The server's reply could not be read. (Invalid JSON body)"},
      {{K::Download, "Chunk length mismatch"}, "A download failed. (Chunk length mismatch)"},
      {{K::NoJava, ""}, "No suitable Java runtime was found."},
      {{K::ModLoader, "exit 1"}, "The mod loader could not be installed. (exit 1)"},
      {{K::SignInCode, ""}, "The sign-in code has expired or is not valid. Try again."},
      {{K::Damaged, "no jar"}, "The instance's files are damaged or incomplete. (no jar)"},
      {{kind_of(launch::Error::Kind::Zip), "bad entry"},
       "An archive could not be unpacked. (bad entry)"},
      // A failure made without a kind still says something went wrong.
      {{}, "Something went wrong."},
      // Placeholders in the detail stay as they are.
      {{K::Offline, "%1 %2"}, "Could not reach the server. (%1 %2)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(failure_text(c.failure), QString::fromUtf8(c.text));
    // The log has the detail, or the sentence where the window shows it alone: never nothing.
    EXPECT_EQ(failure_log_text(c.failure),
              c.failure.detail.empty() ? std::string(c.text) : c.failure.detail);
  }
}

// Checks a few translations word for word, then walks every kind in each listed catalogue to find
// sentences that were left in English.
TEST(ErrorText, EachCatalogueHasTheSentences) {
  const Failure offline{K::Offline, "Connection failed"};
  struct Case {
    const char* catalogue;
    const char* text;
  };
  // The Japanese and Chinese rows expect full-width brackets and no space before them, so the
  // pattern that joins sentence and detail has to be translated too, not just the sentence.
  const Case cases[] = {
      {"de_DE", "Der Server ist nicht erreichbar. (Connection failed)"},
      {"fr_FR", "Impossible de joindre le serveur. (Connection failed)"},
      {"ja_JP", "サーバーに接続できませんでした。（Connection failed）"},
      {"zh_CN", "无法连接到服务器。（Connection failed）"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catalogue);
    ASSERT_TRUE(ui::text::install_catalogue(nullptr, QString::fromUtf8(c.catalogue)));
    EXPECT_EQ(failure_text(offline), QString::fromUtf8(c.text));
  }

  // Every sentence, in every other catalogue, reads in its language.
  const std::vector<K> kinds = pelmo_testing::enumerators<K>();
  // The English sentences must be collected before the loop below switches the language. They are
  // kept by value and share their index with kinds, so english[i] and kinds[i] belong together.
  ASSERT_TRUE(ui::text::install_catalogue(nullptr, QString()));
  std::vector<QString> english;
  for (const K kind : kinds) english.push_back(failure_sentence(kind));
  // A catalogue whose sentences match the English ones cannot be listed here, since each sentence
  // has to differ.
  const char* catalogues[] = {"de_DE", "es_ES", "fr_FR", "ja_JP", "ko_KR", "pl_PL",
                              "pt_BR", "ru_RU", "tr_TR", "zh_CN", "zh_TW"};
  for (const char* catalogue : catalogues) {
    SCOPED_TRACE(catalogue);
    ASSERT_TRUE(ui::text::install_catalogue(nullptr, QString::fromUtf8(catalogue)));
    for (std::size_t i = 0; i < kinds.size(); ++i) {
      SCOPED_TRACE(i);
      const QString sentence = failure_sentence(kinds[i]);
      // Both checks are needed. Qt returns the source text when a translation is missing, which
      // the comparison with English catches, while an empty sentence would differ from the English
      // and pass that comparison.
      EXPECT_FALSE(sentence.isEmpty());
      EXPECT_NE(sentence, english[i]);
    }
  }
  // Goes back to the source language, because the last catalogue of the loop would otherwise stay
  // installed for tests that run later in this process.
  ASSERT_TRUE(ui::text::install_catalogue(nullptr, QString()));
}

}  // namespace
