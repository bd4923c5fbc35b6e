#pragma once
// The content overlay with its online search and delete confirmation.

#include "ui/globals/global.hpp"
#include "ui/widgets/markdown_view.hpp"

namespace ui::globals {

class ContentOverlayBridge : public Global {
  Q_OBJECT
  PELMO_GLOBAL(ContentOverlayBridge, Content)
  PELMO_IMAGE_PROPERTY(ContentOverlayBridge, selected_icon)
  // The shown content page: "mods", "resourcepacks", "saves", "screenshots",
  // "packs"; "" while the overlay is closed.
  PELMO_PROPERTY(ContentOverlayBridge, QString, kind, QString())
  PELMO_PROPERTY(ContentOverlayBridge, QString, source, QStringLiteral("local"))
  PELMO_PROPERTY(ContentOverlayBridge, QString, browse_kind, QString())
  // The four tile grids: worlds, mods, resource packs, online results.
  PELMO_LIST(ContentTileRow, saves_rows)
  PELMO_LIST(ContentTileRow, mods_rows)
  PELMO_LIST(ContentTileRow, packs_rows)
  PELMO_LIST(ContentTileRow, results_rows)
  PELMO_PROPERTY(ContentOverlayBridge, qreal, saves_height, 0.0)
  PELMO_PROPERTY(ContentOverlayBridge, qreal, mods_height, 0.0)
  PELMO_PROPERTY(ContentOverlayBridge, qreal, packs_height, 0.0)
  PELMO_PROPERTY(ContentOverlayBridge, qreal, results_height, 0.0)
  PELMO_PROPERTY(ContentOverlayBridge, bool, saves_loading, false)
  PELMO_PROPERTY(ContentOverlayBridge, bool, mods_loading, false)
  PELMO_PROPERTY(ContentOverlayBridge, bool, packs_loading, false)
  PELMO_PROPERTY(ContentOverlayBridge, bool, results_loading, false)
  // The online search failed: the list shows why instead of rows, and
  // retry_search asks for the same page again.
  PELMO_PROPERTY(ContentOverlayBridge, bool, results_failed, false)
  PELMO_PROPERTY(ContentOverlayBridge, QString, results_error, QString())
  // The grid viewport's height as last reported through grid_resized.
  PELMO_PROPERTY(ContentOverlayBridge, qreal, grid_height, 0.0)
  // The screenshot view.
  PELMO_LIST(ScreenshotRow, entries)
  PELMO_PROPERTY(ContentOverlayBridge, int, selected_index, 0)
  PELMO_IMAGE_PROPERTY(ContentOverlayBridge, selected_entry)
  // The selected screenshot when it does not decode: why, and the file to trash.
  PELMO_PROPERTY(ContentOverlayBridge, QString, selected_problem, QString())
  PELMO_PROPERTY(ContentOverlayBridge, QString, selected_name, QString())
  PELMO_PROPERTY(ContentOverlayBridge, QString, selected_path, QString())
  PELMO_PROPERTY(ContentOverlayBridge, bool, screenshots_loading, false)
  // The project detail panel: its platform ("" while closed), whether the
  // project is a favourite, and an install or removal running with its progress.
  PELMO_PROPERTY(ContentOverlayBridge, QString, detail_platform, QString())
  // The content kind of the project shown: "mods", "resourcepacks", "packs".
  PELMO_PROPERTY(ContentOverlayBridge, QString, detail_kind, QString())
  PELMO_PROPERTY(ContentOverlayBridge, bool, detail_favorite, false)
  PELMO_PROPERTY(ContentOverlayBridge, bool, detail_busy, false)
  PELMO_PROPERTY(ContentOverlayBridge, qreal, download_done, 0.0)
  PELMO_PROPERTY(ContentOverlayBridge, qreal, download_total, 0.0)
  PELMO_PROPERTY(ContentOverlayBridge, QString, download_text, QString())
  // The last install did not finish: why; install_project tries again.
  PELMO_PROPERTY(ContentOverlayBridge, bool, install_failed, false)
  PELMO_PROPERTY(ContentOverlayBridge, QString, install_error, QString())
  // Why the detail panel's Remove left files behind.
  PELMO_PROPERTY(ContentOverlayBridge, bool, remove_failed, false)
  PELMO_PROPERTY(ContentOverlayBridge, QString, remove_error, QString())
  // Where the last downloaded modpack was saved; empty otherwise.
  PELMO_PROPERTY(ContentOverlayBridge, QString, saved_pack_path, QString())
  // The shown project, as its detail arrives.
  PELMO_PROPERTY(ContentOverlayBridge, QString, detail_project_id, QString())
  PELMO_PROPERTY(ContentOverlayBridge, bool, detail_loading, false)
  // The detail did not load: why; retry_detail asks again.
  PELMO_PROPERTY(ContentOverlayBridge, bool, detail_failed, false)
  PELMO_PROPERTY(ContentOverlayBridge, QString, detail_error, QString())
  PELMO_PROPERTY(ContentOverlayBridge, bool, detail_is_mod, false)
  PELMO_PROPERTY(ContentOverlayBridge, bool, detail_is_modrinth, false)
  PELMO_PROPERTY(ContentOverlayBridge, QString, detail_title, QString())
  PELMO_IMAGE_PROPERTY(ContentOverlayBridge, detail_icon)
  PELMO_PROPERTY(ContentOverlayBridge, QString, detail_summary, QString())
  PELMO_PROPERTY(ContentOverlayBridge, QString, detail_downloads, QString())
  PELMO_PROPERTY(ContentOverlayBridge, QString, detail_followers, QString())
  PELMO_PROPERTY(ContentOverlayBridge, bool, detail_has_followers, false)
  PELMO_PROPERTY(ContentOverlayBridge, QString, detail_source_url, QString())
  PELMO_PROPERTY(ContentOverlayBridge, QString, detail_source_label, QString())
  PELMO_PROPERTY(ContentOverlayBridge, bool, detail_source_is_github, false)
  PELMO_PROPERTY(ContentOverlayBridge, QString, detail_body, QString())
  PELMO_LIST(GalleryImage, detail_gallery)
  // The installed-state check and its outcome.
  PELMO_PROPERTY(ContentOverlayBridge, bool, detail_checking, false)
  PELMO_PROPERTY(ContentOverlayBridge, bool, detail_installed, false)
  PELMO_PROPERTY(ContentOverlayBridge, QString, detail_installed_version, QString())
  // The rendered description: its rows for MarkdownView, one open flag per
  // row, its height, the body and code fonts and the link under the pointer.
  Q_PROPERTY(QAbstractItemModel* detail_body_rows READ detail_body_rows_model CONSTANT)
  PELMO_PROPERTY(ContentOverlayBridge, QVariantList, detail_section_open, QVariantList())
  PELMO_PROPERTY(ContentOverlayBridge, qreal, detail_body_height, 0.0)
  PELMO_PROPERTY(ContentOverlayBridge, QString, detail_body_font,
                 QStringLiteral("Comfortaa Nunito"))
  PELMO_PROPERTY(ContentOverlayBridge, QString, detail_code_font, QStringLiteral("monospace"))
  PELMO_PROPERTY(ContentOverlayBridge, QString, detail_hovered_link, QString())
  PELMO_CALLBACK1(void, select_source, QString)
  PELMO_CALLBACK1(void, select_entry, int)
  PELMO_CALLBACK0(void, select_next)
  PELMO_CALLBACK0(void, select_previous)
  PELMO_CALLBACK0(void, clear_query)
  PELMO_CALLBACK1(void, open_detail, QString)
  PELMO_CALLBACK0(void, close_detail)
  PELMO_CALLBACK2(void, grid_resized, double, double)
  PELMO_CALLBACK1(void, toggle_favorite, QString)
  PELMO_CALLBACK1(void, open_url, QString)
  PELMO_CALLBACK1(void, reveal_file, QString)
  PELMO_CALLBACK1(void, set_active_save, QString)
  // (file name shown in the question, folder name of the world)
  PELMO_CALLBACK2(void, delete_requested, QString, QString)
  PELMO_CALLBACK1(void, delete_save, QString)
  PELMO_CALLBACK0(void, remove_file)
  // Shows the last downloaded modpack in the file manager.
  PELMO_CALLBACK0(void, reveal_saved_pack)
  PELMO_CALLBACK0(void, install_project)
  PELMO_CALLBACK0(void, retry_search)
  PELMO_CALLBACK0(void, retry_detail)
  PELMO_CALLBACK1(void, detail_width_changed, double)
  PELMO_CALLBACK1(void, details_toggled, int)

