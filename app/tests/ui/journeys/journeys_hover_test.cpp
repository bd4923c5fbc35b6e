// Hover and the window's own tooltip in the main window composed as the
// program composes it (every controller wired, a fresh home, the default
// 840 x 532 window): a tile whose text is cut stays lit under the tooltip that
// shows that text whole, a tooltip ends when the pointer leaves what it
// explains, and a row crossed within one frame is left unlit. The end states
// are saved to build/screenshots/journey-*.png.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <QColor>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <functional>
#include <memory>
#include <string>

#include "account/records.hpp"
#include "config/file.hpp"
#include "context/app_context.hpp"
#include "context/settings_store.hpp"
#include "instance/instances.hpp"
#include "program_window.hpp"
#include "storage/paths.hpp"
#include "support/runtime/runtime.hpp"
#include "testing/fixtures.hpp"
#include "ui/globals/settings_mirror.hpp"
#include "ui/globals/shared_state.hpp"
#include "ui/globals/ui_globals.hpp"
#include "ui/main_window.hpp"
#include "ui/overlays/content/content_bridge.hpp"
#include "ui/overlays/instance_settings/instance_settings_bridge.hpp"
#include "ui/shell/window_handlers.hpp"
#include "ui/views/game/game_bridge.hpp"
#include "ui/wiring.hpp"
#include "widget_gallery.hpp"

namespace {

using ui::globals::ContentOverlayBridge;
using ui::globals::GameViewBridge;
using ui::globals::NavigationState;
using ui::globals::PopupAnchor;
using widget_gallery::Page;
using widget_gallery::wait_for;

constexpr char kLongName[] = "Survival with friends on the big server";
constexpr char kLongMod[] = "Lanterns, lamps and candles that light the night in every biome";

class HoverJourneys : public program_window::Journey {
 protected:
  void SetUp() override {
    Journey::SetUp();
    for (const auto& [id, name] : {std::pair{"long", kLongName}, std::pair{"short", "Creative"}}) {
      instance::InstanceConfig config;
      config.name = name;
      config.runtime.minecraft = "1.20.1";
      config.runtime.mod_loader_type = instance::ModLoaderType::Fabric;
      config.runtime.mod_loader_version = "1";
      ASSERT_TRUE(instance::create_instance(paths_.instances_dir, config, id));
    }
    pelmo_testing::write_file(paths_.instances_dir / "long" / "mods" / "lanterns.jar",
                              pelmo_testing::JarWriter()
                                  .add("fabric.mod.json", nlohmann::json{{"schemaVersion", 1},
                                                                         {"id", "lanterns"},
                                                                         {"version", "1"},
                                                                         {"name", kLongMod},
                                                                         {"description", kLongMod}}
                                                              .dump())
                                  .bytes());
    make_context();
    ASSERT_NO_FATAL_FAILURE(open_window(2, QStringLiteral("long")));
    ASSERT_TRUE(widget_gallery::entrance_done(*window_));
    ASSERT_TRUE(widget_gallery::picture_at_rest(*window_));
  }

