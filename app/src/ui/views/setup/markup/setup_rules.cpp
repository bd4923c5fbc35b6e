/*
 * Works out what the first-run wizard shows and when its pages change. Free functions turn plain
 * inputs into the step list, labels, slide offsets, grid geometry and button states; the
 * SetupRules methods wrap them for the markup, reading phases from names and returning structs as
 * maps. SetupSteps holds the part that changes: a move from a shown page updates the index at once
 * but keeps the old page, then switch_elapsed swaps the page and settle_elapsed brings it to rest.
 */
#include "setup_rules.hpp"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>

namespace ui::views::setup {

using overlays::PagePhase;
using overlays::PageState;

namespace {

// Converting a double outside the range of int is undefined behaviour, so the value is clamped
// first. NaN would pass through the clamp, so it is turned into 0 before that.
int saturated_int(double value) {
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::clamp(value, double(std::numeric_limits<int>::min()),
                                     double(std::numeric_limits<int>::max())));
}

}  // namespace

QStringList setup_steps(bool storage_configured) {
  QStringList steps{QStringLiteral("language")};
  if (!storage_configured) steps << QStringLiteral("storage");
  steps << QStringLiteral("palette") << QStringLiteral("add-account")
        << QStringLiteral("java-settings") << QStringLiteral("launch-options")
        << QStringLiteral("import-instances");
  return steps;
}

QString next_label(int index, const QStringList& steps) {
  if (index == 0) return QStringLiteral(QT_TRANSLATE_NOOP("SetupView", "Let's get started!"));
  if (index >= steps.size() - 1) return QStringLiteral(QT_TRANSLATE_NOOP("SetupView", "Finish"));
  // A negative index would otherwise reach a real step, as -1 + 1 is 0. It gets an empty name
  // instead and falls through to the plain Next.
  const QString next = index >= 0 ? steps.value(index + 1) : QString();
  if (next == QLatin1String("palette"))
    return QStringLiteral(QT_TRANSLATE_NOOP("SetupView", "Next (Color scheme)"));
  if (next == QLatin1String("add-account"))
    return QStringLiteral(QT_TRANSLATE_NOOP("SetupView", "Next (Add account)"));
  if (next == QLatin1String("java-settings"))
    return QStringLiteral(QT_TRANSLATE_NOOP("SetupView", "Next (Java settings)"));
  if (next == QLatin1String("launch-options"))
    return QStringLiteral(QT_TRANSLATE_NOOP("SetupView", "Next (Launch options)"));
  if (next == QLatin1String("import-instances"))
    return QStringLiteral(QT_TRANSLATE_NOOP("SetupView", "Next (Import instances)"));
  return QStringLiteral("Next");
}

double slide_offset(PageState phase, const QString& direction) {
  const bool forward = direction == QLatin1String("left");
  switch (phase) {
    case PageState::enter:
      return forward ? 80 : -80;
    case PageState::leave:
      return forward ? -80 : 80;
    case PageState::shown:
      break;
  }
  return 0;
}

int slide_duration(PageState phase) {
  return phase == PageState::leave ? 80 : 250;
}

// For width 640, 14 entries and a widest name under 100: (640 + 8) / (100 + 8) gives 6 columns, 14
// / 6 rounds up to 3 rows, each entry is (640 - 40) / 6 = 100 wide, and the height is 126 + 16 +
// 16 = 158.
LanguageGrid language_grid(double width, int count, double widest) {
  LanguageGrid grid;
  const double column = std::max(100.0, std::isnan(widest) ? 0.0 : widest);
  // Each column is counted with one gap, and the 8 added to the width makes up for the gap the
  // last column lacks. At least one column is kept even for a tiny or NaN width, because the lines
  // below and the entry functions divide by it.
  grid.columns = std::max(1, saturated_int(std::floor((width + 8) / (column + 8))));
  grid.rows = saturated_int(std::ceil(double(std::max(count, 0)) / grid.columns));
  grid.entry_width = (width - (grid.columns - 1) * 8.0) / grid.columns;
  grid.height = grid.rows * 42.0 + (grid.rows - 1) * 8.0 + 16;
  return grid;
}

