#pragma once
// The row records of the UI globals' lists. Each is a plain value (a Q_GADGET):
// its properties become the roles of its RowModel, and two rows are equal when
// every field is (images by pixels here; RowModel compares them by cache key).
// Rows whose fields are still open carry the ones their views name so far; the
// view that draws a list adds the rest.

#include <QtQml/qqmlregistration.h>
#include <QImage>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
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

// An entry of the shared drop-down popup's option list: an icon name (empty:
// none), the value handed back on a pick and the text shown.
struct PopupOptionRow {
  Q_GADGET
  Q_PROPERTY(QString icon MEMBER icon)
  Q_PROPERTY(QString value MEMBER value)
  Q_PROPERTY(QString label MEMBER label)
 public:
  QString icon;
  QString value;
  QString label;
  bool operator==(const PopupOptionRow&) const = default;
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
  Q_PROPERTY(int last_played_day MEMBER last_played_day)
  Q_PROPERTY(int last_played_hours MEMBER last_played_hours)
  Q_PROPERTY(int last_played_month MEMBER last_played_month)
  Q_PROPERTY(int last_played_year MEMBER last_played_year)
  Q_PROPERTY(float dim MEMBER dim)
  Q_PROPERTY(float y MEMBER y)
  Q_PROPERTY(bool visible MEMBER visible)
  Q_PROPERTY(bool collapsed MEMBER collapsed)
  Q_PROPERTY(bool selected MEMBER selected)
  Q_PROPERTY(bool long_move MEMBER long_move)
  Q_PROPERTY(bool has_background MEMBER has_background)
  Q_PROPERTY(bool starred MEMBER starred)
  Q_PROPERTY(bool broken MEMBER broken)
  Q_PROPERTY(QString problem MEMBER problem)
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
  int last_played_day = 0;
  int last_played_hours = 0;
  int last_played_month = 0;
  int last_played_year = 0;
  float dim = 1;
  float y = 0;
  bool visible = false;
  bool collapsed = false;
  bool selected = false;
  bool long_move = false;
  bool has_background = false;
  bool starred = false;
  // An instance whose instance.toml does not load: `name` is its folder and
  // `problem` says why.
  bool broken = false;
  QString problem;
  bool operator==(const InstanceListRow&) const = default;
};

struct ContentPreviewRow {
  Q_GADGET
  Q_PROPERTY(QImage image MEMBER image)
 public:
  QImage image;
  bool operator==(const ContentPreviewRow&) const = default;
};

