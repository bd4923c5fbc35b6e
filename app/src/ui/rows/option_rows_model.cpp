/*
 * Turns a list of row and section specs into the states a view shows, reading values from a form
 * object by property name, and carries edits, steps and clicks back to that form. rebuild() maps
 * each notify signal to its readers, connects it and evaluates everything; after that a signal
 * re-evaluates only the rows and sections that read it. A user's edit writes the form's property
 * and raises the spec's callback, and the rows refresh through the form's notify signals, not from
 * the write. unknown_names checks a list's names against the classes they refer to.
 */
#include "ui/rows/option_rows_model.hpp"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <utility>

#include "ui/rows/section_rows.hpp"
#include "ui/rows/step_rule.hpp"

namespace ui::rows {
namespace {

// Must equal the context in the specs' QT_TRANSLATE_NOOP marks; with another one the lookups miss
// and the source text shows.
constexpr const char* kContext = "OptionRows";

QString tr_source(const QByteArray& source, const QByteArray& disambiguation = {}) {
  if (source.isEmpty()) return {};
  return QCoreApplication::translate(
      kContext, source.constData(),
      disambiguation.isEmpty() ? nullptr : disambiguation.constData());
}

// `which` names the control within the row: 1 the second box, 2 the row's own switch, anything
// else the value.
const QByteArray& member_of(const OptionRowSpec& spec, int which) {
  if (which == 1) return spec.second_member;
  if (which == 2) return spec.flag_member;
  return spec.value_member;
}

// Every member a row reads, so that a change of one of them reaches it: of the
// form, or with `context` those its conditions read on the context.
QList<QByteArray> members_read(const OptionRowSpec& spec, bool context = false) {
  // Slots a spec leaves unset come in as empty names and are dropped at the end; duplicates may
  // remain.
  QList<QByteArray> out;
  if (!context)
    out = {spec.value_member, spec.second_member, spec.flag_member, spec.description_member};
  for (const AnyOf* list : {&spec.activate_when, &spec.action_when, &spec.dimmed_when,
                            &spec.field_dimmed_when, &spec.shielded_when, &spec.variant_when,
                            &spec.marker_when, &spec.alternate_description_when})
    for (const RowCondition& c : *list)
      if (c.on_context == context) out << c.member;
  out.removeAll(QByteArray());
  return out;
}

}  // namespace

QString to_name(ControlKind kind) {
  switch (kind) {
    case ControlKind::Switch:
      return QStringLiteral("switch");
    case ControlKind::Slider:
      return QStringLiteral("slider");
    case ControlKind::WindowSize:
      return QStringLiteral("window_size");
    case ControlKind::NumberUnit:
      return QStringLiteral("number_unit");
    case ControlKind::Segments:
      return QStringLiteral("segments");
    case ControlKind::TextField:
      return QStringLiteral("text_field");
    case ControlKind::Navigation:
      return QStringLiteral("navigation");
    case ControlKind::Image:
      return QStringLiteral("image");
    case ControlKind::None:
      return QStringLiteral("none");
    case ControlKind::Dropdown:
      return QStringLiteral("dropdown");
  }
  return QStringLiteral("none");
}

OptionRowsModel::OptionRowsModel(QObject* parent) : QObject(parent) {
  // The application receives LanguageChange when a translator is installed or removed;
  // eventFilter() then translates the texts again.
  if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

OptionRowsModel::~OptionRowsModel() {
  for (auto& c : connections_) disconnect(c);
  // Before the rows they filter.
  qDeleteAll(section_filters_);
}

void OptionRowsModel::set_form(QObject* form) {
  if (form_ == form) return;
  form_ = form;
  // Done before the signal, so that its listeners already find the new form's rows.
  rebuild();
  emit formChanged();
}

void OptionRowsModel::set_context(QObject* context) {
  if (context_ == context) return;
  context_ = context;
  rebuild();
  emit contextChanged();
}

void OptionRowsModel::set_list(const QString& name) {
  if (list_ == name) return;
  list_ = name;
  specs_ = option_row_list(name);
  rebuild();
  emit listChanged();
}

void OptionRowsModel::set_specs(OptionRowList specs) {
  specs_ = std::move(specs);
  rebuild();
}

void OptionRowsModel::rebuild() {
  // The old connections go first: the objects or specs may have changed, and the reader lists hold
  // indexes into the old rows.
  for (auto& c : connections_) disconnect(c);
  connections_.clear();
  readers_.clear();
  section_readers_.clear();
  context_readers_.clear();
  if (context_ != nullptr) {
    const QMetaObject* meta = context_->metaObject();
    // Looked up by name, so a renamed slot must be renamed in this string too. Connecting by
    // QMetaMethod allows a signal that is only known at run time.
    const QMetaMethod slot =
        staticMetaObject.method(staticMetaObject.indexOfSlot("on_context_changed()"));
    for (int i = 0; i < static_cast<int>(specs_.rows.size()); ++i) {
      for (const QByteArray& m : members_read(specs_.rows[static_cast<std::size_t>(i)], true)) {
        const QMetaProperty property = meta->property(meta->indexOfProperty(m.constData()));
        // A member that is missing or never notifies is passed over: its condition is still read
        // on each evaluation, but a change of it alone brings none about.
        if (!property.isValid() || !property.hasNotifySignal()) continue;
        const int signal = property.notifySignalIndex();
        // Tested before the row is entered below, so members that share a signal share one
        // connection.
        if (!context_readers_.contains(signal))
          connections_.push_back(connect(context_, property.notifySignal(), this, slot));
        context_readers_[signal].push_back(i);
      }
    }
  }
  if (form_ != nullptr) {
    const QMetaObject* meta = form_->metaObject();
    const QMetaMethod slot =
        staticMetaObject.method(staticMetaObject.indexOfSlot("on_member_changed()"));
    auto watch = [&](const QByteArray& member, int reader, QHash<int, std::vector<int>>& into) {
      const int index = meta->indexOfProperty(member.constData());
      if (index < 0) return;
      const QMetaProperty property = meta->property(index);
      if (!property.hasNotifySignal()) return;
      const int signal = property.notifySignalIndex();
      // Rows and sections share one slot, so a signal is connected once even when both maps hold
      // it; a second connection would run every reader twice.
      if (!readers_.contains(signal) && !section_readers_.contains(signal))
        connections_.push_back(connect(form_, property.notifySignal(), this, slot));
      auto& list = into[signal];
      // A row that reads two members behind one signal is listed once.
      if (std::find(list.begin(), list.end(), reader) == list.end()) list.push_back(reader);
    };
    for (int i = 0; i < static_cast<int>(specs_.rows.size()); ++i)
      for (const QByteArray& m : members_read(specs_.rows[static_cast<std::size_t>(i)]))
        watch(m, i, readers_);
    for (int i = 0; i < static_cast<int>(specs_.sections.size()); ++i) {
      const auto& s = specs_.sections[static_cast<std::size_t>(i)];
      for (const AnyOf* list : {&s.dimmed_when, &s.shielded_when})
        for (const RowCondition& c : *list) watch(c.member, i, section_readers_);
    }
  }
  std::vector<OptionRowState> rows;
  for (int i = 0; i < static_cast<int>(specs_.rows.size()); ++i) rows.push_back(evaluate(i));
  // Sections whose rows move are reset around the change; the others only
  // pass on the rows' changes.
  std::vector<std::pair<SectionRows*, std::vector<int>>> moved;
  for (std::size_t s = 0; s < section_filters_.size(); ++s) {
    // This also covers filters beyond the new list's last section: they end up with no rows but
    // stay, so pointers handed out earlier remain valid.
    std::vector<int> members = rows_of_section(rows, static_cast<int>(s));
    if (members == section_filters_[s]->source_rows()) continue;
    // The filters' change must enclose the row model's, since the row numbers they hold belong to
    // the old rows once set_rows has run.
    section_filters_[s]->begin_change();
    moved.emplace_back(section_filters_[s], std::move(members));
  }
  rows_.set_rows(std::move(rows));
  for (auto& [filter, members] : moved) filter->end_change(std::move(members));
  std::vector<OptionSectionState> sections;
  for (int i = 0; i < static_cast<int>(specs_.sections.size()); ++i)
    sections.push_back(evaluate_section(i));
  sections_.set_rows(std::move(sections));
  ++revision_;
  emit revisionChanged();
}

void OptionRowsModel::on_member_changed() {
  // Meaningful only inside a slot that a signal called; one signal may serve rows, sections or
  // both.
  const int signal = senderSignalIndex();
  if (auto it = readers_.constFind(signal); it != readers_.constEnd()) refresh_rows(*it);
  if (auto it = section_readers_.constFind(signal); it != section_readers_.constEnd())
    for (int i : *it) sections_.set_row(i, evaluate_section(i));
}

void OptionRowsModel::on_context_changed() {
  if (auto it = context_readers_.constFind(senderSignalIndex()); it != context_readers_.constEnd())
    refresh_rows(*it);
}

void OptionRowsModel::refresh_rows(const std::vector<int>& rows) {
  for (int i : rows) rows_.set_row(i, evaluate(i));
  ++revision_;
  emit revisionChanged();
}

QVariant OptionRowsModel::row_state(const QString& key) const {
  // The first row with the key wins; without one the result is invalid. The state goes out as a
  // map from property name to value.
  for (int i = 0; i < rows_.rowCount(); ++i) {
    const auto row = rows_.row(i);
    if (!row || row->key != key) continue;
    QVariantMap out;
    const QMetaObject& meta = OptionRowState::staticMetaObject;
    for (int p = meta.propertyOffset(); p < meta.propertyCount(); ++p)
      out.insert(QString::fromLatin1(meta.property(p).name()),
                 meta.property(p).readOnGadget(&*row));
    return out;
  }
  return {};
}

bool OptionRowsModel::eventFilter(QObject* watched, QEvent* event) {
  // A filter on the application sees the events of other objects too, so the receiver is checked
  // as well as the type.
  if (event->type() == QEvent::LanguageChange && watched == QCoreApplication::instance()) {
    for (int i = 0; i < rows_.rowCount(); ++i) rows_.set_row(i, evaluate(i));
    for (int i = 0; i < sections_.rowCount(); ++i) sections_.set_row(i, evaluate_section(i));
    ++revision_;
    emit revisionChanged();
  }
  // False passes the event on to its receiver.
  return false;
}

QVariant OptionRowsModel::read(const QByteArray& member) const {
  // An unset member or a missing form reads as an invalid variant, which the callers turn into an
  // empty text, 0 or false.
  if (form_ == nullptr || member.isEmpty()) return {};
  return form_->property(member.constData());
}

QVariant OptionRowsModel::read(const RowCondition& condition) const {
  if (!condition.on_context) return read(condition.member);
  if (context_ == nullptr || condition.member.isEmpty()) return {};
  return context_->property(condition.member.constData());
}

bool OptionRowsModel::write(const QByteArray& member, const QVariant& value) {
  if (form_ == nullptr || member.isEmpty()) return false;
  const QMetaObject* meta = form_->metaObject();
  const int index = meta->indexOfProperty(member.constData());
  if (index < 0) return false;
  QVariant converted = value;
  // The value is brought to the property's type first: a text "12" goes into an int as 12, while
  // "abc" fails and leaves the form untouched.
  if (!converted.convert(meta->property(index).metaType())) return false;
  return meta->property(index).write(form_, converted);
}

bool OptionRowsModel::holds(const AnyOf& conditions) const {
  return std::any_of(conditions.begin(), conditions.end(), [this](const RowCondition& c) {
    const QVariant current = read(c);
    // A member that cannot be read decides nothing: the condition fails even with `differs`.
    if (!current.isValid()) return false;
    QVariant wanted = c.value;
    // Compared in the member's type, so a number 1 equals a text "1"; a value that cannot be
    // converted counts as different, which fulfils `differs`.
    const bool equal = wanted.convert(current.metaType()) && wanted == current;
    return c.differs ? !equal : equal;
  });
}

OptionRowState OptionRowsModel::evaluate(int index) const {
  const OptionRowSpec& spec = specs_.rows[static_cast<std::size_t>(index)];
  OptionRowState row;
  row.row_index = index;
  row.key = QString::fromUtf8(spec.key);
  row.section = spec.section;
  row.kind = to_name(spec.kind);
  row.title = spec.fixed_title.isEmpty() ? tr_source(spec.title) : spec.fixed_title;
  switch (spec.description_kind) {
    case DescriptionKind::None:
      break;
    case DescriptionKind::Text:
      // The alternate exists for Text only; its %1 takes the member's text, while the ordinary
      // description is shown without any filling in.
      if (holds(spec.alternate_description_when)) {
        row.description = tr_source(spec.alternate_description);
        if (!spec.description_member.isEmpty())
          row.description = row.description.arg(read(spec.description_member).toString());
      } else {
        row.description = tr_source(spec.description);
      }
      break;
    case DescriptionKind::Percent:
      // A member of 40 gives "40%"; a text that is no number gives "0%".
      row.description = QStringLiteral("%1%").arg(read(spec.description_member).toInt());
      break;
    case DescriptionKind::Selected:
      row.description =
          tr_source(spec.description)
              .arg(spec.description_member.isEmpty() ? spec.description_argument
                                                     : read(spec.description_member).toString());
      break;
  }
  row.icon = spec.icon;
  row.image = spec.image;
  row.value = read(spec.value_member);
  row.second_value = read(spec.second_member).toString();
  row.flag = read(spec.flag_member).toBool();
  row.placeholder = tr_source(spec.placeholder, spec.placeholder_disambiguation);
  row.second_placeholder =
      tr_source(spec.second_placeholder, spec.second_placeholder_disambiguation);
  // Without this test an unset label would show as a lone suffix.
  if (!spec.label.isEmpty()) row.label = tr_source(spec.label) + spec.label_suffix;
  row.unit = spec.unit;
  row.options = spec.options;
  // Labels go by position: with options a, b, c and labels A, B the value b shows B, and c, having
  // no label, shows itself. A value outside the options leaves selected_label empty.
  for (const QString& label : spec.option_labels)
    row.option_labels << (spec.translate_option_labels ? tr_source(label.toUtf8()) : label);
  // Exact comparison: "en_US" is not "en_us".
  if (const qsizetype at = spec.options.indexOf(row.value.toString());
      row.value.isValid() && at >= 0)
    row.selected_label = at < row.option_labels.size() ? row.option_labels[at] : spec.options[at];
  row.field_width = spec.field_width;
  row.loose_numbers = spec.loose_numbers;
  row.reader_replaces = spec.reader_replaces;
  row.trailing_icon = spec.trailing_icon;
  row.one_line = spec.one_line;
  row.action_text = tr_source(spec.action_text);
  row.dimmed = holds(spec.dimmed_when);
  row.field_dimmed = holds(spec.field_dimmed_when);
  row.shielded = holds(spec.shielded_when);
  row.variant = holds(spec.variant_when);
  row.marker = holds(spec.marker_when);
  const bool may_activate = spec.activate_when.isEmpty() || holds(spec.activate_when);
  // activate() refuses on the same conditions, but a row with host_activates alone is left to the
  // host.
  row.activatable = (spec.host_activates || !spec.activate_callback.isEmpty()) && may_activate;
  for (const OptionSectionSpec& s : specs_.sections) {
    // Finds the section whose range holds the row: first 3 and count 4 cover rows 3 to 6.
    if (index < s.first || index >= s.first + s.count) continue;
    row.first_in_card = index == s.first;
    // A body is drawn after the rows, so with one the last row does not close the card.
    row.last_in_card = index == s.first + s.count - 1 && s.body.isEmpty();
    row.in_body = s.collapsible && index > s.first;
  }
  return row;
}

// The section's own number goes along because a page's filter renumbers the sections it shows.
OptionSectionState OptionRowsModel::evaluate_section(int index) const {
  const OptionSectionSpec& spec = specs_.sections[static_cast<std::size_t>(index)];
  return OptionSectionState{.label = tr_source(spec.label),
                            .first = spec.first,
                            .count = spec.count,
                            .dimmed = holds(spec.dimmed_when),
                            .shielded = holds(spec.shielded_when),
                            .collapsible = spec.collapsible,
                            .danger = spec.danger,
                            .page = spec.page,
                            .section_index = index,
                            .body = QString::fromUtf8(spec.body)};
}

// The rows of `source` whose `role` holds `value`; a child of `owner`.
static QSortFilterProxyModel* rows_where(QObject* owner, QAbstractItemModel* source,
                                         const QByteArray& role, std::size_t value) {
  auto* filter = new QSortFilterProxyModel(owner);
  filter->setSourceModel(source);
  filter->setFilterRole(source->roleNames().key(role));
  // Anchored at both ends, or page 1 would also match 10.
  filter->setFilterRegularExpression(QRegularExpression(QStringLiteral("^%1$").arg(value)));
  return filter;
}

std::vector<int> OptionRowsModel::rows_of_section(const std::vector<OptionRowState>& rows,
                                                  int section) {
  std::vector<int> out;
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i].section == section) out.push_back(static_cast<int>(i));
  return out;
}

