#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace valley {

// A speaker, a book or a pool of lines.
class Dialogue final : public Component {
 public:
  Tag personTag;           // chooses a crowd's pool
  std::string personName;  // chooses a conversation, and heads the panel
  std::vector<std::string> sentences;

  void SetLine(size_t index, std::string_view line) {
    if (index >= sentences.size()) sentences.resize(index + 1);
    sentences[index] = line;
  }
};

}  // namespace valley
