#pragma once

#include <string>
#include <vector>

#include "save/nrbf/Nrbf.h"

// Graphs shaped like the save's, shared by the tests, the sample streams of the independent format
// check and the fuzzing seeds.
namespace save::nrbf::samples {

inline const std::string kLibrary = "Kelmo, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

std::shared_ptr<ClassObject> MaskedInt(int32_t word);
std::shared_ptr<ClassObject> MaskedFloat(int32_t word);
std::shared_ptr<ArrayObject> MaskedIntArray(const std::vector<int32_t>& words);

// A small record: a few members of the common kinds.
ClassObject Small();
// Every record kind the writer emits: every primitive typed and untyped, strings of every script,
// nulls alone and in runs, nested and shared classes, metadata reused by id, every array shape,
// system classes, a dictionary in its pair layout and a chain of classes nested deep.
ClassObject Everything();
// A save-sized record: about 200 members, several of them arrays of 1,000 items.
ClassObject LateGame();

struct Sample {
  std::string name;
  ClassObject root;
};
std::vector<Sample> All();

}  // namespace save::nrbf::samples
