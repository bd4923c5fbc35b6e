#pragma once
// The create-instance dialog.

#include "ui/globals/global.hpp"

namespace ui::globals {

class CreateInstanceBridge : public Global {
  Q_OBJECT
  PELMO_GLOBAL(CreateInstanceBridge, CreateInstance)
  PELMO_PROPERTY(CreateInstanceBridge, QString, icon, QString())
  PELMO_IMAGE_PROPERTY(CreateInstanceBridge, image)
  // The picture's size for the markup, which cannot read a QImage (a binding).
  PELMO_PROPERTY(CreateInstanceBridge, QSize, image_size, QSize())
  PELMO_PROPERTY(CreateInstanceBridge, bool, creating, false)
  PELMO_PROPERTY(CreateInstanceBridge, QString, display_name, QString())
  PELMO_PROPERTY(CreateInstanceBridge, bool, fabric_available, false)
  PELMO_PROPERTY(CreateInstanceBridge, bool, fabric_loading, true)
  PELMO_LIST(LoaderVersionRow, fabric_versions)
  PELMO_PROPERTY(CreateInstanceBridge, QString, fabric_error, QString())
  PELMO_PROPERTY(CreateInstanceBridge, bool, quilt_available, false)
  PELMO_PROPERTY(CreateInstanceBridge, bool, quilt_loading, true)
  PELMO_LIST(LoaderVersionRow, quilt_versions)
  PELMO_PROPERTY(CreateInstanceBridge, QString, quilt_error, QString())
  PELMO_PROPERTY(CreateInstanceBridge, bool, forge_available, false)
  PELMO_PROPERTY(CreateInstanceBridge, bool, forge_loading, true)
  PELMO_LIST(LoaderVersionRow, forge_versions)
  PELMO_PROPERTY(CreateInstanceBridge, QString, forge_error, QString())
  PELMO_PROPERTY(CreateInstanceBridge, bool, neoforge_available, false)
  PELMO_PROPERTY(CreateInstanceBridge, bool, neoforge_loading, true)
  PELMO_LIST(LoaderVersionRow, neoforge_versions)
  PELMO_PROPERTY(CreateInstanceBridge, QString, neoforge_error, QString())
  PELMO_PROPERTY(CreateInstanceBridge, bool, versions_loading, false)
  // The version list did not load: why; refresh_versions asks again.
  PELMO_PROPERTY(CreateInstanceBridge, bool, versions_failed, false)
  PELMO_PROPERTY(CreateInstanceBridge, QString, versions_error, QString())
  PELMO_PROPERTY(CreateInstanceBridge, QString, game_version, QString())
  PELMO_LIST(CreateInstanceListRow, versions)
  PELMO_PROPERTY(CreateInstanceBridge, bool, any_loading, false)
  PELMO_PROPERTY(CreateInstanceBridge, QString, loader, QStringLiteral("None"))
  PELMO_PROPERTY(CreateInstanceBridge, QString, loader_version, QString())
  PELMO_PROPERTY(CreateInstanceBridge, QString, version_category, QStringLiteral("releases"))
  // The page the flow wants: "", "settings", "minecraft-choose" or
  // "mod-loader-choose"; the window writes it on opening and closing.
  PELMO_PROPERTY(CreateInstanceBridge, QString, page, QString())
  PELMO_PROPERTY(CreateInstanceBridge, QString, name, QString())
  PELMO_PROPERTY(CreateInstanceBridge, bool, editing_name, false)
  // Written into the new instance; reset when the dialog closes.
  PELMO_PROPERTY(CreateInstanceBridge, bool, use_as_launcher_background, false)
  // Why the last creation failed; cleared on the next try and on closing.
  PELMO_PROPERTY(CreateInstanceBridge, QString, create_error, QString())
  PELMO_CALLBACK0(void, create)
  PELMO_CALLBACK0(void, refresh_versions)
  // A loader's version list did not load (its `<loader>_error` says why): ask again.
  PELMO_CALLBACK1(void, retry_loader_versions, QString)
  PELMO_CALLBACK1(void, open_version_wiki, QString)
  PELMO_CALLBACK1(void, pick_image, QString)
  PELMO_CALLBACK1(void, select_game_version, QString)
  PELMO_CALLBACK1(void, select_version_category, QString)

 public:
  explicit CreateInstanceBridge(UiGlobals& owner);
  void retranslate() override;

 private:
  // The translated name of an instance without a version; read by the binding.
  QProperty<QString> unnamed_;
};

// The create-instance dialog's page on show, which the pages animate from;
// written by the window's page switch.
class CreateInstancePopup : public Global {
  Q_OBJECT
  PELMO_GLOBAL(CreateInstancePopup, CreateInstance)
  PELMO_PROPERTY(CreateInstancePopup, QString, current_page, QString())
  PELMO_PROPERTY(CreateInstancePopup, QString, page_phase, QStringLiteral("shown"))
  PELMO_PROPERTY(CreateInstancePopup, bool, page_leaving, false)
  PELMO_PROPERTY(CreateInstancePopup, QString, page_direction, QStringLiteral("in"))
  PELMO_PROPERTY(CreateInstancePopup, qreal, page_width, 0.0)

 public:
  using Global::Global;
};

}  // namespace ui::globals