QAbstractItemModel* OptionRowsModel::section_rows(int section) {
  if (section < 0 || section >= static_cast<int>(specs_.sections.size())) return nullptr;
  // Filters are made in order up to the one asked for, so that position equals section number;
  // each is kept and returned again by the next call.
  while (static_cast<int>(section_filters_.size()) <= section) {
    const int next = static_cast<int>(section_filters_.size());
    section_filters_.push_back(new SectionRows(&rows_, rows_of_section(rows_.rows(), next), this));
  }
  return section_filters_[static_cast<std::size_t>(section)];
}

QAbstractItemModel* OptionRowsModel::page_sections(int page) {
  // A page up to 64 gets a filter even if no section lies on it; the bound caps how many a stray
  // number can create.
  if (page < 0 || page > 64) return nullptr;
  while (static_cast<int>(page_filters_.size()) <= page) {
    page_filters_.push_back(rows_where(this, &sections_, "page", page_filters_.size()));
  }
  return page_filters_[static_cast<std::size_t>(page)];
}

// Calls a method of the form by name and argument count; the result says whether the call was
// made, not what the callback returned.
bool OptionRowsModel::invoke(const QByteArray& callback, const QVariantList& arguments) {
  if (form_ == nullptr || callback.isEmpty()) return false;
  const QMetaObject* meta = form_->metaObject();
  for (int i = 0; i < meta->methodCount(); ++i) {
    const QMetaMethod method = meta->method(i);
    if (method.name() != callback || method.parameterCount() != arguments.size()) continue;
    QVariantList converted = arguments;
    std::array<QGenericArgument, 2> args{};
    for (qsizetype a = 0; a < converted.size() && a < 2; ++a) {
      // The first method that fits by name and count decides: when an argument will not convert,
      // no other overload is tried.
      if (!converted[a].convert(method.parameterMetaType(static_cast<int>(a)))) return false;
      // These point into `converted`, which must live until the call is over; arguments not needed
      // stay empty.
      args[static_cast<std::size_t>(a)] =
          QGenericArgument(converted[a].typeName(), converted[a].constData());
    }
    // Direct, so the callback has finished before raise_edit goes on to emit `edited`.
    return method.invoke(form_, Qt::DirectConnection, args[0], args[1]);
  }
  return false;
}

