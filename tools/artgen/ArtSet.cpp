/*
 * The creature table and its parts are composed into SVG documents, kept in memory by relative
 * path together with a JSON manifest, and then written to the art folder. The Build that takes a
 * folder reads and checks the sources and hands them to the other Build, which fills `files` and
 * gathers problems in `errors`. One error empties `files`. Write takes `files` as the complete
 * list and deletes other pictures, so check `errors` before calling it: an empty set would clear
 * both picture folders of their SVG files.
 */
#include "ArtSet.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <cstdio>

namespace artgen {

// The order must match the `parts` array in Build, which is paired with it by index. The names end
// up in file names and as manifest keys.
const char* const kLayerNames[6] = {"back", "body", "pattern", "face_a", "face_b", "front"};

namespace {

// The format must take exactly one int. The longest name in use, a costume's, stays well under the
// 40 bytes even with an 11-character number.
std::string Format(const char* format, int value) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, format, value);
  return buffer;
}

// Manifest paths carry no ".svg", unlike the keys of `files`.
QString Sprite(const std::string& folder, const std::string& name) {
  return QString::fromStdString("Sprites/" + folder + "/" + name);
}

}  // namespace

// Level 12 gives "kelm_00_011". Levels below 1 are legends and share their name with the template.
std::string SpriteName(int level) {
  return level > 0 ? Format("kelm_00_%03d", level - 1) : TemplateName(level);
}
// "kelm_{0:D2}" of level - 1: at least two digits, the sign in front (-02 for legend -1).
std::string TemplateName(int level) {
  // The minus sign is written out because %02d counts a sign as part of the width and would print
  // -2 as "-2". For level -1, 1 - level is 2, which gives "kelm_-02".
  return level > 0 ? Format("kelm_%02d", level - 1) : Format("kelm_-%02d", 1 - level);
}
std::string MutantName(int id) {
  return Format("kelm_mutant_%02d", id);
}
std::string CostumeName(int id) {
  return Format("kelm_costume_%03d", id);
}

ArtSet ArtSet::Build(const std::string& sourceFolder) {
  ArtSet set;
  QFile tableFile(QString::fromStdString(sourceFolder + "/creatures.txt"));
  if (!tableFile.open(QIODevice::ReadOnly)) {
    set.errors.push_back(tableFile.fileName().toStdString() +
                         ": cannot read: " + tableFile.errorString().toStdString());
    return set;
  }
  auto table = CreatureTable::Parse(tableFile.readAll().toStdString(), "creatures.txt", set.errors);
  PartLibrary parts;
  parts.LoadFolder(sourceFolder + "/parts", set.errors);
  // Checked only after both sources are read, so that one run reports the problems of the table
  // and of the parts together.
  if (!set.errors.empty()) return set;
  return Build(table, parts);
}