// The second modulo keeps the column in range for a negative index: with 6 columns, -1 gives 5.
double language_entry_x(int index, const LanguageGrid& grid) {
  const int column = ((index % grid.columns) + grid.columns) % grid.columns;
  return column * (grid.entry_width + 8);
}

// A row takes 50 px, its height of 42 plus the gap of 8. With 6 columns, entry 7 lies in row 1, at
// 66.
double language_entry_y(int index, const LanguageGrid& grid) {
  return std::floor(double(index) / grid.columns) * 50 + 16;
}

// With the fold at 80, row 1 spans 66 to 108 and is cut, so the result is 80 - 66 = 14. Both
// comparisons are strict: a fold exactly on a row's top or bottom edge cuts nothing.
double language_fold_gap(double fold, const LanguageGrid& grid) {
  for (int row = 0; row < grid.rows; ++row) {
    const double top = row * 50.0 + 16;
    if (fold > top && fold < top + 42) return fold - top;
  }
  return 0;
}

QString service_label(const QString& kind) {
  if (kind == QLatin1String("Microsoft"))
    return QStringLiteral(QT_TRANSLATE_NOOP("SetupView", "Microsoft (Official account)"));
  if (kind == QLatin1String("Yggdrasil"))
    return QStringLiteral(QT_TRANSLATE_NOOP("SetupView", "Yggdrasil (External login)"));
  return QStringLiteral(QT_TRANSLATE_NOOP("SetupView", "No auth service (Offline account)"));
}

namespace {

constexpr globals::KeyRole kServiceColours[] = {{"Microsoft", "green"}, {"Yggdrasil", "yellow"}};

}  // namespace

const globals::RoleTable& service_colour_roles() {
  static constexpr globals::RoleTable table{"account service", kServiceColours, "red"};
  return table;
}

QString service_colour(const QString& kind) {
  return service_colour_roles().role_of(kind);
}

bool mojang_java_available(const QString& kernel, const QString& cpu) {
  if (cpu == QLatin1String("x86_64") || cpu == QLatin1String("amd64")) return true;
  const bool arm64 = cpu == QLatin1String("arm64") || cpu == QLatin1String("aarch64");
  return arm64 && kernel != QLatin1String("linux");
}

// The label follows the first case that holds: failed, creating, created version, then the
// channel. The busy flag is set apart from that order, so a failed button that is creating would
// still be busy.
CreateButton create_button(bool creating, bool failed, const QString& created_version,
                           bool snapshot) {
  CreateButton button;
  // A failed button stays clickable: a click tries again.
  button.busy = creating;
  button.failed = failed;
  if (failed) {
    button.label = QStringLiteral(QT_TRANSLATE_NOOP("SetupView", "An error occurred"));
  } else if (creating) {
    button.label = QStringLiteral(QT_TRANSLATE_NOOP("SetupView", "Creating..."));
  } else if (!created_version.isEmpty()) {
    button.label = created_version;
    button.translated = false;
  } else if (snapshot) {
    button.label =
        QStringLiteral(QT_TRANSLATE_NOOP("SetupView", "Create instance with latest snapshot"));
  } else {
    button.label =
        QStringLiteral(QT_TRANSLATE_NOOP("SetupView", "Create instance with latest release"));
  }
  return button;
}

namespace {

PageState page_state_named(const QString& name) {
  if (name == QLatin1String("leave")) return PageState::leave;
  if (name == QLatin1String("enter")) return PageState::enter;
  return PageState::shown;
}

}  // namespace

double SetupRules::slide_offset(const QString& phase, const QString& direction) {
  return setup::slide_offset(page_state_named(phase), direction);
}

int SetupRules::slide_duration(const QString& phase) {
  return setup::slide_duration(page_state_named(phase));
}

QVariantMap SetupRules::language_grid(double width, int count, double widest) {
  const auto grid = setup::language_grid(width, count, widest);
  return {{QStringLiteral("columns"), grid.columns},
          {QStringLiteral("rows"), grid.rows},
          {QStringLiteral("entry_width"), grid.entry_width},
          {QStringLiteral("height"), grid.height}};
}

