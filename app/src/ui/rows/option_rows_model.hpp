#pragma once
// Option rows from a spec list over a form object. The model reads and writes
// the form only through its meta-properties and invokes its callbacks by name,
// so the same rows serve any form (the instance settings, the settings view).
// A change of a form member recomputes the rows that read it, and a language
// switch all of them; a row that comes out the same notifies nothing.

#include <QtQml/qqmlregistration.h>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSortFilterProxyModel>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

#include "ui/models/row_model.hpp"
#include "ui/rows/option_row_spec.hpp"

namespace ui::rows {

class SectionRows;

// What a row shows now: one role per property.
struct OptionRowState {
  Q_GADGET
  Q_PROPERTY(int row_index MEMBER row_index)
  Q_PROPERTY(QString key MEMBER key)
  Q_PROPERTY(int section MEMBER section)
  Q_PROPERTY(QString kind MEMBER kind)
  Q_PROPERTY(QString title MEMBER title)
  Q_PROPERTY(QString description MEMBER description)
  Q_PROPERTY(QString icon MEMBER icon)
  Q_PROPERTY(QString image MEMBER image)
  Q_PROPERTY(QVariant value MEMBER value)
  Q_PROPERTY(QString second_value MEMBER second_value)
  Q_PROPERTY(bool flag MEMBER flag)
  Q_PROPERTY(QString placeholder MEMBER placeholder)
  Q_PROPERTY(QString second_placeholder MEMBER second_placeholder)
  Q_PROPERTY(QString label MEMBER label)
  Q_PROPERTY(QString unit MEMBER unit)
  Q_PROPERTY(QStringList options MEMBER options)
  Q_PROPERTY(QStringList option_labels MEMBER option_labels)
  Q_PROPERTY(QString selected_label MEMBER selected_label)
  Q_PROPERTY(int field_width MEMBER field_width)
  Q_PROPERTY(bool loose_numbers MEMBER loose_numbers)
  Q_PROPERTY(bool reader_replaces MEMBER reader_replaces)
  Q_PROPERTY(QString trailing_icon MEMBER trailing_icon)
  Q_PROPERTY(bool one_line MEMBER one_line)
  Q_PROPERTY(QString action_text MEMBER action_text)
  Q_PROPERTY(bool dimmed MEMBER dimmed)
  Q_PROPERTY(bool field_dimmed MEMBER field_dimmed)
  Q_PROPERTY(bool shielded MEMBER shielded)
  Q_PROPERTY(bool variant MEMBER variant)
  Q_PROPERTY(bool marker MEMBER marker)
  Q_PROPERTY(bool activatable MEMBER activatable)
  Q_PROPERTY(bool first_in_card MEMBER first_in_card)
  Q_PROPERTY(bool last_in_card MEMBER last_in_card)
  Q_PROPERTY(bool in_body MEMBER in_body)

 public:
  int row_index = 0;
  QString key;
  int section = 0;
  QString kind;
  QString title;
  QString description;
  QString icon;
  QString image;
  QVariant value;
  QString second_value;
  bool flag = false;
  QString placeholder;
  QString second_placeholder;
  QString label;
  QString unit;
  QStringList options;
  QStringList option_labels;  // as shown, one per option
  QString selected_label;     // the label of the option equal to the value; empty for none
  int field_width = 0;
  bool loose_numbers = false;
  bool reader_replaces = false;
  QString trailing_icon;
  bool one_line = false;
  QString action_text;
  bool dimmed = false;
  bool field_dimmed = false;
  bool shielded = false;
  bool variant = false;
  bool marker = false;
  bool activatable = false;  // a click on the row does more than bump
  bool first_in_card = false;
  bool last_in_card = false;
  bool in_body = false;  // folds away with its section's body
  bool operator==(const OptionRowState&) const = default;
};

struct OptionSectionState {
  Q_GADGET
  Q_PROPERTY(QString label MEMBER label)
  Q_PROPERTY(int first MEMBER first)
  Q_PROPERTY(int count MEMBER count)
  Q_PROPERTY(bool dimmed MEMBER dimmed)
  Q_PROPERTY(bool shielded MEMBER shielded)
  Q_PROPERTY(bool collapsible MEMBER collapsible)
  Q_PROPERTY(bool danger MEMBER danger)
  Q_PROPERTY(int page MEMBER page)
  Q_PROPERTY(int section_index MEMBER section_index)
  Q_PROPERTY(QString body MEMBER body)

