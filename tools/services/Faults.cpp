#include "Faults.h"

namespace services {

namespace {

std::optional<int> WholeNumberAfter(const std::string& text, const std::string& prefix) {
  if (text.rfind(prefix, 0) != 0 || text.size() == prefix.size() || text.size() > prefix.size() + 9)
    return std::nullopt;
  int value = 0;
  for (size_t i = prefix.size(); i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

}  // namespace

std::optional<Fault> Fault::Parse(const std::string& text) {
  static const std::map<std::string, Kind> kPlain = {
      {"ok", Kind::Ok},           {"stall", Kind::Stall},           {"cut", Kind::Cut},      {"huge", Kind::Huge},
      {"notjson", Kind::NotJson}, {"wrongtypes", Kind::WrongTypes}, {"refuse", Kind::Refuse}};
  if (auto it = kPlain.find(text); it != kPlain.end()) return Fault{it->second, 0, 0};
  if (auto status = WholeNumberAfter(text, "status:"); status && *status >= 100 && *status <= 599)
    return Fault{Kind::Status, *status, 0};
  if (auto delay = WholeNumberAfter(text, "slow:")) return Fault{Kind::Slow, 0, *delay};
  return std::nullopt;
}

std::string Fault::Text() const {
  switch (kind) {
    case Kind::Ok:
      return "ok";
    case Kind::Status:
      return "status:" + std::to_string(status);
    case Kind::Stall:
      return "stall";
    case Kind::Slow:
      return "slow:" + std::to_string(delayMsec);
    case Kind::Cut:
      return "cut";
    case Kind::Huge:
      return "huge";
    case Kind::NotJson:
      return "notjson";
    case Kind::WrongTypes:
      return "wrongtypes";
    case Kind::Refuse:
      return "refuse";
  }
  return "ok";
}

bool FaultTable::IsRouteName(const std::string& route) {
  for (const char* family : {"db", "game", "files"}) {
    const std::string f = family;
    if (route == f) return true;
    if (route.size() > f.size() + 1 && route.rfind(f + ":", 0) == 0) return true;
  }
  return false;
}

void FaultTable::Set(std::string route, const Fault& fault) {
  // "game:/ping" names the route as "game:ping" does.
  if (const size_t colon = route.find(':'); colon != std::string::npos)
    while (route.size() > colon + 1 && route[colon + 1] == '/')
      route.erase(colon + 1, 1);
  {
    std::lock_guard lock(mutex_);
    if (fault.kind == Fault::Kind::Ok)
      faults_.erase(route);
    else
      faults_[route] = fault;
    ++generation_;
  }
  changed_.notify_all();
}

Fault FaultTable::Find(const std::string& family, const std::string& name) const {
  std::lock_guard lock(mutex_);
  if (auto it = faults_.find(family + ":" + name); it != faults_.end()) return it->second;
  if (auto it = faults_.find(family); it != faults_.end()) return it->second;
  return {};
}

std::map<std::string, std::string> FaultTable::Listed() const {
  std::lock_guard lock(mutex_);
  std::map<std::string, std::string> listed;
  for (const auto& [route, fault] : faults_)
    listed[route] = fault.Text();
  return listed;
}

bool FaultTable::WaitForChange(std::chrono::milliseconds wait) {
  std::unique_lock lock(mutex_);
  const unsigned seen = generation_;
  changed_.wait_for(lock, wait, [&] { return stopping_ || generation_ != seen; });
  return stopping_;
}

bool FaultTable::Sleep(std::chrono::milliseconds wait) {
  std::unique_lock lock(mutex_);
  changed_.wait_for(lock, wait, [&] { return stopping_; });
  return stopping_;
}

void FaultTable::Stop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
}

bool FaultTable::Stopping() const {
  std::lock_guard lock(mutex_);
  return stopping_;
}

}  // namespace services