// The four preview strips of one instance (five images each at most), which
// the content overlay reads for the game view's instance page.
struct ContentPreviews {
  std::vector<ContentPreviewRow> saves, mods, resourcepacks, screenshots;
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
  Q_PROPERTY(QString type MEMBER type)
  Q_PROPERTY(int year MEMBER year)
  Q_PROPERTY(int month MEMBER month)
  Q_PROPERTY(int day MEMBER day)
 public:
  QString id;
  QString type;  // as the manifest writes it: "release", "snapshot", "old_beta", ...
  int year = 0;  // the release date; all 0 when unknown
  int month = 0;
  int day = 0;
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

// One detail chip of a content tile; a chip without a date has an empty `date_kind`.
struct ChipRow {
  Q_GADGET
  Q_PROPERTY(QString text MEMBER text)
  Q_PROPERTY(QString kind MEMBER kind)
  Q_PROPERTY(QString hint MEMBER hint)
  Q_PROPERTY(QString date_kind MEMBER date_kind)
  Q_PROPERTY(int date_count MEMBER date_count)
  Q_PROPERTY(int date_year MEMBER date_year)
  Q_PROPERTY(int date_month MEMBER date_month)
  Q_PROPERTY(int date_day MEMBER date_day)
 public:
  QString text;
  QString kind;
  QString hint;
  QString date_kind;
  int date_count = 0;
  int date_year = 0;
  int date_month = 0;
  int date_day = 0;
  bool operator==(const ChipRow&) const = default;
};

// One tile of a content grid (worlds, mods, resource packs, online results);
// `chips` holds ChipRow values, the geometry is the grid's layout.
struct ContentTileRow {
  Q_GADGET
  Q_PROPERTY(QString key MEMBER key)
  Q_PROPERTY(QString title MEMBER title)
  Q_PROPERTY(QString subtitle MEMBER subtitle)
  Q_PROPERTY(QString description MEMBER description)
  Q_PROPERTY(QString link MEMBER link)
  Q_PROPERTY(QString actions MEMBER actions)
  Q_PROPERTY(QVariantList chips MEMBER chips)
  Q_PROPERTY(QImage icon MEMBER icon)
  Q_PROPERTY(bool icon_loading MEMBER icon_loading)
  Q_PROPERTY(int spawn_x MEMBER spawn_x)
  Q_PROPERTY(int spawn_z MEMBER spawn_z)
  Q_PROPERTY(bool show_subtitle MEMBER show_subtitle)
  Q_PROPERTY(bool is_world MEMBER is_world)
  Q_PROPERTY(bool disabled MEMBER disabled)
  Q_PROPERTY(bool unreadable MEMBER unreadable)
  Q_PROPERTY(bool favorite MEMBER favorite)
  Q_PROPERTY(bool expanded MEMBER expanded)
  Q_PROPERTY(bool expand_up MEMBER expand_up)
  Q_PROPERTY(float x MEMBER x)
  Q_PROPERTY(float y MEMBER y)
  Q_PROPERTY(float width MEMBER width)
  Q_PROPERTY(float height MEMBER height)
  Q_PROPERTY(bool placed MEMBER placed)
 public:
  QString key;
  QString title;
  QString subtitle;
  QString description;
  QString link;
  QString actions;
  QVariantList chips;
  QImage icon;
  bool icon_loading = false;
  int spawn_x = 0;
  int spawn_z = 0;
  bool show_subtitle = false;
  bool is_world = false;
  bool disabled = false;
  bool unreadable = false;  // `description` says why
  bool favorite = false;
  bool expanded = false;
  bool expand_up = false;
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
  bool placed = false;
  bool operator==(const ContentTileRow&) const = default;
};

// One screenshot of the overlay's screenshot view.
struct ScreenshotRow {
  Q_GADGET
  Q_PROPERTY(QImage image MEMBER image)
  Q_PROPERTY(float aspect MEMBER aspect)
  Q_PROPERTY(bool unreadable MEMBER unreadable)
  Q_PROPERTY(QString name MEMBER name)
 public:
  QImage image;
  float aspect = 1;
  bool unreadable = false;  // the file does not decode: no image, a marker instead
  QString name;             // the file's name, which a screen reader reads for the picture
  bool operator==(const ScreenshotRow&) const = default;
};

// A page number under the online results, or a gap (page -1).
struct PageButton {
  Q_GADGET
  Q_PROPERTY(QString label MEMBER label)
  Q_PROPERTY(int page MEMBER page)
 public:
  QString label;
  int page = -1;
  bool operator==(const PageButton&) const = default;
};

// One filter chip of the online search.
struct FilterValue {
  Q_GADGET
  Q_PROPERTY(QString accent MEMBER accent)
  Q_PROPERTY(QString label_key MEMBER label_key)
  Q_PROPERTY(QString text MEMBER text)
  Q_PROPERTY(QString value MEMBER value)
  Q_PROPERTY(bool selected MEMBER selected)
  Q_PROPERTY(bool label_from_key MEMBER label_from_key)
 public:
  QString accent;
  QString label_key;
  QString text;
  QString value;
  bool selected = false;
  bool label_from_key = false;
  bool operator==(const FilterValue&) const = default;
};

// One filter group; `values` holds FilterValue values (none for the version strip).
struct FilterGroup {
  Q_GADGET
  Q_PROPERTY(QString id MEMBER id)
  Q_PROPERTY(QVariantList values MEMBER values)
  Q_PROPERTY(float height MEMBER height)
  Q_PROPERTY(bool is_version_strip MEMBER is_version_strip)
 public:
  QString id;
  QVariantList values;
  float height = 0;
  bool is_version_strip = false;
  bool operator==(const FilterGroup&) const = default;
};

// One picture of a project's gallery: `aspect` is its width / height.
struct GalleryImage {
  Q_GADGET
  Q_PROPERTY(QImage image MEMBER image)
  Q_PROPERTY(float aspect MEMBER aspect)
 public:
  QImage image;
  float aspect = 1;
  bool operator==(const GalleryImage& other) const {
    return image.cacheKey() == other.image.cacheKey() && aspect == other.aspect;
  }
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

// One row of the command palette: a command, an instance or an online result.
// `section` names the group caption above the first row of a group; `y` is the
// row's top (caption included) in the list, as the controller lays it out, and
// `height` the caption and row together; `row` is the entry's place in the list.
struct PaletteEntry {
  Q_GADGET
  Q_PROPERTY(QString id MEMBER id)
  Q_PROPERTY(QString title MEMBER title)
  Q_PROPERTY(QString command MEMBER command)
  Q_PROPERTY(QString section MEMBER section)
  Q_PROPERTY(double header_height MEMBER header_height)
  Q_PROPERTY(double row_height MEMBER row_height)
  Q_PROPERTY(double y MEMBER y)
  Q_PROPERTY(double height MEMBER height)
  Q_PROPERTY(int row MEMBER row)
  Q_PROPERTY(QString icon MEMBER icon)
  Q_PROPERTY(QImage image MEMBER image)
  Q_PROPERTY(bool has_image MEMBER has_image)
  Q_PROPERTY(bool brand_icon MEMBER brand_icon)
  Q_PROPERTY(QString author MEMBER author)
  Q_PROPERTY(QStringList tags MEMBER tags)
  Q_PROPERTY(QString kind MEMBER kind)
  Q_PROPERTY(QString detail MEMBER detail)
  Q_PROPERTY(bool chevron MEMBER chevron)
  Q_PROPERTY(QString action MEMBER action)
 public:
  QString id;
  QString title;
  QString command;
  QString section;
  double header_height = 0;
  double row_height = 40;
  double y = 0;
  double height = 40;
  int row = 0;
  QString icon;
  QImage image;
  bool has_image = false;
  bool brand_icon = false;
  QString author;
  QStringList tags;
  QString kind;
  QString detail;
  bool chevron = false;
  QString action;
  bool operator==(const PaletteEntry&) const = default;
};

struct DropdownExtraRow {
  Q_GADGET
  Q_PROPERTY(QImage avatar MEMBER avatar)
  Q_PROPERTY(QString value MEMBER value)
  Q_PROPERTY(QString label MEMBER label)
  Q_PROPERTY(QString detail MEMBER detail)
 public:
  QImage avatar;
  QString value;
  QString label;
  QString detail;
  bool operator==(const DropdownExtraRow&) const = default;
};

// One recent launch: the instance's name and when, as a relative-date kind
// ("just-now", "hours-ago", "yesterday", "month-day", "year-month-day", "never")
// with the numbers that kind uses (the others 0).
struct ActivityEntryRow {
  Q_GADGET
  Q_PROPERTY(QString when MEMBER when)
  Q_PROPERTY(QString instance MEMBER instance)
  Q_PROPERTY(int day MEMBER day)
  Q_PROPERTY(int hours MEMBER hours)
  Q_PROPERTY(int month MEMBER month)
  Q_PROPERTY(int year MEMBER year)
 public:
  QString when = QStringLiteral("never");
  QString instance;
  int day = 0;
  int hours = 0;
  int month = 0;
  int year = 0;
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

// A cape tile; the first row of a non-empty list is the one without a cape.
struct CapeRow {
  Q_GADGET
  Q_PROPERTY(QString id MEMBER id)
  Q_PROPERTY(QImage image MEMBER image)
  Q_PROPERTY(bool active MEMBER active)
  Q_PROPERTY(bool no_cape MEMBER no_cape)
  Q_PROPERTY(QString name MEMBER name)
 public:
  QString id;
  QImage image;
  bool active = false;
  bool no_cape = false;
  QString name;  // the cape's own name, which a screen reader reads for it
  bool operator==(const CapeRow&) const = default;
};

struct YggdrasilProfileRow {
  Q_GADGET
  Q_PROPERTY(QString id MEMBER id)
  Q_PROPERTY(QString name MEMBER name)
  Q_PROPERTY(QImage avatar MEMBER avatar)
  Q_PROPERTY(bool already_added MEMBER already_added)
  Q_PROPERTY(bool selected MEMBER selected)
 public:
  QString id;  // the profile's UUID, hyphenated lower case
  QString name;
  QImage avatar;               // 28 px head, or none
  bool already_added = false;  // stored for this server already; cannot be chosen
  bool selected = false;
  bool operator==(const YggdrasilProfileRow&) const = default;
};

// One peer of the room session as the plug-in lists it.
struct SessionRowA {
  Q_GADGET
  Q_PROPERTY(QString text_a MEMBER text_a)
  Q_PROPERTY(QString text_b MEMBER text_b)
  Q_PROPERTY(int network_type MEMBER network_type)
  Q_PROPERTY(bool is_local MEMBER is_local)
 public:
  QString text_a;
  QString text_b;
  int network_type = 0;
  bool is_local = false;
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

// One drawn tile of the world map: the picture, when it first entered the list
// (milliseconds of the UI clock, from which it fades in) and its tile column and row.
struct WorldMapTile {
  Q_GADGET
  Q_PROPERTY(QImage image MEMBER image)
  Q_PROPERTY(double shown_at MEMBER shown_at)
  Q_PROPERTY(int x MEMBER x)
  Q_PROPERTY(int z MEMBER z)
 public:
  QImage image;
  double shown_at = 0;
  int x = 0;
  int z = 0;
  bool operator==(const WorldMapTile&) const = default;
};

// Which map the world-map view wants: the save, the dimension ("" for the
// overworld), blocks per tile side and the three drawing switches. The spawn
// point only places the view; it does not make another map.
struct WorldMapRequest {
  Q_GADGET
  QML_VALUE_TYPE(worldMapRequest)
  Q_PROPERTY(QString instance_id MEMBER instance_id)
  Q_PROPERTY(QString world MEMBER world)
  Q_PROPERTY(QString dimension MEMBER dimension)
  Q_PROPERTY(int tile_size MEMBER tile_size)
  Q_PROPERTY(bool water_and_shading MEMBER water_and_shading)
  Q_PROPERTY(bool relief MEMBER relief)
  Q_PROPERTY(bool altitude MEMBER altitude)
  Q_PROPERTY(int spawn_x MEMBER spawn_x)
  Q_PROPERTY(int spawn_z MEMBER spawn_z)
 public:
  QString instance_id;
  QString world;
  QString dimension;
  int tile_size = 64;
  bool water_and_shading = true;
  bool relief = true;
  bool altitude = true;
  int spawn_x = 0;
  int spawn_z = 0;
  bool operator==(const WorldMapRequest&) const = default;
};

}  // namespace ui::models
