#pragma once

#include <cstddef>
#include <memory>

#include "save/codec/Shapes.h"
#include "save/nrbf/Nrbf.h"
#include "save/record/KelmoSaveData2.h"

namespace save::codec {

// Every class a save stream may hold, under its current name, with its checker: the types reached from
// the current record, from the first schema and from the retired records, the compatibility
// dictionaries among them.
const TypeRegistry& SaveTypes();

// The record as one graph of the document model, the root class "KelmoSaveData2".
std::shared_ptr<nrbf::ClassObject> KelmoSaveData2ToDocument(const KelmoSaveData2& data);

// The record a graph holds, not migrated: a current root is read member by member over all-zero bits;
// a first-schema root is read the same way and converted into a freshly constructed record. Throws
// SaveFormatError for any other root, a refused type or a member of the wrong shape. Reading stops once
// it has produced `valueBudget` values.
KelmoSaveData2 KelmoSaveData2FromDocument(const nrbf::Value& root, ReadContext& ctx);
KelmoSaveData2 KelmoSaveData2FromDocument(const nrbf::Value& root, size_t valueBudget = size_t{1} << 28);

}  // namespace save::codec