ArtSet ArtSet::Build(const CreatureTable& table, const PartLibrary& parts) {
  ArtSet set;
  set.table = table;
  Composer composer(table, parts);
  QJsonObject manifest;
  manifest["canvas"] = Composer::kCanvas;
  manifest["ground"] = QJsonArray{Composer::kGroundX, Composer::kGroundY};

  auto creatures = [&](const std::vector<CreatureTable::Creature>& rows) {
    QJsonArray list;
    for (const auto& row : rows) {
      auto layers = composer.Compose(row, set.errors);
      // A creature that fails is skipped and the loop goes on, so the errors of later rows are
      // collected too.
      if (!layers) continue;
      std::string name = SpriteName(row.level);
      const std::string* parts[6] = {&layers->back,  &layers->body,  &layers->pattern,
                                     &layers->faceA, &layers->faceB, &layers->front};
      QJsonObject entry{{"level", row.level},
                        {"family", QString::fromStdString(row.family)},
                        {"template", QString::fromStdString(TemplateName(row.level))},
                        {"sprite", Sprite("kelm", name)},
                        {"size", row.size}};
      QJsonObject layerSprites;
      for (int i = 0; i < 6; ++i) {
        std::string part = name + "_" + kLayerNames[i];
        set.files["kelm_parts/" + part + ".svg"] = Composer::Document({parts[i]});
        layerSprites[kLayerNames[i]] = Sprite("kelm_parts", part);
      }
      entry["layers"] = layerSprites;
      // The whole picture stacks the layers from back to front and shows faceA; faceB is available
      // only as a layer file.
      set.files["kelm/" + name + ".svg"] =
          Composer::Document({&layers->back, &layers->body, &layers->pattern, &layers->faceA, &layers->front});
      // The key is left out for levels without a costume.
      if (const auto* costume = table.CostumeOfLevel(row.level)) entry["costume"] = costume->id;
      list.append(entry);
    }
    return list;
  };
  manifest["levels"] = creatures(table.levels);
  manifest["legends"] = creatures(table.legends);

  QJsonArray mutants;
  for (const auto& mutant : table.mutants) {
    auto body = composer.ComposeMutant(mutant, set.errors);
    if (!body) continue;
    set.files["kelm_parts/" + MutantName(mutant.id) + ".svg"] = Composer::Document({&*body});
    mutants.append(QJsonObject{{"id", mutant.id}, {"sprite", Sprite("kelm_parts", MutantName(mutant.id))}});
  }
  manifest["mutants"] = mutants;

  QJsonArray costumes;
  for (const auto& costume : table.costumes) {
    auto topping = composer.ComposeTopping(costume, set.errors);
    if (!topping) continue;
    // Levels are looked up by position, so the table must list them from 1 upwards without gaps,
    // and costume.level must lie between 1 and their number.
    auto layers = composer.Compose(table.levels[costume.level - 1], set.errors);
    if (!layers) continue;
    std::string name = CostumeName(costume.id);
    set.files["kelm_parts/" + name + "_topping.svg"] = Composer::Document({&*topping});
    // The topping comes last and so lies over all the other layers.
    set.files["kelm/" + name + ".svg"] =
        Composer::Document({&layers->back, &layers->body, &layers->pattern, &layers->faceA, &layers->front, &*topping});
    costumes.append(QJsonObject{{"id", costume.id},
                                {"level", costume.level},
                                {"sprite", Sprite("kelm", name)},
                                {"topping", Sprite("kelm_parts", name + "_topping")}});
  }
  manifest["costumes"] = costumes;
  set.files["creatures.json"] = QJsonDocument(manifest).toJson(QJsonDocument::Indented).toStdString();
  // All or nothing: a partial set would make Write delete the pictures of the creatures that
  // failed.
  if (!set.errors.empty()) set.files.clear();
  return set;
}

bool ArtSet::Write(const std::string& outFolder, std::string& failure) const {
  QDir root(QString::fromStdString(outFolder));
  for (const char* folder : {"kelm", "kelm_parts"}) {
    if (!root.mkpath(folder)) {
      failure = outFolder + "/" + folder + ": cannot create the folder";
      return false;
    }
    QDir dir(root.filePath(folder));
    // Only SVG files in these two folders are candidates for removal. The name is rebuilt as
    // "folder/name.svg" to match the keys of `files`.
    for (const auto& name : dir.entryList({"*.svg"}, QDir::Files))
      if (!files.count(std::string(folder) + "/" + name.toStdString())) dir.remove(name);
  }
  for (const auto& [path, content] : files) {
    QString fileName = root.filePath(QString::fromStdString(path));
    QFile existing(fileName);
    // A file that already has the right content is left alone and keeps its modification time.
    if (existing.open(QIODevice::ReadOnly) && existing.readAll().toStdString() == content) continue;
    // Closed first because some platforms refuse to replace a file that is still open.
    existing.close();
    // QSaveFile writes to a temporary file and puts it in place on commit, so a failure leaves the
    // old picture intact. Files written earlier in the loop stay.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(content.data(), content.size()) != qint64(content.size()) ||
        !file.commit()) {
      failure = fileName.toStdString() + ": cannot write: " + file.errorString().toStdString();
      return false;
    }
  }
  return true;
}

}  // namespace artgen
