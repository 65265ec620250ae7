// Writes the fuzzer's first inputs into the folder that it is given.

#include <filesystem>
#include <fstream>

#include "engine/storage/record_codec.h"
#include "support/sample_records.h"

// Exits with 1 unless given exactly one argument and every seed is written.
int main(int argc, char** argv) {
  using namespace valley;
  if (argc != 2) return 1;
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);

  // The flush pushes the bytes out before the stream is tested, so a failed write shows in the
  // result.
  const auto write = [&](const char* name, const auto& record) {
    std::ofstream file(folder / name, std::ios::binary);
    return static_cast<bool>(file << WriteRecord(record, "Fuzz") << std::flush);
  };
  // Stops at the first failure. The herd is a seed whose root is not a whole Farm.
  const bool written = write("busy-farm", sample::BusyFarm()) && write("empty-farm", sample::Farm{}) &&
                       write("herd", sample::BusyFarm().goats);
  return written ? 0 : 1;
}