 public:
  QString label;
  int first = 0;
  int count = 0;
  bool dimmed = false;
  bool shielded = false;
  bool collapsible = false;
  bool danger = false;
  int page = 0;
  int section_index = 0;  // its place in `sections`
  QString body;           // the host's part after the rows; empty: none
  bool operator==(const OptionSectionState&) const = default;
};

class OptionRowsModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QObject* form READ form WRITE set_form NOTIFY formChanged)
  // Where conditions marked `on_context` read (optional).
  Q_PROPERTY(QObject* context READ context WRITE set_context NOTIFY contextChanged)
  // A built-in list by name ("instance").
  Q_PROPERTY(QString list READ list WRITE set_list NOTIFY listChanged)
  Q_PROPERTY(QAbstractItemModel* rows READ rows CONSTANT)
  Q_PROPERTY(QAbstractItemModel* sections READ sections CONSTANT)
  // Counts the row changes, so that a binding can follow `row_state`.
  Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)

 public:
  explicit OptionRowsModel(QObject* parent = nullptr);
  ~OptionRowsModel() override;

  QObject* form() const { return form_; }
  void set_form(QObject* form);
  QObject* context() const { return context_; }
  void set_context(QObject* context);
  QString list() const { return list_; }
  void set_list(const QString& name);
  void set_specs(OptionRowList specs);

  models::RowModel<OptionRowState>* rows() { return &rows_; }
  models::RowModel<OptionSectionState>* sections() { return &sections_; }
  const models::RowModel<OptionRowState>& row_model() const { return rows_; }
  const models::RowModel<OptionSectionState>& section_model() const { return sections_; }
  int revision() const { return revision_; }

  // The state of the row with `key`, its properties by name, or nothing.
  Q_INVOKABLE QVariant row_state(const QString& key) const;

  // The rows of one section, in order (a filter over `rows`).
  Q_INVOKABLE QAbstractItemModel* section_rows(int section);
  // The sections of one page, in order (a filter over `sections`).
  Q_INVOKABLE QAbstractItemModel* page_sections(int page);

  // The user changed the row's value (`which` 1: the second box, 2: the row's
  // switch): the member is written, then the edit callback raised once.
  Q_INVOKABLE void edit(int row, const QVariant& value, int which = 0);
  // A step of a drag: the member is written, nothing raised yet.
  Q_INVOKABLE void write_value(int row, const QVariant& value);
  // The end of a drag: the edit callback raised once, changed or not.
  Q_INVOKABLE void commit(int row);
  // A stepper click on the row's box: nothing when its text is not a number.
  Q_INVOKABLE void step(int row, int delta, int which = 0);
  // A number box of row `row` lost the focus: raises the row's settle callback.
  Q_INVOKABLE void settle(int row);
  // A click on the row; true when it raised something.
  Q_INVOKABLE bool activate(int row);
  // The pill or the title's marker.
  Q_INVOKABLE bool act(int row);

 signals:
  void formChanged();
  void contextChanged();
  void listChanged();
  void revisionChanged();
  // After an edit of a row with an edit event (its name), for the host.
  void edited(const QString& event);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private slots:
  void on_member_changed();
  void on_context_changed();

 private:
  void rebuild();
  void refresh_rows(const std::vector<int>& rows);
  OptionRowState evaluate(int index) const;
  OptionSectionState evaluate_section(int index) const;
  // The numbers of the rows of `section` among `rows`, in order.
  static std::vector<int> rows_of_section(const std::vector<OptionRowState>& rows, int section);
  bool holds(const AnyOf& conditions) const;
  QVariant read(const QByteArray& member) const;
  QVariant read(const RowCondition& condition) const;
  bool write(const QByteArray& member, const QVariant& value);
  bool invoke(const QByteArray& callback, const QVariantList& arguments);
  void raise_edit(const OptionRowSpec& spec, const QVariant& value, const QByteArray& event);

  QPointer<QObject> form_;
  QPointer<QObject> context_;
  QString list_;
  OptionRowList specs_;
  models::RowModel<OptionRowState> rows_;
  models::RowModel<OptionSectionState> sections_;
  std::vector<SectionRows*> section_filters_;  // children: QML must not own them
  std::vector<QSortFilterProxyModel*> page_filters_;
  // Notify signal index of a form member -> rows and sections that read it.
  QHash<int, std::vector<int>> readers_;
  QHash<int, std::vector<int>> section_readers_;
  QHash<int, std::vector<int>> context_readers_;  // the same for the context's members
  std::vector<QMetaObject::Connection> connections_;
  int revision_ = 0;
};

// The settings view's rows ("settings"), page by page.
[[nodiscard]] OptionRowList settings_row_list();
// The interface languages, each by its own name, in the language row's order.
[[nodiscard]] QStringList language_labels();

// The Launch page's rows as the setup wizard shows them ("setup_launch"): the
// same rows, with number boxes that take any text and step without bounds.
[[nodiscard]] OptionRowList setup_launch_row_list();

// The built-in lists by name; empty for an unknown name.
[[nodiscard]] OptionRowList option_row_list(const QString& name);

// The names `list` gives that its form lacks, one text each ("row max_memory:
// value member max_memry: no member of ui::globals::InstanceSettingsBridge"):
// the members its rows and sections read and write, and the callbacks they
// raise with the number of arguments they pass. Conditions on the context are
// checked against `context` when one is given. Empty when every name fits.
[[nodiscard]] QStringList unknown_names(const OptionRowList& list, const QMetaObject& form,
                                        const QMetaObject* context = nullptr);

}  // namespace ui::rows
