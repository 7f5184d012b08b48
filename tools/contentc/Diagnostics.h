#pragma once

#include <string>
#include <vector>

namespace contentc {

// One finding of the compiler: where (file, and row or line) and why.
struct Diagnostic {
  std::string place;   // "content/tables/shop.json: table 'ShopProductData_Free', row 1" or "src/x.cpp:12"
  std::string reason;  // "the field 'cooltime' is missing"

  std::string Text() const { return place.empty() ? reason : place + ": " + reason; }
};

// The errors and warnings of one compilation, collected so that a build reports every fault at once.
class Diagnostics {
 public:
  void Error(std::string place, std::string reason) { errors_.push_back({std::move(place), std::move(reason)}); }
  void Warning(std::string place, std::string reason) { warnings_.push_back({std::move(place), std::move(reason)}); }
  // An error, or only a warning while the check waits for content that another branch is writing.
  void Report(bool pending, std::string place, std::string reason) {
    pending ? Warning(std::move(place), std::move(reason)) : Error(std::move(place), std::move(reason));
  }

  bool HasErrors() const { return !errors_.empty(); }
  const std::vector<Diagnostic>& Errors() const { return errors_; }
  const std::vector<Diagnostic>& Warnings() const { return warnings_; }

 private:
  std::vector<Diagnostic> errors_;
  std::vector<Diagnostic> warnings_;
};

}  // namespace contentc
