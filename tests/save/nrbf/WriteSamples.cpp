// Writes the sample streams into a folder: good/ holds what the writer makes of each sample graph,
// bad/ a few damaged copies that any reader of the format must refuse. The independent check runs
// over both, and the fuzzing seeds are copies of good/.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "NrbfSamples.h"
#include "save/nrbf/Nrbf.h"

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
  using save::nrbf::Write;
  const fs::path folder = argv[1];
  fs::create_directories(folder / "good");
  fs::create_directories(folder / "bad");
  for (const auto& sample : save::nrbf::samples::All())
    Save(folder / "good" / (sample.name + ".bin"), Write(sample.root));

  const auto small = Write(save::nrbf::samples::Small());
  Save(folder / "bad" / "truncated.bin", {small.begin(), small.end() - 1});
  auto trailing = small;
  trailing.push_back(0);
  Save(folder / "bad" / "trailing.bin", trailing);
  auto noHeader = small;
  noHeader[0] = 11;
  Save(folder / "bad" / "no-header.bin", noHeader);
  // The root id in the header names an object that is not there.
  auto noRoot = small;
  noRoot[1] = 0x7F;
  Save(folder / "bad" / "no-root.bin", noRoot);
  // The member reference to the level array (id 6) points nowhere.
  auto dangling = small;
  const uint8_t reference[] = {9, 6, 0, 0, 0};
  const auto at = std::search(dangling.begin(), dangling.end(), std::begin(reference), std::end(reference));
  if (at == dangling.end()) throw std::runtime_error("the small sample has no reference to id 6");
  at[1] = 0x70;
  Save(folder / "bad" / "dangling.bin", dangling);
  std::printf("wrote the sample streams to %s\n", folder.string().c_str());
  return 0;
}
