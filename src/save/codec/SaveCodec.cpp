#include "save/codec/SaveCodec.h"

#include "save/codec/SaveDocument.h"

namespace save {

std::vector<uint8_t> SerializeKelmoSaveData2(const KelmoSaveData2& data) {
  return nrbf::Write(*codec::KelmoSaveData2ToDocument(data));
}

KelmoSaveData2 DeserializeKelmoSaveData2(std::span<const uint8_t> bytes) {
  // Every value a file of this game holds takes at least one byte of it; shared objects do not.
  codec::ReadContext ctx(codec::SaveTypes(), 2 * bytes.size() + 4096);
  nrbf::Value root;
  try {
    root = nrbf::Read(bytes, ctx.Filter());
  } catch (const nrbf::FormatError& e) {
    throw SaveFormatError(std::string("not a readable save stream: ") + e.what());
  }
  return codec::KelmoSaveData2FromDocument(root, ctx);
}

}  // namespace save
