/*
 * Holds the parts of the codec that do not depend on a C++ type: resolving stored class names,
 * building class headers, checking members no field claims and wording errors. TypeOf() decides
 * which stored classes are accepted, and the stream filter, ExpectClass() and ValidateAny() rely
 * on its answer. Errors start as a bare message and gain their place as they pass outward through
 * Rethrow().
 */
#include "save/codec/Shapes.h"

#include "save/legacy/KelmoSaveDataSerializationBinder.h"

namespace save::codec {

namespace {

// Game types live in the game library under any version; system types in the system library.
std::optional<bool> LibraryKind(std::string_view library) {
  if (library.empty()) return false;
  std::string_view simple = library.substr(0, library.find(','));
  while (!simple.empty() && simple.back() == ' ')
    simple.remove_suffix(1);
  if (simple == "Kelmo") return true;
  return std::nullopt;
}

}  // namespace

std::optional<TypeId> ReadContext::TypeOf(std::string_view library, std::string_view name) {
  // A name that is already current wins here, before any old-name binding is tried.
  if (auto kind = LibraryKind(library)) {
    TypeId direct{*kind, std::string(name)};
    if (types.Find(direct)) return direct;
  }
  auto key = std::pair{std::string(library), std::string(name)};
  // Refusals are cached as well as matches, so an empty result found here is a final answer, not a
  // reason to look again.
  if (auto it = bound_.find(key); it != bound_.end()) return it->second;
  std::optional<TypeId> result;
  legacy::BoundType bound = legacy::BindToType(library, name);
  if (auto kind = LibraryKind(bound.library)) {
    TypeId id{*kind, std::move(bound.typeName)};
    // A binding counts only if it leads to a registered type; otherwise the class is refused.
    if (types.Find(id)) result = std::move(id);
  }
  bound_.emplace(std::move(key), result);
  return result;
}

std::string Describe(const nrbf::Value& v) {
  struct Namer {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(bool) const { return "a boolean"; }
    std::string operator()(uint8_t) const { return "a byte"; }
    std::string operator()(int8_t) const { return "a signed byte"; }
    std::string operator()(char16_t) const { return "a character"; }
    std::string operator()(int16_t) const { return "a 16-bit integer"; }
    std::string operator()(uint16_t) const { return "an unsigned 16-bit integer"; }
    std::string operator()(int32_t) const { return "a 32-bit integer"; }
    std::string operator()(uint32_t) const { return "an unsigned 32-bit integer"; }
    std::string operator()(int64_t) const { return "a 64-bit integer"; }
    std::string operator()(uint64_t) const { return "an unsigned 64-bit integer"; }
    std::string operator()(float) const { return "a single-precision number"; }
    std::string operator()(double) const { return "a double-precision number"; }
    std::string operator()(nrbf::DateTimeValue) const { return "a date-time"; }
    std::string operator()(nrbf::TimeSpanValue) const { return "a time span"; }
    std::string operator()(const nrbf::DecimalValue&) const { return "a decimal"; }
    std::string operator()(const std::string&) const { return "a string"; }
    std::string operator()(const std::shared_ptr<nrbf::ClassObject>& c) const { return c ? c->name : "null"; }
    std::string operator()(const std::shared_ptr<nrbf::ArrayObject>& a) const { return a ? "an array" : "null"; }
  };
  return std::visit(Namer{}, v);
}

void Mismatch(std::string_view expected, const nrbf::Value& found) {
  throw SaveFormatError(": expected " + std::string(expected) + ", found " + Describe(found));
}

// Builds the path from the inside out: ": expected a string, found a byte" becomes "[2]: expected
// ..." and then ".items[2]: expected ...". Messages therefore begin with a colon or a place.
void Rethrow(std::string_view place, const SaveFormatError& inner) {
  throw SaveFormatError(std::string(place) + inner.what());
}

// Plain values and nulls pass unchecked. A class is read into a scratch value by its registered
// validator, which does its own depth and budget accounting; an array has no validator, so its
// level and its non-null elements are charged here.
void ValidateAny(const nrbf::Value& v, ReadContext& ctx) {
  if (const auto* cls = std::get_if<std::shared_ptr<nrbf::ClassObject>>(&v); cls && *cls) {
    auto type = ctx.TypeOf((*cls)->library, (*cls)->name);
    Validator validate = type ? ctx.types.Find(*type) : nullptr;
    if (!validate) throw SaveFormatError(": a save holds no " + (*cls)->name);
    validate(v, ctx);
  } else if (const auto* arr = std::get_if<std::shared_ptr<nrbf::ArrayObject>>(&v); arr && *arr) {
    ReadContext::Level level(ctx);
    ctx.Spend(NonNullCount(**arr));
    for (size_t i = 0; i < (*arr)->items.size(); ++i) {
      try {
        ValidateAny((*arr)->items[i], ctx);
      } catch (const SaveFormatError& e) {
        Rethrow("[" + std::to_string(i) + "]", e);
      }
    }
  }
}

size_t NonNullCount(const nrbf::ArrayObject& a) {
  size_t count = 0;
  for (const nrbf::Value& item : a.items)
    count += !std::holds_alternative<std::monostate>(item);
  return count;
}

// Besides members with unknown names, this covers a repeated name, since a field takes just one
// member and leaves the other untaken.
void ValidateOtherMembers(const nrbf::ClassObject& obj, const TakenMembers& taken, ReadContext& ctx) {
  for (size_t i = 0; i < obj.members.size(); ++i) {
    if (taken.Taken(i)) continue;
    try {
      ValidateAny(obj.members[i].value, ctx);
    } catch (const SaveFormatError& e) {
      Rethrow("." + obj.members[i].name, e);
    }
  }
}

std::shared_ptr<nrbf::ClassObject> NewClass(const TypeId& id) {
  auto obj = std::make_shared<nrbf::ClassObject>();
  obj->name = id.name;
  // A system class keeps an empty library, which is what ReadContext::Is() compares against.
  // SpecOf() has to make the same split, or a member's declared type would not match its value.
  if (id.game) obj->library = kGameLibrary;
  return obj;
}

nrbf::TypeSpec SpecOf(const TypeId& id) {
  return id.game ? nrbf::TypeSpec::Class(id.name, std::string(kGameLibrary)) : nrbf::TypeSpec::System(id.name);
}

void WrongClass(const TypeId& id, const nrbf::Value& found) {
  const auto* cls = std::get_if<std::shared_ptr<nrbf::ClassObject>>(&found);
  // When only the library differs, the plain message would name the same class as both expected
  // and found, so the libraries are spelled out instead.
  if (cls && *cls && (*cls)->name == id.name) {
    const std::string& library = (*cls)->library;
    throw SaveFormatError(": expected " + id.name + " of the " + (id.game ? "game" : "system") +
                          " library, found one of " + (library.empty() ? "the system library" : library));
  }
  Mismatch(id.name, found);
}

// Accepts old names too, through ctx.Is(). The reference points into the graph held by v and must
// not outlive it.
const nrbf::ClassObject& ExpectClass(const nrbf::Value& v, const TypeId& id, ReadContext& ctx) {
  const auto* cls = std::get_if<std::shared_ptr<nrbf::ClassObject>>(&v);
  if (!cls || !*cls || !ctx.Is(**cls, id)) WrongClass(id, v);
  return **cls;
}

}  // namespace save::codec
