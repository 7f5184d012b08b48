/*
 * Reads SVG files into small element trees and indexes the top-level groups by their full id, such
 * as "body.blob". LoadFolder hands the text of each readable file to LoadText, which reports what
 * isn't a part and goes on with the next element. Loads add up in one map, and the first drawing
 * of an id wins, so file order decides between duplicates.
 */
#include "PartLibrary.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>
#include <algorithm>

namespace artgen {

namespace {

const char* const kKinds[] = {"body", "pat", "face", "acc", "top"};

// Expects the reader on a start element and leaves it on the matching end element, so the caller's
// next readNextStartElement finds the sibling. Text between elements is dropped. Attributes keep
// their prefix, as in "xlink:href", while the element name loses its own.
SvgNode ReadElement(QXmlStreamReader& xml) {
  SvgNode node;
  node.name = xml.name().toString().toStdString();
  node.line = static_cast<int>(xml.lineNumber());
  for (const auto& attribute : xml.attributes())
    node.attributes.emplace_back(attribute.qualifiedName().toString().toStdString(),
                                 attribute.value().toString().toStdString());
  while (xml.readNextStartElement())
    node.children.push_back(ReadElement(xml));
  return node;
}

}  // namespace

const std::string* SvgNode::Attribute(const std::string& key) const {
  for (const auto& [name, value] : attributes)
    if (name == key) return &value;
  return nullptr;
}

void PartLibrary::LoadFolder(const std::string& folder, std::vector<std::string>& errors) {
  QDir dir(QString::fromStdString(folder));
  auto files = dir.entryList({"*.svg"}, QDir::Files, QDir::Name);
  if (files.isEmpty()) errors.push_back(folder + ": no part files (*.svg)");
  for (const auto& name : files) {
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::ReadOnly)) {
      errors.push_back(dir.filePath(name).toStdString() + ": cannot read: " + file.errorString().toStdString());
      continue;
    }
    LoadText(file.readAll().toStdString(), ("parts/" + name).toStdString(), errors);
  }
}

void PartLibrary::LoadText(const std::string& text, const std::string& fileName, std::vector<std::string>& errors) {
  QXmlStreamReader xml(QByteArray::fromStdString(text));
  if (!xml.readNextStartElement() || xml.name() != QLatin1String("svg")) {
    errors.push_back(fileName + ":" + std::to_string(xml.lineNumber()) + ": a part file is an <svg> document");
    return;
  }
  while (xml.readNextStartElement()) {
    SvgNode node = ReadElement(xml);
    const std::string* id = node.Attribute("id");
    if (node.name != "g" || !id) {
      if (node.name != "defs" && node.name != "title" && node.name != "desc")
        errors.push_back(fileName + ":" + std::to_string(node.line) + ": top-level <" + node.name +
                         "> is not a part; parts are <g id=\"kind.name\">");
      continue;
    }
    // The first dot ends the kind: "acc.hat.big" is kind "acc", name "hat.big". An id without a
    // dot gets an empty kind, which is refused below.
    auto dot = id->find('.');
    std::string kind = dot == std::string::npos ? "" : id->substr(0, dot);
    if (std::find(std::begin(kKinds), std::end(kKinds), kind) == std::end(kKinds)) {
      errors.push_back(fileName + ":" + std::to_string(node.line) + ": part '" + *id +
                       "' has no known kind (body., pat., face., acc., top.)");
      continue;
    }
    Part part{*id, kind, node, fileName};
    // On a duplicate, `it` points to the part already stored, which is how the message can say
    // where the other drawing is.
    if (auto [it, fresh] = parts.emplace(*id, part); !fresh)
      errors.push_back(fileName + ":" + std::to_string(node.line) + ": part '" + *id + "' is also drawn in " +
                       it->second.file + ":" + std::to_string(it->second.group.line));
  }
  // Malformed XML just ends the loops above, so it has to be asked for here. Parts read before the
  // error stay in the library.
  if (xml.hasError())
    errors.push_back(fileName + ":" + std::to_string(xml.lineNumber()) + ": " + xml.errorString().toStdString());
}

// The pointer survives later loads, because a std::map doesn't move its entries when others are
// added.
const PartLibrary::Part* PartLibrary::Find(const std::string& kind, const std::string& name) const {
  auto it = parts.find(kind + "." + name);
  return it == parts.end() ? nullptr : &it->second;
}

std::vector<std::string> PartLibrary::Names(const std::string& kind) const {
  std::vector<std::string> names;
  for (const auto& [id, part] : parts)
    if (part.kind == kind) names.push_back(id.substr(kind.size() + 1));
  return names;
}

}  // namespace artgen
