// Writes save files for the independent format check: a record with every member set, one with every
// collection empty, one with every member at zero bits and a file of the first schema.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "DocumentTools.h"
#include "LegacyFixtures.h"
#include "save/codec/SaveCodec.h"

namespace {

void Save(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  namespace fs = std::filesystem;
  using namespace save;
  const fs::path folder = argv[1];
  fs::create_directories(folder);
  Save(folder / "every-member.dat", SerializeKelmoSaveData2(test::SampleRecord()));
  Save(folder / "empty-collections.dat", SerializeKelmoSaveData2(test::SampleRecord(/*emptyCollections=*/true)));
  Save(folder / "zero-bits.dat", SerializeKelmoSaveData2(KelmoSaveData2::ZeroBits()));
  auto old = test::OldDocument(test::FirstSchema());
  Save(folder / "first-schema.dat", nrbf::Write(test::ClassOf(old)));
  std::printf("wrote the save samples to %s\n", folder.string().c_str());
  return 0;
}
