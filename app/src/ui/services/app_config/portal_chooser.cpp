/*
 * Asks the desktop portal for a file or folder and turns its answer into a local path.
 * portal_choose opens a private bus connection, subscribes to Response signals, sends the request
 * built by options_of and then runs an event loop until an answer, the portal's departure or the
 * application's quit is recorded in a ResponseWaiter. answer_of maps what was recorded to a path,
 * to no choice or to an error, and local_path_of_uri does the final conversion. The order matters:
 * subscribe first, then call, then store the request handle, and only then run the loop.
 */
#include "ui/services/app_config/portal_chooser.hpp"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusServiceWatcher>
#include <QEventLoop>
#include <QObject>
#include <QUrl>
#include <QVariantMap>

#include <atomic>

#include "ui/text/qstring.hpp"

namespace {

constexpr const char* kService = "org.freedesktop.portal.Desktop";
constexpr const char* kPath = "/org/freedesktop/portal/desktop";
constexpr const char* kInterface = "org.freedesktop.portal.FileChooser";
constexpr const char* kRequestInterface = "org.freedesktop.portal.Request";
// How long a closing launcher waits for the portal to take back its dialog.
constexpr int kCloseTimeoutMs = 1'000;

// One pattern of a filter, (us): 0 for a glob, 1 for a MIME type.
struct FilterPattern {
  uint kind = 0;
  QString pattern;
};
// A named filter, (sa(us)).
struct Filter {
  QString name;
  QList<FilterPattern> patterns;
};

// Fields go out in the order of the D-Bus signature. The matching operator>> must read them in the
// same order, so a change to one needs the same change in the other.
QDBusArgument& operator<<(QDBusArgument& out, const FilterPattern& p) {
  out.beginStructure();
  out << p.kind << p.pattern;
  out.endStructure();
  return out;
}
const QDBusArgument& operator>>(const QDBusArgument& in, FilterPattern& p) {
  in.beginStructure();
  in >> p.kind >> p.pattern;
  in.endStructure();
  return in;
}
// Streaming `patterns` goes through the FilterPattern operators for each element, which yields the
// nested array of structures.
QDBusArgument& operator<<(QDBusArgument& out, const Filter& f) {
  out.beginStructure();
  out << f.name << f.patterns;
  out.endStructure();
  return out;
}
const QDBusArgument& operator>>(const QDBusArgument& in, Filter& f) {
  in.beginStructure();
  in >> f.name >> f.patterns;
  in.endStructure();
  return in;
}

}  // namespace

// Lets QVariant carry these types. It has to stand at global scope and before the first
// QVariant::fromValue or registration that uses them.
Q_DECLARE_METATYPE(FilterPattern)
Q_DECLARE_METATYPE(Filter)

namespace ui::services::app_config {

namespace {

// Takes the Response of the one request this chooser made.
class ResponseWaiter : public QObject {
  Q_OBJECT

 public:
  // The slot and the lambdas in portal_choose record an outcome in the fields below and then call
  // quit() on this loop, so the code after the loop reads the fields to learn why it ended.
  QEventLoop loop;
  QString handle;  // the request object, once the portal has returned it
  std::optional<uint> code;
  QVariantMap results;
  bool portal_gone = false;
  bool quitting = false;  // the launcher is closing: the question is withdrawn

