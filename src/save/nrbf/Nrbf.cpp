/*
 * Scans a class instance's members in order for an exact name.
 */
#include "save/nrbf/Nrbf.h"

namespace save::nrbf {

const Member* ClassObject::Find(std::string_view memberName) const {
  for (const auto& m : members) {
    // The pointer dangles once members reallocates.
    if (m.name == memberName) return &m;
  }
  return nullptr;
}

}  // namespace save::nrbf