// The grid is worked out anew on each call, so the markup must pass the same width, count and
// widest to the grid, entry and fold methods, or their results will not fit together.
double SetupRules::language_entry_x(int index, double width, int count, double widest) {
  return setup::language_entry_x(index, setup::language_grid(width, count, widest));
}

double SetupRules::language_entry_y(int index, double width, int count, double widest) {
  return setup::language_entry_y(index, setup::language_grid(width, count, widest));
}

double SetupRules::language_fold_gap(double fold, double width, int count, double widest) {
  return setup::language_fold_gap(fold, setup::language_grid(width, count, widest));
}

QVariantMap SetupRules::create_button(bool creating, bool failed, const QString& created_version,
                                      bool snapshot) {
  const auto button = setup::create_button(creating, failed, created_version, snapshot);
  return {{QStringLiteral("label"), button.label},
          {QStringLiteral("translated"), button.translated},
          {QStringLiteral("busy"), button.busy},
          {QStringLiteral("failed"), button.failed}};
}

// The page name stays empty until start() or a first move, which tells go_to_step that there is no
// page to leave.
SetupSteps::SetupSteps(QObject* parent) : QObject(parent), steps_(setup_steps(false)) {}

void SetupSteps::set_storage_configured(bool configured) {
  if (storage_configured_ == configured && !steps_.isEmpty()) return;
  storage_configured_ = configured;
  steps_ = setup_steps(configured);
  emit stepsChanged();
  emit next_labelChanged();
}

void SetupSteps::start() {
  set_current(steps_.value(0));
}

bool SetupSteps::go_to_step(int index, bool forward) {
  if (index < 0 || index >= steps_.size() || index == step_index_) return false;
  if (current_step_ == QLatin1String("add-account")) emit leaving_account_step();
  const QString direction = forward ? QStringLiteral("left") : QStringLiteral("right");
  if (step_direction_ != direction) {
    step_direction_ = direction;
    emit step_directionChanged();
  }
  // The index and the Next label change at once, while current_step_ keeps the old page until
  // switch_elapsed.
  set_index(index);
  if (current_step_.isEmpty()) {
    set_current(steps_.value(index));
    return true;
  }
  set_closing(true);
  set_switch_pending(true);
  // Sent on each such move: during a pending switch the two flags above do not change and send no
  // signal, so the timer would not learn that it has to start over.
  emit switch_restarted();
  return true;
}

bool SetupSteps::go_next() {
  // The last page is not shown yet: a quick second press is not Finish.
  if (step_index_ >= steps_.size() - 1) return switch_pending_;
  return go_to_step(step_index_ + 1, true);
}

void SetupSteps::switch_elapsed() {
  if (!switch_pending_) return;
  set_switch_pending(false);
  set_closing(false);
  const QString step = steps_.value(step_index_);
  // Next and then Back within the wait leads to the page still shown, so closing is undone and no
  // entry is played.
  if (step == current_step_) return;
  set_current(step);
  set_phase(PagePhase::enter);
}

void SetupSteps::settle_elapsed() {
  if (!enter_pending()) return;
  set_phase(PagePhase::shown);
}

void SetupSteps::set_index(int index) {
  if (step_index_ == index) return;
  step_index_ = index;
  emit step_indexChanged();
  emit next_labelChanged();
}

void SetupSteps::set_current(const QString& step) {
  if (current_step_ == step) return;
  current_step_ = step;
  emit current_stepChanged();
}

void SetupSteps::set_phase(PagePhase phase) {
  if (step_phase_ == phase) return;
  step_phase_ = phase;
  emit step_phaseChanged();
  emit enter_pendingChanged();
}

void SetupSteps::set_closing(bool closing) {
  if (closing_ == closing) return;
  closing_ = closing;
  emit closingChanged();
}

void SetupSteps::set_switch_pending(bool pending) {
  if (switch_pending_ == pending) return;
  switch_pending_ = pending;
  emit switch_pendingChanged();
}

}  // namespace ui::views::setup