void OptionRowsModel::raise_edit(const OptionRowSpec& spec, const QVariant& value,
                                 const QByteArray& event) {
  if (spec.edit_passes_value)
    invoke(spec.edit_callback, {value});
  else
    invoke(spec.edit_callback, {});
  if (!event.isEmpty()) emit edited(QString::fromUtf8(event));
}

void OptionRowsModel::edit(int row, const QVariant& value, int which) {
  if (row < 0 || row >= static_cast<int>(specs_.rows.size())) return;
  const OptionRowSpec& spec = specs_.rows[static_cast<std::size_t>(row)];
  // A value that will not convert, or a member the form lacks, ends the edit here without callback
  // or event.
  if (!write(member_of(spec, which), value)) return;
  // Read back, since the form's setter may have adjusted the value: the callback gets what the
  // form now holds.
  raise_edit(spec, read(member_of(spec, which)),
             which == 1 ? spec.second_edit_event : (which == 0 ? spec.edit_event : QByteArray()));
}

void OptionRowsModel::write_value(int row, const QVariant& value) {
  if (row < 0 || row >= static_cast<int>(specs_.rows.size())) return;
  // Writes without raising the callback; commit() raises it for the value then stored, so a run of
  // writes can end in a single edit.
  write(specs_.rows[static_cast<std::size_t>(row)].value_member, value);
}

