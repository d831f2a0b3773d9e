#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace xuanhao {

// Where formatted rows go, a large block at a time.
class BlockSink {
  public:
    virtual ~BlockSink() = default;
    // Takes the whole block; false once the destination has failed.
    virtual bool Write(std::string_view block) = 0;
};

class StreamSink final : public BlockSink {
  public:
    explicit StreamSink(std::ostream& out) : out_(out) {}
    bool Write(std::string_view block) override {
        out_.write(block.data(), static_cast<std::streamsize>(block.size()));
        return out_.good();
    }

  private:
    std::ostream& out_;
};

class StringSink final : public BlockSink {
  public:
    explicit StringSink(std::string& text) : text_(text) {}
    bool Write(std::string_view block) override {
        text_.append(block);
        return true;
    }

  private:
    std::string& text_;
};

}  // namespace xuanhao