 public Q_SLOTS:
  void response(uint answer, const QVariantMap& values, const QDBusMessage& message) {
    // The subscription isn't limited to one request, so signals for other request objects are
    // dropped here. The first matching answer wins and a repeated one changes nothing.
    if (code || message.path() != handle) return;
    code = answer;
    results = values;
    loop.quit();
  }
};

// Registers the marshalling operators with QtDBus, which must happen before a message holding
// these types is sent. The static initialiser runs once, even when several threads choose files at
// the same time.
void register_types() {
  static const bool registered = [] {
    qDBusRegisterMetaType<FilterPattern>();
    qDBusRegisterMetaType<QList<FilterPattern>>();
    qDBusRegisterMetaType<Filter>();
    qDBusRegisterMetaType<QList<Filter>>();
    return true;
  }();
  (void)registered;
}

// Builds the option map for both portal methods. Optional entries are left out when the request
// doesn't set them, so the portal falls back to its own choice.
QVariantMap options_of(const PortalRequest& request, const QString& token) {
  QVariantMap options;
  options.insert(QStringLiteral("handle_token"), token);
  if (request.mode == PortalRequest::Mode::Folder) {
    options.insert(QStringLiteral("directory"), true);
  }
  // Folder and File both go through OpenFile, where this keeps the answer to a single entry;
  // SaveFile is sent without it.
  if (request.mode != PortalRequest::Mode::Save) {
    options.insert(QStringLiteral("multiple"), false);
  }
  if (!request.folder.empty()) {
    // A byte string with its final NUL, as the portal wants file names.
    QByteArray bytes(request.folder.native().data(),
                     static_cast<qsizetype>(request.folder.native().size()));
    bytes.append('\0');
    options.insert(QStringLiteral("current_folder"), bytes);
  }
  if (!request.file_name.empty()) {
    options.insert(QStringLiteral("current_name"), text::qstring(request.file_name));
  }
  if (!request.patterns.empty()) {
    Filter filter{text::qstring(request.filter_name), {}};
    for (const auto& pattern : request.patterns)
      filter.patterns.push_back({0, text::qstring(pattern)});
    // The same filter is sent as the whole list and as the current one, so it is preselected and
    // has no alternative. Patterns {"*.zip", "*.jar"} become one filter with two entries of kind
    // 0.
    options.insert(QStringLiteral("filters"), QVariant::fromValue(QList<Filter>{filter}));
    options.insert(QStringLiteral("current_filter"), QVariant::fromValue(filter));
  }
  return options;
}

// Three outcomes: a path, an empty optional when nothing was chosen, or an error text. For
// example, code 0 with a file URI gives the path, code 1 gives the empty optional and code 5 gives
// the error "the portal answered 5".
std::expected<std::optional<std::string>, std::string> answer_of(const ResponseWaiter& waiter) {
  // An answer that did arrive is used even if the portal left the bus afterwards; only a missing
  // code counts as a lost portal.
  if (!waiter.code) return std::unexpected(std::string("the portal left the bus"));
  // 1: the player cancelled; 2: the dialog ended some other way (closed).
  if (*waiter.code == 1 || *waiter.code == 2) return std::optional<std::string>();
  if (*waiter.code != 0) {
    return std::unexpected("the portal answered " + std::to_string(*waiter.code));
  }
  const QStringList uris = waiter.results.value(QStringLiteral("uris")).toStringList();
  if (uris.isEmpty()) return std::unexpected(std::string("the portal answered without a file"));
  auto local = local_path_of_uri(uris.front().toStdString());
  if (!local) return std::unexpected("not a local file: " + uris.front().toStdString());
  return local;
}

}  // namespace

std::optional<std::string> local_path_of_uri(const std::string& uri) {
  const QUrl url(text::qstring(uri), QUrl::StrictMode);
  if (!url.isValid() || url.scheme() != QLatin1String("file")) return std::nullopt;
  if (!url.host().isEmpty() && url.host() != QLatin1String("localhost")) return std::nullopt;
  // A bare "?" or "#" would cut the path short, so such a URI is refused. A file name holding one
  // arrives escaped: "/a%3Fb" decodes to "/a?b".
  if (url.hasQuery() || url.hasFragment()) return std::nullopt;
  const QString path = url.path(QUrl::FullyDecoded);
  if (!path.startsWith(QLatin1Char('/'))) return std::nullopt;
  return path.toStdString();
}

std::expected<std::optional<std::string>, std::string> portal_choose(
    const PortalRequest& request, std::chrono::milliseconds call_timeout) {
  // The application object is also the sender of aboutToQuit, connected below.
  if (QCoreApplication::instance() == nullptr) {
    return std::unexpected(std::string("no application to reach the session bus"));
  }
  register_types();
  // A connection of this chooser's own: its unique name is the request's
  // sender, and nothing else listens on it.
  static std::atomic<int> serial{0};
  // Gives each call its own number, used for both the connection name and the handle token, so
  // concurrent choosers don't share either.
  const int number = serial.fetch_add(1);
  const QString name = QStringLiteral("pelmo-file-chooser-%1").arg(number);
  // Closes the named connection on every return path. It is declared before the bus, the waiter
  // and the watcher, so it is destroyed after them.
  struct Disconnect {
    QString name;
    ~Disconnect() { QDBusConnection::disconnectFromBus(name); }
  } disconnect{name};
  QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, name);
  if (!bus.isConnected()) {
    return std::unexpected("no session bus: " + bus.lastError().message().toStdString());
  }