void OptionRowsModel::commit(int row) {
  if (row < 0 || row >= static_cast<int>(specs_.rows.size())) return;
  const OptionRowSpec& spec = specs_.rows[static_cast<std::size_t>(row)];
  raise_edit(spec, read(spec.value_member), spec.edit_event);
}

void OptionRowsModel::step(int row, int delta, int which) {
  if (row < 0 || row >= static_cast<int>(specs_.rows.size())) return;
  const OptionRowSpec& spec = specs_.rows[static_cast<std::size_t>(row)];
  const QByteArray& member = member_of(spec, which);
  const QString text = read(member).toString();
  // With a minimum the step works on whole numbers; otherwise the text is read in the default
  // locale and bounded by the floor, if there is one.
  const auto next = spec.step_minimum ? step_whole_number(text, delta, *spec.step_minimum)
                                      : StepRule(QLocale()).step(text, delta, spec.step_floor);
  // No result means no step: neither the form nor the callback is touched.
  if (!next || !write(member, *next)) return;
  raise_edit(spec, *next, which == 1 ? spec.second_edit_event : spec.edit_event);
}

void OptionRowsModel::settle(int row) {
  if (row < 0 || row >= static_cast<int>(specs_.rows.size())) return;
  const OptionRowSpec& spec = specs_.rows[static_cast<std::size_t>(row)];
  if (!spec.settle_callback.isEmpty()) invoke(spec.settle_callback, {});
}