 public:
  using Global::Global;
  widgets::MarkdownLineModel& detail_body_rows() { return detail_body_rows_; }
  QAbstractItemModel* detail_body_rows_model() { return &detail_body_rows_; }

 private:
  widgets::MarkdownLineModel detail_body_rows_{this};
};

class ContentSearchBridge : public Global {
  Q_OBJECT
  PELMO_GLOBAL(ContentSearchBridge, Content)
  PELMO_PROPERTY(ContentSearchBridge, QString, query, QString())
  PELMO_PROPERTY(ContentSearchBridge, qreal, list_width, 0.0)
  PELMO_PROPERTY(ContentSearchBridge, int, result_page, 0)
  PELMO_PROPERTY(ContentSearchBridge, int, result_page_count, 0)
  PELMO_LIST(PageButton, page_buttons)
  PELMO_LIST(FilterGroup, filter_groups)
  PELMO_LIST(FilterValue, version_rows)
  PELMO_PROPERTY(ContentSearchBridge, qreal, version_offset, 0.0)
  // The version strip's page and page count.
  PELMO_PROPERTY(ContentSearchBridge, int, page, 0)
  PELMO_PROPERTY(ContentSearchBridge, int, page_count, 0)
  PELMO_PROPERTY(ContentSearchBridge, int, version_group_index, 0)
  PELMO_PROPERTY(ContentSearchBridge, int, hovered_index, -1)
  // The version list of the filter did not load: why, and retry_versions.
  PELMO_PROPERTY(ContentSearchBridge, bool, versions_failed, false)
  PELMO_PROPERTY(ContentSearchBridge, QString, versions_error, QString())
  PELMO_CALLBACK1(void, toggle_filter, QString)
  PELMO_CALLBACK0(void, search)
  PELMO_CALLBACK1(void, go_to_page, int)
  PELMO_CALLBACK0(void, next_page)
  PELMO_CALLBACK0(void, previous_page)
  PELMO_CALLBACK2(void, list_scrolled, QString, double)
  PELMO_CALLBACK0(void, retry_versions)

 public:
  using Global::Global;
};

class DeleteContentConfirmBridge : public Global {
  Q_OBJECT
  PELMO_GLOBAL(DeleteContentConfirmBridge, Content)
  PELMO_PROPERTY(DeleteContentConfirmBridge, bool, busy, false)
  PELMO_PROPERTY(DeleteContentConfirmBridge, QString, file_path, QString())
  PELMO_PROPERTY(DeleteContentConfirmBridge, QString, file_name, QString())
  // "world" for a save folder, "file" for a mod or resource pack.
  PELMO_PROPERTY(DeleteContentConfirmBridge, QString, kind, QStringLiteral("world"))
  // Why the last deletion failed; empty otherwise.
  PELMO_PROPERTY(DeleteContentConfirmBridge, QString, error, QString())
  PELMO_CALLBACK0(void, confirm)
  PELMO_CALLBACK0(void, cancel)

 public:
  using Global::Global;
};

}  // namespace ui::globals