  QQuickItem* item(const QString& name) { return Page::find_in(window_->contentItem(), name); }
  void move_to(QPointF scene) { QTest::mouseMove(window_, scene.toPoint()); }
  void move_onto(QQuickItem* target, double fx = 0.5) {
    move_to(target->mapToScene(QPointF(target->width() * fx, target->height() / 2)));
  }
  // The window's tooltip has come in, showing `text`.
  bool tooltip_up(const QString& text) {
    return wait_for([&] {
      QQuickItem* panel = item(QStringLiteral("tooltipPanel"));
      return panel != nullptr && panel->isVisible() && panel->opacity() == 1.0 &&
             PopupAnchor::get().text() == text;
    });
  }
  // The tooltip has gone and nothing holds it open.
  bool tooltip_gone() {
    return wait_for([&] {
      const auto& anchor = PopupAnchor::get();
      return !item(QStringLiteral("tooltip"))->isVisible() && !anchor.hovered() &&
             !anchor.visible();
    });
  }
  void shot(const char* name) { window_->grabWindow().save(widget_gallery::screenshot_path(name)); }
};

// The tile's texts are drawn in the list's front layer; the tile owns them.
QQuickItem* tile_of(QQuickItem* text) {
  QObject* tile = text;
  while (tile != nullptr && !tile->property("panel_hovered").isValid()) tile = tile->parent();
  return qobject_cast<QQuickItem*>(tile);
}

// The pointer rests on the cut title, then on the cut description, of a mod's
// tile: the window's tooltip comes up over the text and under the pointer,
// and the tile stays lit with its folder and trash icons, as the player moves on.
TEST_F(HoverJourneys, ATileStaysLitUnderTheWindowsOwnTooltip) {
  GameViewBridge::get().open_content(QStringLiteral("mods"));
  ASSERT_TRUE(wait_for([] {
    return !ContentOverlayBridge::get().mods_loading() &&
           ContentOverlayBridge::get().mods_rows().rowCount() == 1 &&
           NavigationState::get().transition() == QLatin1String("idle");
  }));
  ASSERT_TRUE(widget_gallery::picture_at_rest(*window_));
  for (const char* name : {"tileTitle", "tileDescription"}) {
    SCOPED_TRACE(name);
    QQuickItem* text = item(QString::fromLatin1(name));
    ASSERT_NE(text, nullptr);
    ASSERT_TRUE(text->property("truncated").toBool());
    QQuickItem* tile = tile_of(text);
    ASSERT_NE(tile, nullptr);
    move_to(QPointF(2, window_->height() / 2.0));
    ASSERT_TRUE(tooltip_gone());
    move_onto(text, 0.3);
    ASSERT_TRUE(tooltip_up(QString::fromLatin1(kLongMod)));
    // The panel lies over the text, under the pointer, which moves on along it.
    QQuickItem* panel = item(QStringLiteral("tooltipPanel"));
    const QPointF at = text->mapToScene(QPointF(text->width() * 0.4, text->height() / 2));
    ASSERT_TRUE(panel->contains(panel->mapFromScene(at)));
    move_to(at);
    ASSERT_TRUE(widget_gallery::picture_at_rest(*window_));
    EXPECT_TRUE(tile->property("hovered").toBool());
    EXPECT_TRUE(PopupAnchor::get().hovered());
    for (const char* action : {"topAction", "bottomAction"}) {
      QQuickItem* icon = Page::find_in(tile, QString::fromLatin1(action));
      ASSERT_NE(icon, nullptr) << action;
      EXPECT_GT(icon->opacity(), 0.5) << action;
    }
    if (std::string(name) == "tileTitle") shot("journey-tile-under-tooltip.png");
  }
  // Off the tile, the tooltip and the hover end.
  move_to(QPointF(2, window_->height() / 2.0));
  EXPECT_TRUE(tooltip_gone());
  EXPECT_TRUE(wait_for([&] { return !tile_of(item("tileTitle"))->property("hovered").toBool(); }));
}

// The selected instance's name is cut on its card: the pointer on the card
// brings the whole name up in the tooltip, and leaving the card, whichever
// way, ends it, every time: after a rest, and on a quick pass that leaves as
// the tooltip starts to come up under the pointer.
TEST_F(HoverJourneys, TheInstanceCardsTooltipEndsWhenThePointerLeaves) {
  QQuickItem* card = item(QStringLiteral("card_long"));
  ASSERT_NE(card, nullptr);
  ASSERT_TRUE(card->property("selected").toBool());
  QQuickItem* name = Page::find_in(card, QStringLiteral("cardName"));
  ASSERT_NE(name, nullptr);
  ASSERT_TRUE(name->property("truncated").toBool());
  QQuickItem* other = item(QStringLiteral("card_short"));
  ASSERT_NE(other, nullptr);
  QQuickItem* tooltip = item(QStringLiteral("tooltip"));
  const QPointF edge(window_->width() - 2, card->mapToScene(QPointF(0, 20)).y());
  struct Away {
    const char* name;
    std::function<void()> go;
  };
  const Away aways[] = {
      {"into the view beside the card",
       [&] { move_to(card->mapToScene(QPointF(-40, card->height() / 2))); }},
      {"onto the other card", [&] { move_to(other->mapToScene(QPointF(120, 28))); }},
      {"out of the window past the card's end",
       [&] {
         move_to(edge);
         QEvent leave(QEvent::Leave);
         QCoreApplication::sendEvent(window_, &leave);
       }},
  };
  for (const bool quick : {true, false}) {
    for (const Away& away : aways) {
      SCOPED_TRACE(testing::Message() << away.name << (quick ? ", on a quick pass" : ""));
      move_onto(name);
      if (quick) {
        ASSERT_TRUE(tooltip->isVisible());
      } else {
        ASSERT_TRUE(tooltip_up(QString::fromLatin1(kLongName)));
      }
      away.go();
      EXPECT_TRUE(tooltip_gone());
      if (!quick && &away == &aways[0]) shot("journey-card-tooltip-gone.png");
    }
  }
}

// The pointer crosses a settings row that lights under it, in and out within
// one frame: the row's fade toward its hover colour, started and undone before
// a step of it showed, leaves the row unlit.
TEST_F(HoverJourneys, ARowCrossedWithinOneFrameStaysUnlit) {
  NavigationState::get().navigate(QStringLiteral("settings"));
  ASSERT_TRUE(wait_for([&] { return widget_gallery::navigation_at_rest(*window_); }));
  ASSERT_TRUE(widget_gallery::picture_at_rest(*window_));
  QQuickItem* strip = nullptr;
  const QRectF shown(0, 60, window_->width(), window_->height() - 120);
  for (QQuickItem* fill : Page::find_all(window_->contentItem(), QStringLiteral("stripFill"))) {
    const QRectF at = fill->mapRectToScene(fill->boundingRect());
    if (fill->isVisible() && fill->parentItem()->property("tinted").toBool() &&
        shown.contains(at)) {
      strip = fill;
      break;
    }
  }
  ASSERT_NE(strip, nullptr);
  const auto colour = [&] { return strip->property("color").value<QColor>(); };
  const QColor rest = colour();
  const QPointF on = strip->mapToScene(QPointF(strip->width() / 2, strip->height() / 2));
  const QPointF off(640, 22);  // the title bar's empty stretch
  widget_gallery::ManualClock clock;
  // Resting on it, the row lights, and goes unlit as the pointer leaves.
  move_to(on);
  clock.advance_by(400);
  ASSERT_NE(colour(), rest);
  move_to(off);
  clock.advance_by(400);
  ASSERT_EQ(colour(), rest);
  for (int pass = 0; pass < 3; ++pass) {
    move_to(on);
    move_to(off);
    clock.advance_by(400);
    EXPECT_EQ(colour(), rest) << "pass " << pass;
  }
}

}  // namespace
