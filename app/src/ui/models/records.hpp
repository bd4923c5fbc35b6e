#pragma once
// The row records of the UI globals' lists. Each is a plain value (a Q_GADGET):
// its properties become the roles of its RowModel, and two rows are equal when
// every field is (images by pixels here; RowModel compares them by cache key).
// Rows whose fields are still open carry the ones their views name so far; the
// view that draws a list adds the rest.

#include <QImage>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>

namespace ui::models {

// An entry of a drop-down list; for accounts: the avatar, the account key, the
// label of its kind and the player name.
struct OptionRow {
  Q_GADGET
  Q_PROPERTY(QImage icon MEMBER icon)
  Q_PROPERTY(QString value MEMBER value)
  Q_PROPERTY(QString detail MEMBER detail)
  Q_PROPERTY(QString label MEMBER label)
 public:
  QImage icon;
  QString value;
  QString detail;
  QString label;
  bool operator==(const OptionRow&) const = default;
};

// One row of the game view's instance list: a group header (kind "group",
// height 42) or an instance (kind "instance", height 58).
struct InstanceListRow {
  Q_GADGET
  Q_PROPERTY(QString key MEMBER key)
  Q_PROPERTY(QString kind MEMBER kind)
  Q_PROPERTY(QString last_played_kind MEMBER last_played_kind)
  Q_PROPERTY(QString version_label MEMBER version_label)
  Q_PROPERTY(QString loader MEMBER loader)
  Q_PROPERTY(QString name MEMBER name)
  Q_PROPERTY(QString title_key MEMBER title_key)
  Q_PROPERTY(QString title MEMBER title)
  Q_PROPERTY(QString row_key MEMBER row_key)
  Q_PROPERTY(QImage icon MEMBER icon)
  Q_PROPERTY(int count MEMBER count)
  Q_PROPERTY(float height MEMBER height)
  Q_PROPERTY(int last_played_a MEMBER last_played_a)
  Q_PROPERTY(int last_played_b MEMBER last_played_b)
  Q_PROPERTY(int last_played_c MEMBER last_played_c)
  Q_PROPERTY(int last_played_d MEMBER last_played_d)
  Q_PROPERTY(float dim MEMBER dim)
  Q_PROPERTY(float y MEMBER y)
  Q_PROPERTY(bool visible MEMBER visible)
  Q_PROPERTY(bool collapsed MEMBER collapsed)
  Q_PROPERTY(bool selected MEMBER selected)
  Q_PROPERTY(bool long_move MEMBER long_move)
  Q_PROPERTY(bool has_background MEMBER has_background)
  Q_PROPERTY(bool starred MEMBER starred)
 public:
  QString key;
  QString kind;
  QString last_played_kind;
  QString version_label;
  QString loader;
  QString name;
  QString title_key;
  QString title;
  QString row_key;
  QImage icon;
  int count = 0;
  float height = 0;
  int last_played_a = 0;
  int last_played_b = 0;
  int last_played_c = 0;
  int last_played_d = 0;
  float dim = 1;
  float y = 0;
  bool visible = false;
  bool collapsed = false;
  bool selected = false;
  bool long_move = false;
  bool has_background = false;
  bool starred = false;
  bool operator==(const InstanceListRow&) const = default;
};

struct ContentPreviewRow {
  Q_GADGET
  Q_PROPERTY(QImage image MEMBER image)
 public:
  QImage image;
  bool operator==(const ContentPreviewRow&) const = default;
};

struct LoaderVersionRow {
  Q_GADGET
  Q_PROPERTY(QString version MEMBER version)
 public:
  QString version;
  bool operator==(const LoaderVersionRow&) const = default;
};

// One game version of the chosen category.
struct CreateInstanceListRow {
  Q_GADGET
  Q_PROPERTY(QString id MEMBER id)
  Q_PROPERTY(QString kind MEMBER kind)
  Q_PROPERTY(QString release_date MEMBER release_date)
 public:
  QString id;
  QString kind;
  QString release_date;
  bool operator==(const CreateInstanceListRow&) const = default;
};

// One content file of an instance (mod, resource pack, shader pack, world).
struct ContentRow {
  Q_GADGET
  Q_PROPERTY(QImage icon MEMBER icon)
  Q_PROPERTY(QString name MEMBER name)
  Q_PROPERTY(QString path MEMBER path)
  Q_PROPERTY(bool enabled MEMBER enabled)
 public:
  QImage icon;
  QString name;
  QString path;
  bool enabled = true;
  bool operator==(const ContentRow&) const = default;
};

// One content file or online project of a kind list.
struct ContentKindRow {
  Q_GADGET
  Q_PROPERTY(QString id MEMBER id)
  Q_PROPERTY(QString name MEMBER name)
  Q_PROPERTY(QString description MEMBER description)
  Q_PROPERTY(QString path MEMBER path)
  Q_PROPERTY(QString version MEMBER version)
  Q_PROPERTY(QImage icon MEMBER icon)
  Q_PROPERTY(bool enabled MEMBER enabled)
 public:
  QString id;
  QString name;
  QString description;
  QString path;
  QString version;
  QImage icon;
  bool enabled = true;
  bool operator==(const ContentKindRow&) const = default;
};

// One open flag per laid-out line of the details panel.
struct ExpandedFlagRow {
  Q_GADGET
  Q_PROPERTY(bool open MEMBER open)
 public:
  bool open = false;
  bool operator==(const ExpandedFlagRow&) const = default;
};

struct SearchListRow {
  Q_GADGET
  Q_PROPERTY(QString id MEMBER id)
  Q_PROPERTY(QString title MEMBER title)
  Q_PROPERTY(QString description MEMBER description)
  Q_PROPERTY(QString author MEMBER author)
  Q_PROPERTY(QImage icon MEMBER icon)
  Q_PROPERTY(int downloads MEMBER downloads)
 public:
  QString id;
  QString title;
  QString description;
  QString author;
  QImage icon;
  int downloads = 0;
  bool operator==(const SearchListRow&) const = default;
};

struct SearchFilterRow {
  Q_GADGET
  Q_PROPERTY(QString id MEMBER id)
  Q_PROPERTY(QString label MEMBER label)
  Q_PROPERTY(bool selected MEMBER selected)
 public:
  QString id;
  QString label;
  bool selected = false;
  bool operator==(const SearchFilterRow&) const = default;
};

struct SearchChoiceRow {
  Q_GADGET
  Q_PROPERTY(QString label MEMBER label)
  Q_PROPERTY(bool selected MEMBER selected)
 public:
  QString label;
  bool selected = false;
  bool operator==(const SearchChoiceRow&) const = default;
};

struct JavaRuntimeRow {
  Q_GADGET
  Q_PROPERTY(QString architecture MEMBER architecture)
  Q_PROPERTY(QString display_path MEMBER display_path)
  Q_PROPERTY(QString path MEMBER path)
  Q_PROPERTY(QString vendor MEMBER vendor)
  Q_PROPERTY(QString version MEMBER version)
  Q_PROPERTY(int major_version MEMBER major_version)
  Q_PROPERTY(bool enabled MEMBER enabled)
 public:
  QString architecture;
  QString display_path;
  QString path;
  QString vendor;
  QString version;
  int major_version = 0;
  bool enabled = false;
  bool operator==(const JavaRuntimeRow&) const = default;
};

// One entry of the command palette; `children` holds nested entries (rows of
// this type, as QVariants).
struct PaletteEntryRow {
  Q_GADGET
  Q_PROPERTY(QVariantList children MEMBER children)
  Q_PROPERTY(QImage icon MEMBER icon)
  Q_PROPERTY(QString id MEMBER id)
  Q_PROPERTY(QString kind MEMBER kind)
  Q_PROPERTY(QString title MEMBER title)
  Q_PROPERTY(QString subtitle MEMBER subtitle)
  Q_PROPERTY(QString icon_name MEMBER icon_name)
  Q_PROPERTY(QString shortcut MEMBER shortcut)
  Q_PROPERTY(QString group MEMBER group)
  Q_PROPERTY(QString badge MEMBER badge)
  Q_PROPERTY(QString action MEMBER action)
  Q_PROPERTY(bool selected MEMBER selected)
 public:
  QVariantList children;
  QImage icon;
  QString id;
  QString kind;
  QString title;
  QString subtitle;
  QString icon_name;
  QString shortcut;
  QString group;
  QString badge;
  QString action;
  bool selected = false;
  bool operator==(const PaletteEntryRow&) const = default;
};

struct DropdownExtraRow {
  Q_GADGET
  Q_PROPERTY(QString value MEMBER value)
  Q_PROPERTY(QString label MEMBER label)
  Q_PROPERTY(QString detail MEMBER detail)
 public:
  QString value;
  QString label;
  QString detail;
  bool operator==(const DropdownExtraRow&) const = default;
};

struct ActivityEntryRow {
  Q_GADGET
  Q_PROPERTY(QString instance MEMBER instance)
  Q_PROPERTY(QString date MEMBER date)
  Q_PROPERTY(int seconds MEMBER seconds)
 public:
  QString instance;
  QString date;
  int seconds = 0;
  bool operator==(const ActivityEntryRow&) const = default;
};

struct ActivityCell {
  Q_GADGET
  Q_PROPERTY(int week MEMBER week)
  Q_PROPERTY(int weekday MEMBER weekday)
  Q_PROPERTY(int level MEMBER level)
 public:
  int week = 0;
  int weekday = 0;
  int level = 0;
  bool operator==(const ActivityCell&) const = default;
};

struct ActivityMonthRow {
  Q_GADGET
  Q_PROPERTY(int month MEMBER month)
  Q_PROPERTY(int week MEMBER week)
 public:
  int month = 0;
  int week = 0;
  bool operator==(const ActivityMonthRow&) const = default;
};

struct CapeRow {
  Q_GADGET
  Q_PROPERTY(QString id MEMBER id)
  Q_PROPERTY(QImage image MEMBER image)
 public:
  QString id;
  QImage image;
  bool operator==(const CapeRow&) const = default;
};

struct YggdrasilProfileRow {
  Q_GADGET
  Q_PROPERTY(QString id MEMBER id)
  Q_PROPERTY(QString name MEMBER name)
  Q_PROPERTY(QImage avatar MEMBER avatar)
 public:
  QString id;
  QString name;
  QImage avatar;
  bool operator==(const YggdrasilProfileRow&) const = default;
};

struct SessionRowA {
  Q_GADGET
  Q_PROPERTY(QString label MEMBER label)
  Q_PROPERTY(QString value MEMBER value)
  Q_PROPERTY(bool highlighted MEMBER highlighted)
 public:
  QString label;
  QString value;
  bool highlighted = false;
  bool operator==(const SessionRowA&) const = default;
};

struct PeerRow {
  Q_GADGET
  Q_PROPERTY(QString kind MEMBER kind)
  Q_PROPERTY(QString machine_id MEMBER machine_id)
  Q_PROPERTY(QString name MEMBER name)
  Q_PROPERTY(QString vendor MEMBER vendor)
 public:
  QString kind;
  QString machine_id;
  QString name;
  QString vendor;
  bool operator==(const PeerRow&) const = default;
};

struct MusicTrackRow {
  Q_GADGET
  Q_PROPERTY(QString title MEMBER title)
  Q_PROPERTY(QString path MEMBER path)
 public:
  QString title;
  QString path;
  bool operator==(const MusicTrackRow&) const = default;
};

struct VisualizerLevel {
  Q_GADGET
  Q_PROPERTY(float level MEMBER level)
 public:
  float level = 0;
  bool operator==(const VisualizerLevel&) const = default;
};

struct DimensionRow {
  Q_GADGET
  Q_PROPERTY(QString id MEMBER id)
  Q_PROPERTY(QString label MEMBER label)
 public:
  QString id;
  QString label;
  bool operator==(const DimensionRow&) const = default;
};

}  // namespace ui::models
