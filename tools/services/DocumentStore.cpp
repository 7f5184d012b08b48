#include "DocumentStore.h"

namespace services {

namespace {

using Json = nlohmann::ordered_json;

DocumentStore::Answer Error(int status, const char* kind, const std::string& message) {
  Json body = {{"error", {{"code", status}, {"message", message}, {"status", kind}}}};
  return {status, body.dump(2)};
}

// "2030-05-01T09:00:00.250Z" -> "2030-05-01T09:00:00Z"; any other text stays.
void WholeSeconds(std::string& stamp) {
  if (stamp.size() < 22 || stamp[19] != '.' || stamp.back() != 'Z') return;
  for (size_t i = 20; i + 1 < stamp.size(); ++i)
    if (stamp[i] < '0' || stamp[i] > '9') return;
  stamp = stamp.substr(0, 19) + "Z";
}

}  // namespace

void DocumentStore::Normalise(Json& value) {
  if (value.is_array()) {
    for (Json& element : value)
      Normalise(element);
    return;
  }
  if (!value.is_object()) return;
  for (auto it = value.begin(); it != value.end(); ++it) {
    if (it.key() == "integerValue" && it->is_number_integer()) {
      *it = it->is_number_unsigned() ? std::to_string(it->get<uint64_t>()) : std::to_string(it->get<int64_t>());
    } else if (it.key() == "timestampValue" && it->is_string()) {
      std::string stamp = it->get<std::string>();
      WholeSeconds(stamp);
      *it = stamp;
    } else {
      Normalise(*it);
    }
  }
}

bool DocumentStore::Split(const std::string& rest, std::string& collection, std::string& id) const {
  const size_t slash = rest.find('/');
  if (slash == std::string::npos) return false;
  collection = rest.substr(0, slash);
  id = rest.substr(slash + 1);
  return DataFolder::IsSafeName(collection) && DataFolder::IsSafeName(id);
}

DocumentStore::Answer DocumentStore::Get(const std::string& rest) {
  std::string collection, id;
  if (!Split(rest, collection, id))
    return Error(400, "INVALID_ARGUMENT", "A document is named by a collection and an id of letters, digits, - and _.");
  if (folder_.Empty()) return Error(404, "NOT_FOUND", "Document " + rest + " not found.");
  std::lock_guard lock(mutex_);
  const std::optional<std::string> bytes = DataFolder::Read(folder_.DocumentFile(collection, id));
  if (!bytes) return Error(404, "NOT_FOUND", "Document " + rest + " not found.");
  Json stored = Json::parse(*bytes, nullptr, false);
  if (!stored.is_object() || !stored.contains("fields") || !stored["fields"].is_object())
    return Error(500, "INTERNAL", "The stored document " + rest + " is not {\"fields\": {...}}.");
  Json fields = stored["fields"];
  Normalise(fields);
  return {200, Json{{"fields", fields}}.dump(2)};
}

DocumentStore::Answer DocumentStore::Patch(const std::string& rest, const std::string& body) {
  std::string collection, id;
  if (!Split(rest, collection, id))
    return Error(400, "INVALID_ARGUMENT", "A document is named by a collection and an id of letters, digits, - and _.");
  Json sent = Json::parse(body, nullptr, false);
  if (!sent.is_object()) return Error(400, "INVALID_ARGUMENT", "Invalid JSON payload received.");
  Json fields = Json::object();
  if (const auto it = sent.find("fields"); it != sent.end()) {
    if (!it->is_object()) return Error(400, "INVALID_ARGUMENT", "\"fields\" must be an object.");
    fields = *it;
  }
  Normalise(fields);
  const Json document = {{"fields", fields}};
  const std::string text = document.dump(2);
  if (folder_.Empty()) return Error(503, "UNAVAILABLE", "No data folder to keep documents in.");
  std::lock_guard lock(mutex_);
  if (!DataFolder::WriteAtomically(folder_.DocumentFile(collection, id), text + "\n"))
    return Error(500, "INTERNAL", "The document " + rest + " cannot be written.");
  return {200, text};
}

}  // namespace services
