#pragma once

#include "engine/storage/nrbf/mapping.h"
#include "engine/storage/record.h"

// Records to and from the bytes of an MS-NRBF file. Only the code that saves and loads needs this header.
namespace valley {

// Throws an Error with the reason and the member's path unless the bytes hold a whole and sound T. Members
// that T does not list are ignored.
template <Record T>
T ReadRecord(std::string_view bytes) {
  nrbf::Source source(bytes);
  return nrbf::Mapping<T>::Unpack(nrbf::Field(source, T::kClassName));
}

// Throws what ReadRecord would, so that a good file is never replaced by one that cannot be loaded.
template <Record T>
std::string WriteRecord(const T& record, std::string_view libraryName) {
  nrbf::Packer packer;
  const nrbf::Reference root = nrbf::Mapping<T>::Pack(packer, record);
  std::string bytes = nrbf::WriteGraph(std::move(packer).Finish(root), libraryName);
  ReadRecord<T>(bytes);
  return bytes;
}

}  // namespace valley
