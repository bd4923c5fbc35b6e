#pragma once
// Where a dialog's panel lies in the window: its width by dialog kind, its
// height fixed or following the body, centred in the window.

#include <QtQml/qqml.h>
#include <QImage>
#include <QObject>
#include <QRectF>
#include <QString>

#include <optional>

namespace ui::overlays {

enum class DialogKind {
  create_instance,
  delete_instance,
  notice,       // the three account notices
  notice_java,  // the Java notice: two lines of text
  multiplayer,
  add_account,
  confirm,
};

std::optional<DialogKind> dialog_kind(const QString& name);

// `content` is the body's preferred height + 32, 0 before it was measured;
// `page` the multiplayer page (it sets that panel's width).
double panel_width(DialogKind kind, double window_width, const QString& page);
double panel_height(DialogKind kind, double window_height, double content);

class PanelGeometry : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString kind READ kind WRITE set_kind NOTIFY inputsChanged)
  Q_PROPERTY(qreal window_width READ window_width WRITE set_window_width NOTIFY inputsChanged)
  Q_PROPERTY(qreal window_height READ window_height WRITE set_window_height NOTIFY inputsChanged)
  Q_PROPERTY(qreal content_height READ content_height WRITE set_content_height NOTIFY inputsChanged)
  Q_PROPERTY(QString page READ page WRITE set_page NOTIFY inputsChanged)
  // The width never depends on the body's height: a body that wraps its text
  // to the width and grows the height must not see the width change again.
  Q_PROPERTY(qreal panel_width READ panel_width NOTIFY widthChanged)
  Q_PROPERTY(qreal panel_height READ panel_height NOTIFY heightChanged)
  Q_PROPERTY(qreal panel_x READ panel_x NOTIFY widthChanged)
  Q_PROPERTY(qreal panel_y READ panel_y NOTIFY heightChanged)

 public:
  using QObject::QObject;

  QString kind() const { return kind_; }
  void set_kind(const QString& kind);
  qreal window_width() const { return window_width_; }
  void set_window_width(qreal w);
  qreal window_height() const { return window_height_; }
  void set_window_height(qreal h);
  qreal content_height() const { return content_height_; }
  void set_content_height(qreal h);
  QString page() const { return page_; }
  void set_page(const QString& page);

  qreal panel_width() const;
  qreal panel_height() const;
  qreal panel_x() const { return (window_width_ - panel_width()) / 2; }
  qreal panel_y() const { return (window_height_ - panel_height()) / 2; }

 signals:
  void inputsChanged();
  void widthChanged();
  void heightChanged();

 private:
  void changed(bool width, bool height);

  QString kind_ = QStringLiteral("confirm");
  qreal window_width_ = 0;
  qreal window_height_ = 0;
  qreal content_height_ = 0;
  QString page_;
};

// Small rules of the dialog bodies, for the markup.
class DialogRules : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  using QObject::QObject;
  // The Theme colour role of a mod loader's badge, matched in lower case.
  Q_INVOKABLE static QString badge_role(const QString& loader);
  // The part of `box` an image covers when scaled to fill it, centred and
  // cropped: returned relative to the box (it may start left of or above it).
  Q_INVOKABLE static QRectF cover(const QImage& image, qreal width, qreal height);
  // Width of a confirmation button whose label is `own` px wide beside one of
  // `other` px, in a row `row` px wide: each prefers its label + 32, and the
  // 8 px spacer aside, what is left over is shared equally.
  Q_INVOKABLE static qreal button_width(qreal row, qreal own, qreal other);
  Q_INVOKABLE static bool has_pixels(const QImage& image) { return !image.isNull(); }
};

}  // namespace ui::overlays
