// Feeds the reader of save files with mangled input:
//
//   cmake --preset fuzz && cmake --build --preset fuzz
//   build/fuzz/valley-fuzz build/fuzz/corpus -max_total_time=60 -malloc_limit_mb=64 -timeout=2
//
// The build writes the first seeds into that corpus. Real saves make good further ones.

#include <cstdlib>

#include "engine/base/error.h"
#include "engine/storage/record_codec.h"
#include "support/sample_records.h"

namespace valley {
namespace {

void Require(bool promise) {
  if (!promise) std::abort();
}

void CheckIsWhole(const nrbf::Graph& graph) {
  for (const nrbf::Object& object : graph.objects) {
    uint64_t slots = object.kind == nrbf::Object::Kind::Array;
    for (const int32_t length : object.lengths) slots *= length;
    if (object.kind == nrbf::Object::Kind::Instance)
      slots = graph.classes.at(object.classIndex).members.size();
    for (const nrbf::Value& value : object.values) {
      slots -= nrbf::SlotsFilledBy(value);
      const auto* reference = std::get_if<nrbf::Reference>(&value);
      Require(!reference || static_cast<size_t>(reference->index) < graph.objects.size());
    }
    Require(slots == 0);
  }
}

void Read(std::string_view bytes) {
  sample::Farm farm;
  try {
    CheckIsWhole(nrbf::ReadGraph(bytes));
    farm = ReadRecord<sample::Farm>(bytes);
  } catch (const Error&) {
    return;
  }
  // A file is allowed as much data as it is long, so the copy is padded to be no shorter.
  const std::string padding(bytes.size(), ' ');
  Require(ReadRecord<sample::Farm>(WriteRecord(farm, padding)) == farm);
}

}  // namespace
}  // namespace valley

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  valley::Read({reinterpret_cast<const char*>(data), size});
  return 0;
}
