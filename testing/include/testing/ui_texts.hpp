#pragma once
// Walking the texts a Qt Quick window shows, for the tests of its languages:
// - which text items a person sees (visible, not transparent, not clipped away);
// - whether a shown text is still in its source form although the selected
//   catalogue translates it (a binding or a C++ text that missed the switch);
// - whether a shown text is cut by its own box or a clipping ancestor, or runs
//   past the box it sits in, where nothing elides it;
// - whether a shown text leaves the window, or lies under something drawn
//   above it (a card, a bar, a heading, another box's text).
//
// Header-only: the users link Qt Quick, the shared test library does not.

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace pelmo_testing::ui_texts {

// One text item on screen.
struct ShownText {
  QQuickItem* item = nullptr;
  QString text;
  QRectF painted;       // the laid-out text, in window coordinates
  QString where;        // the markup file and the names of the item's ancestors
  QRectF visible_area;  // what its clipping ancestors leave of the window
};

// A message of a catalogue, as the compiled catalogue shows it.
struct Message {
  QString context;
  QString source;
  QString comment;  // the disambiguation
  bool numerus = false;
  bool finished = false;
};

struct Finding {
  ShownText shown;
  Message message;
  QString expected;  // what the catalogue shows for it
};

namespace detail {

inline const QRegularExpression& placeholder() {
  static const QRegularExpression re(QStringLiteral("%L?(\\d+|n)"));
  return re;
}

inline int letters(const QString& text) {
  int count = 0;
  for (QChar c : text) count += c.isLetter() ? 1 : 0;
  return count;
}

// The source text as a pattern whose groups take its placeholders, with the
// placeholders' names in order; none when the text has no placeholder or too
// few letters of its own to tell it from other texts.
inline std::optional<std::pair<QRegularExpression, QStringList>> pattern_of(const QString& source) {
  QString pattern = QStringLiteral("^");
  QStringList names;
  QString literal;
  qsizetype at = 0;
  for (auto it = placeholder().globalMatch(source); it.hasNext();) {
    const auto m = it.next();
    literal += source.mid(at, m.capturedStart() - at);
    pattern += QRegularExpression::escape(source.mid(at, m.capturedStart() - at));
    pattern += m.captured(1) == QLatin1String("n") ? QStringLiteral("([\\d.,\\s]+?)")
                                                   : QStringLiteral("(.*?)");
    names << m.captured(1);
    at = m.capturedEnd();
  }
  if (names.isEmpty()) return std::nullopt;
  literal += source.mid(at);
  pattern += QRegularExpression::escape(source.mid(at)) + QStringLiteral("$");
  if (letters(literal) < 2) return std::nullopt;
  QRegularExpression re(pattern, QRegularExpression::DotMatchesEverythingOption);
  return std::make_pair(re, names);
}

// `text` with each placeholder replaced by its value (left alone when unknown).
inline QString fill(const QString& text, const QHash<QString, QString>& values) {
  QString out;
  qsizetype at = 0;
  for (auto it = placeholder().globalMatch(text); it.hasNext();) {
    const auto m = it.next();
    out += text.mid(at, m.capturedStart() - at);
    out += values.value(m.captured(1), m.captured(0));
    at = m.capturedEnd();
  }
  return out + text.mid(at);
}

inline bool inherits_any(const QObject* object, std::initializer_list<const char*> names) {
  for (const char* name : names)
    if (object->inherits(name)) return true;
  return false;
}

inline bool is_text_item(const QQuickItem* item) {
  return inherits_any(item, {"QQuickText", "QQuickTextInput", "QQuickTextEdit"});
}

inline QRectF scene_rect(const QQuickItem* item) {
  return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

}  // namespace detail

// The markup file an item comes from and the names along its ancestors:
// "SettingsView.qml: settingsSlot/navColumn/navEntry2".
inline QString where(const QQuickItem* item) {
  QStringList names;
  for (const QQuickItem* it = item; it != nullptr; it = it->parentItem()) {
    if (!it->objectName().isEmpty()) names.prepend(it->objectName());
  }
  QString file;
  if (const QQmlContext* context = qmlContext(item)) file = context->baseUrl().fileName();
  return file + QStringLiteral(": ") + names.join(QLatin1Char('/'));
}

// The text items of `window` that a person sees, in tree order: visible, not
// fully transparent, with text, and not wholly outside the window or a
// clipping ancestor.
inline std::vector<ShownText> shown_texts(QQuickWindow* window) {
  std::vector<ShownText> out;
  const QRectF window_rect(QPointF(0, 0), window->size());
  std::function<void(QQuickItem*, double, QRectF)> walk = [&](QQuickItem* item, double opacity,
                                                              QRectF visible_area) {
    if (!item->isVisible()) return;
    opacity *= item->opacity();
    if (opacity < 0.02) return;
    if (item->clip()) visible_area = visible_area.intersected(detail::scene_rect(item));
    if (!visible_area.intersects(window_rect)) return;
    if (detail::is_text_item(item)) {
      const QString text = item->property("text").toString();
      const QRectF painted = item->mapRectToScene(item->boundingRect());
      if (!text.trimmed().isEmpty() && painted.intersects(visible_area.intersected(window_rect))) {
        out.push_back({item, text, painted, where(item), visible_area});
      }
    }
    for (QQuickItem* child : item->childItems()) walk(child, opacity, visible_area);
  };
  // The window is no clipping ancestor: a text that leaves it is a finding of its own.
  walk(window->contentItem(), 1.0, QRectF(-1e6, -1e6, 2e6, 2e6));
  return out;
}

// The messages of one catalogue (`ts_file`, the source of `qm_file`) and what
// the compiled catalogue shows for each, to tell a text that did not switch
// language from one that is meant to read as it does.
class Catalogue {
 public:
  static std::unique_ptr<Catalogue> load(const QString& ts_file, const QString& qm_file,
                                         QString* error) {
    auto catalogue = std::unique_ptr<Catalogue>(new Catalogue);
    if (!catalogue->translator_.load(qm_file)) {
      *error = QStringLiteral("cannot load ") + qm_file;
      return nullptr;
    }
    QFile file(ts_file);
    if (!file.open(QIODevice::ReadOnly)) {
      *error = QStringLiteral("cannot read ") + ts_file;
      return nullptr;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
      if (xml.readNext() != QXmlStreamReader::StartElement) continue;
      const auto name = xml.name();
      if (name == QLatin1String("name")) {
        context = xml.readElementText();
      } else if (name == QLatin1String("message")) {
        message = Message{context,
                          {},
                          {},
                          xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes"),
                          false};
      } else if (name == QLatin1String("source")) {
        message.source = xml.readElementText();
      } else if (name == QLatin1String("comment")) {
        message.comment = xml.readElementText();
      } else if (name == QLatin1String("translation")) {
        const auto type = xml.attributes().value(QLatin1String("type"));
        message.finished = type.isEmpty();
        if (type != QLatin1String("vanished") && type != QLatin1String("obsolete"))
          catalogue->add(message);
      }
    }
    if (xml.hasError()) {
      *error = ts_file + QStringLiteral(": ") + xml.errorString();
      return nullptr;
    }
    return catalogue;
  }

  // What the catalogue shows for `message` with the count `n` (-1: none),
  // placeholders left in; empty when it has no translation.
  QString translation(const Message& message, int n = -1) const {
    return translator_.translate(
        message.context.toUtf8().constData(), message.source.toUtf8().constData(),
        message.comment.isEmpty() ? nullptr : message.comment.toUtf8().constData(), n);
  }

  // The message `shown` is the source form of, when every message that could
  // have produced it is translated differently: a text that missed the switch.
  // A value put into a translated text counts too: "Anmeldung fehlgeschlagen:
  // Sign-in failed" holds a text of ours that missed the switch.
  std::optional<Finding> left_in_source_form(const ShownText& shown, int depth = 0) const {
    if (auto finding = whole_left_in_source_form(shown)) return finding;
    if (depth >= 2) return std::nullopt;
    for (const auto& p : translated_patterns_) {
      const auto match = p.pattern.match(shown.text);
      if (!match.hasMatch()) continue;
      for (int i = 1; i <= match.lastCapturedIndex(); ++i) {
        ShownText inner = shown;
        inner.text = match.captured(i);
        if (auto finding = left_in_source_form(inner, depth + 1)) {
          finding->shown.text = shown.text;
          return finding;
        }
      }
    }
    return std::nullopt;
  }

  // The messages whose translation reads `shown` (or whose source does, for
  // a text shown in its source form).
  QList<Message> messages_showing(const QString& shown) const { return shown_by_.values(shown); }

 private:
  std::optional<Finding> whole_left_in_source_form(const ShownText& shown) const {
    // A text that reads as the translation of another message ("W" for
    // "H" in Polish) has followed the switch.
    if (translations_.contains(shown.text)) return std::nullopt;
    std::optional<Finding> finding;
    for (const Message& m : exact_.value(shown.text)) {
      const QString t = translation(m, m.numerus ? 1 : -1);
      if (t.isEmpty() || t == m.source) return std::nullopt;
      if (!finding) finding = Finding{shown, m, t};
    }
    for (const auto& p : patterned_) {
      const auto match = p.pattern.match(shown.text);
      if (!match.hasMatch()) continue;
      QHash<QString, QString> values;
      for (int i = 0; i < p.names.size(); ++i) values.insert(p.names[i], match.captured(i + 1));
      int n = -1;
      if (p.message.numerus) {
        bool ok = false;
        n = QString(values.value(QStringLiteral("n")))
                .remove(QRegularExpression("[.,\\s]"))
                .toInt(&ok);
        if (!ok) continue;
      }
      const QString t = translation(p.message, n);
      if (t.isEmpty()) return std::nullopt;
      const QString expected = detail::fill(t, values);
      if (expected == shown.text) return std::nullopt;
      if (!finding) finding = Finding{shown, p.message, expected};
    }
    return finding;
  }

  struct Patterned {
    Message message;
    QRegularExpression pattern;
    QStringList names;
  };

  void add(const Message& m) {
    if (auto p = detail::pattern_of(m.source)) {
      patterned_.push_back({m, p->first, p->second});
    } else if (!m.source.contains(detail::placeholder())) {
      exact_[m.source].push_back(m);
      shown_by_.insert(m.source, m);
    }
    const QString t = translation(m, m.numerus ? 1 : -1);
    if (!t.isEmpty() && !t.contains(detail::placeholder())) {
      if (t != m.source) {
        shown_by_.insert(t, m);
        translations_.insert(t);
      }
    }
    if (!t.isEmpty() && t != m.source) {
      if (auto p = detail::pattern_of(t)) translated_patterns_.push_back({m, p->first, p->second});
    }
  }

  QTranslator translator_;
  QHash<QString, QList<Message>> exact_;
  std::vector<Patterned> patterned_;
  std::vector<Patterned> translated_patterns_;  // of this catalogue's own texts
  QMultiHash<QString, Message> shown_by_;
  QSet<QString> translations_;
};

// One way a shown text does not fit.
struct LayoutFault {
  ShownText shown;
  QString problem;  // "cut by its own box", "cut by <where>", "runs past <where>"
};

namespace detail {

// How far `inner` reaches out of `outer` (0 when inside), with the slack that
// glyph bearings and rounding need.
inline double overshoot(const QRectF& inner, const QRectF& outer) {
  constexpr double kSlack = 1.5;
  const double out = std::max({outer.left() - inner.left(), inner.right() - outer.right(),
                               outer.top() - inner.top(), inner.bottom() - outer.bottom()});
  return out > kSlack ? out : 0;
}

inline bool elides(const QQuickItem* item) {
  const QVariant elide = item->property("elide");
  return elide.isValid() && elide.toInt() != Qt::ElideNone;
}

// Whether an item draws a box of its own that text is meant to stay inside:
// a rectangle that shows, or an item that clips.
inline bool is_box(const QQuickItem* item) {
  if (item->width() <= 0 || item->height() <= 0) return false;
  if (item->clip()) return true;
  if (!item->inherits("QQuickRectangle")) return false;
  const auto colour = item->property("color").value<QColor>();
  const auto border = item->property("border").value<QObject*>();
  const bool bordered = border != nullptr && border->property("width").toDouble() > 0 &&
                        border->property("color").value<QColor>().alpha() > 0;
  return colour.alpha() > 0 || bordered;
}

// What an item draws, in window coordinates, as the walk sees it.
struct Drawn {
  QQuickItem* item = nullptr;
  QRectF rect;  // its box (a text: its laid-out text) within its clipping ancestors
};

// Whether an item puts something on screen that hides what lies beneath:
// a filled rectangle, a text, a picture or an icon. A soft shadow spreads
// faintly past its card, and the window's corner cut takes only its corners:
// neither hides anything.
inline bool draws_over(const QQuickItem* item) {
  if (!(item->flags() & QQuickItem::ItemHasContents)) return false;
  if (item->width() <= 0 || item->height() <= 0) return false;
  if (item->inherits("QQuickRectangle")) {
    const auto gradient = item->property("gradient");
    return item->property("color").value<QColor>().alpha() > 0 ||
           (gradient.isValid() && gradient.value<QObject*>() != nullptr);
  }
  if (is_text_item(item)) return !item->property("text").toString().trimmed().isEmpty();
  const QByteArray name = item->metaObject()->className();
  return !name.endsWith("SoftShadow") && !name.endsWith("CornerCut");
}

// The items that draw, in the order the scene graph paints them: a parent
// before its children, children by their z (a negative z under the parent),
// siblings of equal z in tree order.
inline std::vector<Drawn> paint_order(QQuickWindow* window) {
  std::vector<Drawn> out;
  std::function<void(QQuickItem*, double, QRectF)> walk = [&](QQuickItem* item, double opacity,
                                                              QRectF area) {
    if (!item->isVisible()) return;
    opacity *= item->opacity();
    if (opacity < 0.02) return;
    if (item->clip()) area = area.intersected(scene_rect(item));
    if (area.isEmpty()) return;
    QList<QQuickItem*> children = item->childItems();
    std::stable_sort(children.begin(), children.end(),
                     [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
    auto child = children.begin();
    for (; child != children.end() && (*child)->z() < 0; ++child) walk(*child, opacity, area);
    if (draws_over(item)) {
      const QRectF own =
          is_text_item(item) ? item->mapRectToScene(item->boundingRect()) : scene_rect(item);
      const QRectF rect = own.intersected(area);
      if (!rect.isEmpty()) out.push_back({item, rect});
    }
    for (; child != children.end(); ++child) walk(*child, opacity, area);
  };
  walk(window->contentItem(), 1.0, QRectF(QPointF(0, 0), window->size()));
  return out;
}

inline bool is_inside(const QQuickItem* item, const QQuickItem* ancestor) {
  for (; item != nullptr; item = item->parentItem())
    if (item == ancestor) return true;
  return false;
}

// The nearest ancestor that draws a box or clips (the content item when none).
inline const QQuickItem* box_of(const QQuickItem* item, const QQuickWindow* window) {
  const QQuickItem* box = item->parentItem();
  while (box != nullptr && box != window->contentItem() && !is_box(box)) box = box->parentItem();
  return box;
}

// Whether `drawn` is a layer over the whole window (a dialog's backdrop, an
// overlay's panel): what lies beneath it is set aside, not meant to be read.
inline bool is_layer(const Drawn& drawn, const QQuickWindow* window) {
  return drawn.rect.width() >= 0.9 * window->width() &&
         drawn.rect.height() >= 0.8 * window->height();
}

// The item whose picture `item` draws when it is the layer of that item (a
// cached picture drawn in the item's stead); none otherwise.
inline const QQuickItem* pictured_by(const QQuickItem* item) {
  if (qmlContext(item) != nullptr) return nullptr;
  QObject* source = nullptr;
  if (item->inherits("QQuickShaderEffectSource")) {
    source = const_cast<QQuickItem*>(item);
  } else if (item->inherits("QQuickShaderEffect")) {
    source = item->property("source").value<QObject*>();
  }
  if (source == nullptr) return nullptr;
  return source->property("sourceItem").value<QQuickItem*>();
}

// Whether `item` is part of the window's tooltip or its shared popup, which
// open over the page on purpose.
inline bool is_popup(const QQuickItem* item) {
  for (; item != nullptr; item = item->parentItem()) {
    const QString name = item->objectName();
    if (name == QLatin1String("tooltip") || name == QLatin1String("popupHost")) return true;
  }
  return false;
}

// Whether the clipping ancestor `clip` scrolls what holds `item`: something
// between them is taller than the clip (the content it moves through).
inline bool scrolls(const QQuickItem* clip, const QQuickItem* item) {
  for (const QQuickItem* at = item->parentItem(); at != nullptr && at != clip;
       at = at->parentItem()) {
    if (at->height() > clip->height() + 1) return true;
  }
  return false;
}

}  // namespace detail

// The shown texts that do not fit, unless they elide (fields, which scroll
// their text, are left out of the first three). A text must stay inside
// its own box when it clips, inside every clipping ancestor that holds its box
// (a scrolled-away box is no fault), inside the nearest ancestor that
// draws a box (a card, a button, a field), and inside the window; and
// nothing drawn above it may hide any of it (a card, a bar, a picture, the
// text of another box; texts of one box running into each other are
// overlapping_texts' finding), unless it lies under a layer over the whole
// window or under the tooltip or the shared popup.
inline std::vector<LayoutFault> layout_faults(QQuickWindow* window) {
  std::vector<LayoutFault> out;
  const std::vector<ShownText> shown_now = shown_texts(window);
  for (const ShownText& shown : shown_now) {
    QQuickItem* item = shown.item;
    // A field scrolls what is typed into it. A text that elides is cut at its
    // own width on purpose, but that width must fit where it is shown too.
    if (item->inherits("QQuickTextInput")) continue;
    const QRectF box = detail::scene_rect(item);
    if (item->clip() && detail::overshoot(shown.painted, box) > 0) {
      out.push_back({shown, QStringLiteral("cut by its own box")});
      continue;
    }
    bool held = false;  // by the nearest drawn box; clipping ancestors still count
    for (QQuickItem* up = item->parentItem(); up != nullptr; up = up->parentItem()) {
      if (up == window->contentItem()) break;
      if (!detail::is_box(up) || (held && !up->clip())) continue;
      const QRectF outer = detail::scene_rect(up);
      // A box reaching above or below a clipping ancestor that scrolls is
      // scrolled partly out of view; one that does not scroll cuts it.
      if (up->clip() && (box.top() < outer.top() - 1 || box.bottom() > outer.bottom() + 1) &&
          detail::scrolls(up, item))
        break;
      if (detail::overshoot(shown.painted, outer) > 0) {
        out.push_back(
            {shown,
             (up->clip() ? QStringLiteral("cut by ") : QStringLiteral("runs past ")) + where(up)});
        break;
      }
      if (!up->clip()) held = true;
    }
  }
  const QRectF window_rect(QPointF(0, 0), window->size());
  for (const ShownText& shown : shown_now) {
    const QRectF seen = shown.painted.intersected(shown.visible_area);
    if (detail::overshoot(seen, window_rect) > 0)
      out.push_back({shown, QStringLiteral("leaves the window")});
  }
  // Under what is drawn after it.
  constexpr double kSlack = 2.0;
  const std::vector<detail::Drawn> drawn = detail::paint_order(window);
  QHash<const QQuickItem*, size_t> order;
  for (size_t i = 0; i < drawn.size(); ++i) order.insert(drawn[i].item, i);
  for (const ShownText& shown : shown_now) {
    const auto at = order.constFind(shown.item);
    if (at == order.constEnd()) continue;
    const QRectF seen = drawn[*at].rect;
    const QQuickItem* own_box = detail::box_of(shown.item, window);
    const bool in_popup = detail::is_popup(shown.item);
    const detail::Drawn* cover = nullptr;
    for (size_t i = *at + 1; i < drawn.size(); ++i) {
      const detail::Drawn& above = drawn[i];
      const QRectF both = seen.intersected(above.rect);
      if (both.width() <= kSlack || both.height() <= kSlack) continue;
      if (detail::is_layer(above, window)) {
        cover = nullptr;  // set aside beneath a layer
        break;
      }
      if (detail::is_inside(above.item, shown.item)) continue;
      // A layer draws the picture of the text's own card, the text in it.
      if (const QQuickItem* pictured = detail::pictured_by(above.item);
          pictured != nullptr && detail::is_inside(shown.item, pictured))
        continue;
      if (!in_popup && detail::is_popup(above.item)) continue;
      if (detail::is_text_item(above.item) && detail::box_of(above.item, window) == own_box)
        continue;
      if (cover == nullptr) cover = &above;
    }
    if (cover != nullptr) out.push_back({shown, QStringLiteral("under ") + where(cover->item)});
  }
  return out;
}

// The shown texts that overlap another shown text of the same box (the
// nearest ancestor that draws a box or clips, or the window): a label running
// into the value beside it. Texts of different boxes are left to
// layout_faults, which finds a text leaving its box; a dialog's texts over the
// view behind it are no fault.
inline std::vector<std::pair<ShownText, ShownText>> overlapping_texts(QQuickWindow* window) {
  constexpr double kSlack = 2.0;
  const std::vector<ShownText> shown = shown_texts(window);
  std::vector<const QQuickItem*> boxes;
  for (const ShownText& s : shown) boxes.push_back(detail::box_of(s.item, window));
  std::vector<std::pair<ShownText, ShownText>> out;
  for (size_t i = 0; i < shown.size(); ++i) {
    for (size_t j = i + 1; j < shown.size(); ++j) {
      if (boxes[i] != boxes[j]) continue;
      const QRectF both = shown[i].painted.intersected(shown[j].painted);
      if (both.width() > kSlack && both.height() > kSlack) out.emplace_back(shown[i], shown[j]);
    }
  }
  return out;
}

}  // namespace pelmo_testing::ui_texts
