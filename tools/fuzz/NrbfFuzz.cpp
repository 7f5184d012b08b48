// Feeds any bytes to the save stream's reader: it must end in a graph or a FormatError, without a
// crash, a hang or an allocation the input cannot back. A graph it reads is written again, and that
// stream must read back to the same bytes once more.
#include <cstdlib>

#include "save/nrbf/Nrbf.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace save::nrbf;
  static const TypeFilter accept = [](std::string_view, std::string_view name) { return name != "Refused"; };
  Value root;
  try {
    root = Read({data, size}, accept);
  } catch (const FormatError&) {
    return 0;
  }
  const auto* cls = std::get_if<std::shared_ptr<ClassObject>>(&root);
  if (!cls) return 0;
  std::vector<uint8_t> first;
  try {
    first = Write(**cls);
  } catch (const FormatError&) {
    return 0;  // the writer is stricter than the reader (names, libraries)
  }
  try {
    const Value again = Read(first, accept);
    if (Write(*std::get<std::shared_ptr<ClassObject>>(again)) != first) std::abort();
  } catch (const FormatError&) {
    std::abort();  // the reader refused what the writer made
  }
  return 0;
}
