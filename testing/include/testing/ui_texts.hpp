#pragma once
// Walking the texts a Qt Quick window shows, for the tests of its languages:
// - which text items a person sees (visible, not transparent, not clipped away);
// - whether a shown text is still in its source form although the selected
//   catalogue translates it (a binding or a C++ text that missed the switch);
// - whether a shown text is cut by its own box or a clipping ancestor, or runs
//   past the box it sits in, where nothing elides it.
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

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace pelmo_testing::ui_texts {

// One text item on screen.
struct ShownText {
  QQuickItem* item = nullptr;
  QString text;
  QRectF painted;  // the laid-out text, in window coordinates
  QString where;   // the markup file and the names of the item's ancestors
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
    if (visible_area.isEmpty()) return;
    if (detail::is_text_item(item)) {
      const QString text = item->property("text").toString();
      const QRectF painted = item->mapRectToScene(item->boundingRect());
      if (!text.trimmed().isEmpty() && painted.intersects(visible_area)) {
        out.push_back({item, text, painted, where(item)});
      }
    }
    for (QQuickItem* child : item->childItems()) walk(child, opacity, visible_area);
  };
  walk(window->contentItem(), 1.0, window_rect);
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

}  // namespace detail

// The shown texts that do not fit, unless they elide (fields, which scroll
// their text, are left out). A text must stay inside
// its own box when it clips, inside every clipping ancestor that holds its box
// (a scrolled-away box is no fault), and inside the nearest ancestor that
// draws a box (a card, a button, a field).
inline std::vector<LayoutFault> layout_faults(QQuickWindow* window) {
  std::vector<LayoutFault> out;
  for (const ShownText& shown : shown_texts(window)) {
    QQuickItem* item = shown.item;
    // A field scrolls what is typed into it; a text that elides is meant to be cut.
    if (item->inherits("QQuickTextInput") || detail::elides(item)) continue;
    const QRectF box = detail::scene_rect(item);
    if (item->clip() && detail::overshoot(shown.painted, box) > 0) {
      out.push_back({shown, QStringLiteral("cut by its own box")});
      continue;
    }
    for (QQuickItem* up = item->parentItem(); up != nullptr; up = up->parentItem()) {
      if (up == window->contentItem()) break;
      if (!detail::is_box(up)) continue;
      const QRectF outer = detail::scene_rect(up);
      // A box reaching above or below a clipping ancestor is scrolled partly out of view.
      if (up->clip() && (box.top() < outer.top() - 1 || box.bottom() > outer.bottom() + 1)) break;
      if (detail::overshoot(shown.painted, outer) > 0) {
        out.push_back(
            {shown,
             (up->clip() ? QStringLiteral("cut by ") : QStringLiteral("runs past ")) + where(up)});
        break;
      }
      if (!up->clip()) break;  // the nearest drawn box holds it
    }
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
  for (const ShownText& s : shown) {
    const QQuickItem* box = s.item->parentItem();
    while (box != nullptr && box != window->contentItem() && !detail::is_box(box))
      box = box->parentItem();
    boxes.push_back(box);
  }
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
