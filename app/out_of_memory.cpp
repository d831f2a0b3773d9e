// The window program's storage: every failed request ends through the
// out-of-memory stop, which names the bytes requested. Linked into the
// program itself, so that its libraries' requests are counted too.
#include <cstdlib>
#include <new>

#include "convert/fatal_stop.h"

namespace {

void* Take(std::size_t bytes) {
    if (void* storage = std::malloc(bytes == 0 ? 1 : bytes)) return storage;
    xuanhao::OutOfMemoryStop(bytes);
}

void* TryToTake(std::size_t bytes) noexcept { return std::malloc(bytes == 0 ? 1 : bytes); }

}  // namespace

void* operator new(std::size_t bytes) { return Take(bytes); }
void* operator new[](std::size_t bytes) { return Take(bytes); }
void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept { return TryToTake(bytes); }
void* operator new[](std::size_t bytes, const std::nothrow_t&) noexcept { return TryToTake(bytes); }
void operator delete(void* storage) noexcept { std::free(storage); }
void operator delete[](void* storage) noexcept { std::free(storage); }
void operator delete(void* storage, std::size_t) noexcept { std::free(storage); }
void operator delete[](void* storage, std::size_t) noexcept { std::free(storage); }
void operator delete(void* storage, const std::nothrow_t&) noexcept { std::free(storage); }
void operator delete[](void* storage, const std::nothrow_t&) noexcept { std::free(storage); }