bool OptionRowsModel::activate(int row) {
  if (row < 0 || row >= static_cast<int>(specs_.rows.size())) return false;
  const OptionRowSpec& spec = specs_.rows[static_cast<std::size_t>(row)];
  if (spec.activate_callback.isEmpty()) return false;
  // Tested here as well as in the row's state, so a call that ignores `activatable` is refused
  // too.
  if (!spec.activate_when.isEmpty() && !holds(spec.activate_when)) return false;
  // The untranslated argument wins over the translated one; either makes this a one-argument call.
  if (!spec.activate_fixed_argument.isEmpty())
    return invoke(spec.activate_callback, {spec.activate_fixed_argument});
  if (spec.activate_argument.isEmpty()) return invoke(spec.activate_callback, {});
  return invoke(spec.activate_callback, {tr_source(spec.activate_argument)});
}

bool OptionRowsModel::act(int row) {
  if (row < 0 || row >= static_cast<int>(specs_.rows.size())) return false;
  const OptionRowSpec& spec = specs_.rows[static_cast<std::size_t>(row)];
  // An empty list never holds, so it is tested apart: no condition means the action may go ahead.
  if (!spec.action_when.isEmpty() && !holds(spec.action_when)) return false;
  if (spec.action_resets) {
    // Only `differs` conditions carry a default in their value; the others hold the value they
    // look for, which must not be written.
    for (const RowCondition& c : spec.marker_when)
      if (c.differs) write(c.member, c.value);
    // Raised once for all the writes and without a value even when edit_passes_value is set, so
    // the callback then needs an overload without parameters.
    invoke(spec.edit_callback, {});
    return true;
  }
  return invoke(spec.action_callback, {});
}

}  // namespace ui::rows

