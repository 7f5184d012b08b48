#pragma once

#include <string>

#include "DocumentTools.h"

// Files of the oldest versions, built with the document model: the class names they hold and a
// first-schema record.
namespace save::test {

extern const std::string kOldLibrary;
extern const std::string kInt32;
extern const std::string kBoolean;
extern const std::string kOldQelIntDictionary;
extern const std::string kOldQelIntDictionaryOfOldLibrary;
extern const std::string kOldChainDictionary;
extern const std::string kOldChainDictionaryOfOldLibrary;

// The generic dictionary's name as the older runtime wrote it.
std::string OldDictionary(const std::string& key, const std::string& value);

// A first-schema record with a value in nearly every member; no per-machine cooldown list, no ages and
// no enabled costumes, which the conversion must cope with.
legacy::KelmoSaveData FirstSchema();
// Its document under the names of the oldest files: nested class names, the old library and the older
// runtime's integer dictionaries.
nrbf::Value OldDocument(const legacy::KelmoSaveData& old);

}  // namespace save::test
