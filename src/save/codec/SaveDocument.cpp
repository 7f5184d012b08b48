/*
 * Turns a save record into a document graph and back, and builds the list of classes that a save
 * may contain. Reading picks the path by the root's class: a current record is filled directly, a
 * first-schema one is read into its own type and then converted.
 */
#include "save/codec/SaveDocument.h"

#include "save/codec/SaveTypes.h"
#include "save/legacy/LoadFrom.h"

namespace save::codec {

const TypeRegistry& SaveTypes() {
  // Built once on first use and then shared; later calls return the same registry.
  static const TypeRegistry registry = [] {
    TypeRegistry r;
    Shape<KelmoSaveData2>::Collect(r);
    Shape<legacy::KelmoSaveData>::Collect(r);
    Shape<legacy::FranchiseData>::Collect(r);
    return r;
  }();
  return registry;
}

std::shared_ptr<nrbf::ClassObject> KelmoSaveData2ToDocument(const KelmoSaveData2& data) {
  return std::get<std::shared_ptr<nrbf::ClassObject>>(Shape<KelmoSaveData2>::Write(data));
}

KelmoSaveData2 KelmoSaveData2FromDocument(const nrbf::Value& root, ReadContext& ctx) {
  const auto* cls = std::get_if<std::shared_ptr<nrbf::ClassObject>>(&root);
  if (!cls || !*cls) throw SaveFormatError("the save holds " + Describe(root) + ", not a save record");
  const nrbf::ClassObject& obj = **cls;
  try {
    if (ctx.Is(obj, Shape<KelmoSaveData2>::Id())) {
      KelmoSaveData2 data = KelmoSaveData2::ZeroBits();
      Shape<KelmoSaveData2>::ReadClass(obj, data, ctx);
      return data;
    }
    if (ctx.Is(obj, Shape<legacy::KelmoSaveData>::Id())) {
      legacy::KelmoSaveData old = Blank<legacy::KelmoSaveData>();
      Shape<legacy::KelmoSaveData>::ReadClass(obj, old, ctx);
      KelmoSaveData2 data;
      legacy::LoadFrom(data, old);
      return data;
    }
  } catch (const SaveFormatError& e) {
    // Inner messages start with their place, so the root's name completes a path such as
    // "KelmoSaveData2.items[3]: expected ...".
    throw SaveFormatError(obj.name + e.what());
  }
  // Thrown outside the try block, so the class name is not put in front a second time.
  throw SaveFormatError("the save holds a " + obj.name + ", not a save record");
}

KelmoSaveData2 KelmoSaveData2FromDocument(const nrbf::Value& root, size_t valueBudget) {
  ReadContext ctx(SaveTypes(), valueBudget);
  return KelmoSaveData2FromDocument(root, ctx);
}

}  // namespace save::codec
