#pragma once

#include <string_view>

#include "output/block_sink.h"

namespace xuanhao::testing_support {

// A destination that fails every write and counts the blocks it was handed.
class FailingSink final : public BlockSink {
  public:
    bool Write(std::string_view) override {
        ++writes;
        return false;
    }
    int writes = 0;
};

}  // namespace xuanhao::testing_support