namespace ui::rows {
namespace {

// Goes by name and count, as invoke() does; parameter types are not compared.
bool has_method(const QMetaObject& meta, const QByteArray& name, int arguments) {
  for (int i = 0; i < meta.methodCount(); ++i) {
    const QMetaMethod method = meta.method(i);
    if (method.name() == name && method.parameterCount() == arguments) return true;
  }
  return false;
}

}  // namespace

// Gives one message for each use of a name that the form's or the context's class lacks. The model
// itself passes over such names silently, so a misspelt one would only show as a control that does
// nothing. Without a context class, conditions on the context go unchecked.
QStringList unknown_names(const OptionRowList& list, const QMetaObject& form,
                          const QMetaObject* context) {
  QStringList out;
  auto lacks = [&](const QString& where, const char* what, const QByteArray& name,
                   const QMetaObject& meta) {
    out << QStringLiteral("%1: %2 %3: no member of %4")
               .arg(where, QLatin1String(what), QString::fromUtf8(name),
                    QLatin1String(meta.className()));
  };
  auto member = [&](const QString& where, const char* what, const QByteArray& name,
                    const QMetaObject& meta) {
    if (!name.isEmpty() && meta.indexOfProperty(name.constData()) < 0)
      lacks(where, what, name, meta);
  };
  auto conditions = [&](const QString& where, const AnyOf& list) {
    for (const RowCondition& c : list) {
      if (!c.on_context)
        member(where, "condition", c.member, form);
      else if (context != nullptr)
        member(where, "context condition", c.member, *context);
    }
  };
  auto callback = [&](const QString& where, const char* what, const QByteArray& name,
                      int arguments) {
    if (name.isEmpty() || has_method(form, name, arguments)) return;
    // The strings go in together and the number after them, since the arg() that takes several
    // arguments accepts strings only.
    out << QStringLiteral("%1: %2 %3: no callback of %4 that takes %5 arguments")
               .arg(where, QLatin1String(what), QString::fromUtf8(name),
                    QLatin1String(form.className()))
               .arg(arguments);
  };
  for (const OptionRowSpec& spec : list.rows) {
    const QString where = QStringLiteral("row ") + QString::fromUtf8(spec.key);
    member(where, "value member", spec.value_member, form);
    member(where, "second member", spec.second_member, form);
    member(where, "flag member", spec.flag_member, form);
    member(where, "description member", spec.description_member, form);
    for (const AnyOf* when : {&spec.activate_when, &spec.action_when, &spec.dimmed_when,
                              &spec.field_dimmed_when, &spec.shielded_when, &spec.variant_when,
                              &spec.marker_when, &spec.alternate_description_when})
      conditions(where, *when);
    // The count follows what raise_edit() passes, one value or none; a method with another count
    // would not be called.
    callback(where, "edit callback", spec.edit_callback, spec.edit_passes_value ? 1 : 0);
    // A reset raises the edit callback without the value.
    if (spec.action_resets) callback(where, "edit callback", spec.edit_callback, 0);
    callback(where, "settle callback", spec.settle_callback, 0);
    const bool argument =
        !spec.activate_argument.isEmpty() || !spec.activate_fixed_argument.isEmpty();
    callback(where, "activate callback", spec.activate_callback, argument ? 1 : 0);
    callback(where, "action callback", spec.action_callback, 0);
  }
  for (std::size_t i = 0; i < list.sections.size(); ++i) {
    // Counted from 1: the section at index 0 is reported as "section 1".
    const QString where = QStringLiteral("section %1").arg(i + 1);
    conditions(where, list.sections[i].dimmed_when);
    conditions(where, list.sections[i].shielded_when);
  }
  return out;
}

}  // namespace ui::rows
