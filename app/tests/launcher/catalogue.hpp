#pragma once
// What a language shows for the journeys' English texts, read from its
// translation catalogue.

#include <QFile>
#include <QIODevice>
#include <QString>
#include <QXmlStreamReader>

#include <map>
#include <string>

#include "pelmo_build_paths.h"

namespace launcher_catalogue {

// The texts a language shows for the journey's English ones, from its catalogue
// (context, source) or, without a context, the first context that has it.
class Catalogue {
 public:
  explicit Catalogue(const std::string& locale) {
    QFile file(QStringLiteral(PELMO_SOURCE_DIR "/ui-markup/translations/%1.ts")
                   .arg(QString::fromStdString(locale)));
    if (!file.open(QIODevice::ReadOnly)) return;
    QXmlStreamReader xml(&file);
    std::string context, source;
    while (!xml.atEnd()) {
      if (!xml.readNextStartElement()) continue;
      if (xml.name() == u"name") context = xml.readElementText().toStdString();
      if (xml.name() == u"source") source = xml.readElementText().toStdString();
      if (xml.name() == u"translation") {
        const bool done = !xml.attributes().hasAttribute(QStringLiteral("type"));
        // Plural forms nest; the journey's texts are no plurals.
        const std::string text =
            xml.readElementText(QXmlStreamReader::IncludeChildElements).toStdString();
        if (done && !text.empty()) {
          texts_.emplace(context + "\x1f" + source, text);
          texts_.emplace(source, text);
        }
      }
    }
  }
  std::string operator()(const std::string& source, const std::string& context = {}) const {
    auto it = texts_.find(context.empty() ? source : context + "\x1f" + source);
    return it == texts_.end() ? source : it->second;
  }

 private:
  std::map<std::string, std::string> texts_;
};

}  // namespace launcher_catalogue