  ResponseWaiter waiter;
  // Listening before asking: the answer may come before the call returns.
  if (!bus.connect(QString(), QString(), QLatin1String(kRequestInterface),
                   QStringLiteral("Response"), &waiter,
                   SLOT(response(uint, QVariantMap, QDBusMessage)))) {
    return std::unexpected("cannot listen for the answer: " +
                           bus.lastError().message().toStdString());
  }
  // Without this watch, a portal that exits after taking the request would leave the loop waiting
  // for a Response that can't come.
  QDBusServiceWatcher watcher(QLatin1String(kService), bus,
                              QDBusServiceWatcher::WatchForUnregistration);
  QObject::connect(&watcher, &QDBusServiceWatcher::serviceUnregistered, &waiter, [&waiter] {
    waiter.portal_gone = true;
    waiter.loop.quit();
  });

  // A launcher that closes does not wait for the player's answer.
  QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &waiter,
                   [&waiter] {
                     waiter.quitting = true;
                     waiter.loop.quit();
                   });

  const bool save = request.mode == PortalRequest::Mode::Save;
  auto call = QDBusMessage::createMethodCall(
      QLatin1String(kService), QLatin1String(kPath), QLatin1String(kInterface),
      save ? QStringLiteral("SaveFile") : QStringLiteral("OpenFile"));
  call << QString() << text::qstring(request.title)
       << options_of(request, QStringLiteral("pelmo%1").arg(number));
  // Blocks without running this thread's event loop, so a Response that arrives early stays queued
  // until the handle is stored. The timeout covers only this call, not the player's choice.
  const QDBusMessage reply = bus.call(call, QDBus::Block, static_cast<int>(call_timeout.count()));
  if (reply.type() != QDBusMessage::ReplyMessage) {
    return std::unexpected(
        (reply.errorName() + QStringLiteral(": ") + reply.errorMessage()).toStdString());
  }
  const QVariantList arguments = reply.arguments();
  waiter.handle =
      arguments.isEmpty() ? QString() : qvariant_cast<QDBusObjectPath>(arguments.front()).path();
  if (waiter.handle.isEmpty()) {
    return std::unexpected(std::string("the portal returned no request"));
  }
  // The Response is delivered by this loop, after the handle is known.
  while (!waiter.code && !waiter.portal_gone && !waiter.quitting) waiter.loop.exec();
  // If an answer and the quit both came in, the answer is kept and no Close is sent.
  if (waiter.quitting && !waiter.code) {
    // Sent before this connection closes, or the dialog would stay behind.
    (void)bus.call(
        QDBusMessage::createMethodCall(QLatin1String(kService), waiter.handle,
                                       QLatin1String(kRequestInterface), QStringLiteral("Close")),
        QDBus::Block, kCloseTimeoutMs);
    return std::optional<std::string>();
  }
  return answer_of(waiter);
}

}  // namespace ui::services::app_config

#include "portal_chooser.moc"
