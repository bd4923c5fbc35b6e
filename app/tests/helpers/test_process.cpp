#include "test_process.hpp"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImageReader>
#include <QLocale>
#include <QQuickWindow>
#include <QWindow>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "logging/setup.hpp"
#include "shared/process.hpp"
#include "ui/globals/ui_globals.hpp"
#include "ui/services/app_config/language.hpp"
#include "ui/text/catalogue.hpp"
#include "widget_gallery.hpp"

namespace test_process {

namespace {

std::string current_test_name() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  if (info == nullptr) return {};
  return std::string(info->test_suite_name()) + "." + info->name();
}

// The application exists before the first test and lasts the process.
class SharedApplication : public ::testing::Environment {
 public:
  void SetUp() override {
    if (std::getenv(kNoApplicationVariable) == nullptr) widget_gallery::application();
  }
};

// What the process shares and a test may change: a test leaves it as it found
// it, since the next test in the process finds it as it is.
struct Shared {
  std::map<std::string, std::string> environment;
  std::string working_directory;
  QString catalogue;
  std::string locale;
  QString font;
  QString default_locale;
  bool quit_on_last_window_closed = true;
  qsizetype windows = 0;
  std::optional<std::filesystem::path> log_file;
  bool globals = false;
  int image_allocation_limit = 0;
  bool alpha_buffer = false;

  static Shared now() {
    Shared s;
    for (char** entry = environ; *entry != nullptr; ++entry) {
      const std::string_view text(*entry);
      const auto equals = text.find('=');
      s.environment.emplace(text.substr(0, equals),
                            equals == text.npos ? "" : text.substr(equals + 1));
    }
    std::error_code ec;
    s.working_directory = std::filesystem::current_path(ec).string();
    s.catalogue = ui::text::installed_catalogue();
    s.locale = ui::services::app_config::current_locale();
    s.font = QGuiApplication::font().toString();
    s.default_locale = QLocale().name();
    s.quit_on_last_window_closed = QGuiApplication::quitOnLastWindowClosed();
    s.windows = QGuiApplication::allWindows().size();
    s.log_file = logging::log_file();
    s.globals = ui::globals::UiGlobals::maybe() != nullptr;
    s.image_allocation_limit = QImageReader::allocationLimit();
    s.alpha_buffer = QQuickWindow::hasDefaultAlphaBuffer();
    return s;
  }

  // What differs in `after`, in words.
  std::vector<std::string> changed_in(const Shared& after) const {
    std::vector<std::string> out;
    for (const auto& [name, value] : after.environment) {
      const auto before = environment.find(name);
      if (before == environment.end() || before->second != value)
        out.push_back("environment variable " + name + "=" + value);
    }
    for (const auto& [name, value] : environment) {
      if (!after.environment.contains(name))
        out.push_back("environment variable " + name + " unset");
    }
    if (after.working_directory != working_directory)
      out.push_back("working directory " + after.working_directory);
    if (after.catalogue != catalogue) out.push_back("catalogue " + after.catalogue.toStdString());
    if (after.locale != locale) out.push_back("selected locale " + after.locale);
    if (after.font != font) out.push_back("application font " + after.font.toStdString());
    if (after.default_locale != default_locale)
      out.push_back("default locale " + after.default_locale.toStdString());
    if (after.quit_on_last_window_closed != quit_on_last_window_closed)
      out.push_back("quit on last window closed");
    if (after.windows > windows)
      out.push_back(std::to_string(after.windows - windows) + " windows");
    if (after.log_file != log_file) out.push_back("a logger");
    if (after.globals != globals) out.push_back("UI globals");
    if (after.image_allocation_limit != image_allocation_limit)
      out.push_back("image allocation limit " + std::to_string(after.image_allocation_limit) +
                    " MB");
    if (after.alpha_buffer != alpha_buffer) out.push_back("the windows' default alpha buffer");

    return out;
  }
};

// What a test made of the UI globals through the gallery ends with the test,
// once its fixture is gone; then what the process shares must be as before it.
class TestGlobals : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo&) override {
    QCoreApplication* app = QCoreApplication::instance();
    // A process of a test's own ends with it.
    if (app == nullptr || std::getenv(kOwnProcessVariable) != nullptr) return;
    before_ = Shared::now();
    // The end of the loop is the application's for good (no result is posted
    // after it): only a test in a process of its own may end it.
    loop_ended_ = false;
    quit_watch_ =
        QObject::connect(app, &QCoreApplication::aboutToQuit, [this] { loop_ended_ = true; });
  }
  void OnTestEnd(const ::testing::TestInfo&) override {
    // The process's tasks end with the test that started them: one still at
    // work would post into the next test.
    const bool drained = QCoreApplication::instance() == nullptr ||
                         widget_gallery::runtime_drained(support::runtime::runtime(), 10000);
    widget_gallery::end_test_globals();
    if (!before_ || QCoreApplication::instance() == nullptr) return;
    if (!drained) ADD_FAILURE() << "the test left tasks running";
    QObject::disconnect(quit_watch_);
    for (const std::string& left : before_->changed_in(Shared::now()))
      ADD_FAILURE() << "the test left behind: " << left;
    if (loop_ended_) ADD_FAILURE() << "the test ended the application's event loop";
    before_.reset();
  }

 private:
  std::optional<Shared> before_;
  QMetaObject::Connection quit_watch_;
  bool loop_ended_ = false;
};

const bool registered = [] {
  ::testing::AddGlobalTestEnvironment(new SharedApplication);
  ::testing::UnitTest::GetInstance()->listeners().Append(new TestGlobals);
  return true;
}();

}  // namespace

SourceTextsAfter::~SourceTextsAfter() {
  ui::text::install_catalogue(nullptr, QString());
}

bool in_own_process(Application application) {
  const std::string name = current_test_name();
  if (const char* own = std::getenv(kOwnProcessVariable); own != nullptr && name == own)
    return true;
  const auto self = std::filesystem::read_symlink("/proc/self/exe");
  shared::process::EnvOverrides env{{kOwnProcessVariable, name}};
  if (application == Application::None) env.emplace_back(kNoApplicationVariable, "1");
  auto child =
      shared::process::spawn({self.string(), "--gtest_filter=" + name, "--gtest_brief=1"}, {}, env);
  if (!child) {
    ADD_FAILURE() << "the test's own process did not start: " << child.error().message();
    return false;
  }
  auto status = child->wait();
  EXPECT_TRUE(status && status->success()) << name << " failed in its own process (output above)";
  return false;
}

}  // namespace test_process
