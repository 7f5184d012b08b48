#pragma once

#include <mutex>
#include <string>

#include <nlohmann/json.hpp>

#include "DataFolder.h"

namespace services {

// The document database: one file a document, documents/<collection>/<id>.json holding
// {"fields": {...}} with the fields in the order they were written. A write replaces the document; a
// read answers its fields as the hosted database does: every "integerValue" as a decimal text (whatever
// the writer sent) and timestamps in whole seconds. Values are otherwise kept as they came, "ERROR" in
// place of bytes or a time included.
class DocumentStore {
 public:
  struct Answer {
    int status = 200;
    std::string body;
  };

  explicit DocumentStore(DataFolder folder) : folder_(std::move(folder)) {}

  // `rest` is the address below ".../documents/": "<collection>/<id>".
  Answer Get(const std::string& rest);
  Answer Patch(const std::string& rest, const std::string& body);

  // Turns integers written as numbers into decimal texts and drops the fraction of timestamps, at any depth.
  static void Normalise(nlohmann::ordered_json& value);

 private:
  bool Split(const std::string& rest, std::string& collection, std::string& id) const;

  DataFolder folder_;
  std::mutex mutex_;
};

}  // namespace services
