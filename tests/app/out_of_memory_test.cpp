// The window program's operator new: a request that cannot be met ends the
// program through the out-of-memory stop, which names the bytes requested.
#include <gtest/gtest.h>

#include <cstdint>
#include <new>

namespace {

TEST(OutOfMemoryDeathTest, AFailedRequestNamesItsBytes) {
    volatile std::size_t huge = SIZE_MAX / 4;
    EXPECT_EXIT(
        {
            char* storage = new char[huge];
            storage[0] = 1;
        },
        testing::ExitedWithCode(255), "^xuanhao: 内存不足：请求了 [0-9]+ 字节。\n$");
    // The nothrow form answers with no storage instead.
    char* none = new (std::nothrow) char[huge];
    EXPECT_EQ(none, nullptr);
    delete[] none;
}

}  // namespace
