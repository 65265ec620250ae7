#pragma once

#include "engine/storage/nrbf/graph.h"

namespace valley::nrbf {

// How the format declares an array of one or two dimensions, or a list, of a primitive or of strings.
Type ArrayType(const Type& element, int rank);
Type ListType(const Type& element);

// Builds a graph from its leaves up.
class Packer {
 public:
  Reference AddString(std::string_view text);
  Reference AddArray(Type element, std::vector<int32_t> lengths, std::vector<Value> values);
  Reference AddList(const Type& element, std::vector<Value> values);
  Reference AddInstance(Class layout, std::vector<Value> values);
  Graph Finish(Reference root) &&;

 private:
  Reference Add(Object object);

  Graph graph_;
};

}  // namespace valley::nrbf
