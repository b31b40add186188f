// The program's allocation of large blocks. A long text passes through a few strings of its own length on its way in
// and out (the file's bytes, the parsed document, the characters, the bytes written); the C library maps each of those
// anew and returns it when it is freed, so that every one of their small pages is fetched and cleared by the kernel one
// fault at a time. Here a large block is mapped on huge pages where the system offers them: a fault each 2 MiB.

#include <sys/mman.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

#if !defined(__SANITIZE_ADDRESS__)

namespace {

constexpr size_t kHugePage = size_t{2} << 20;
constexpr size_t kLargeBytes = 4 * kHugePage;

/// The blocks mapped here, so that freeing tells them from the C library's. Slots that hold no block are empty; when
/// all are taken a block comes from the C library.
struct Block {
    std::atomic<uintptr_t> start{0};
    std::atomic<size_t> bytes{0};
};
constexpr size_t kBlockCount = 256;
std::array<Block, kBlockCount> gBlocks;

size_t Mapped(size_t bytes) {
    return (bytes + kHugePage - 1) / kHugePage * kHugePage;
}

/// A mapping that begins on a huge page, so that all of it can have them.
void* MapAligned(size_t bytes) {
    const size_t reserved = bytes + kHugePage;
    void* memory = mmap(nullptr, reserved, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) return nullptr;
    char* const start = static_cast<char*>(memory);
    const size_t lead = (kHugePage - reinterpret_cast<uintptr_t>(memory) % kHugePage) % kHugePage;
    char* const aligned = start + lead;
    if (lead > 0) munmap(start, lead);
    if (const size_t trail = reserved - lead - bytes; trail > 0) munmap(aligned + bytes, trail);
    // Only advice: where huge pages are not to be had, the block has small ones.
    madvise(aligned, bytes, MADV_HUGEPAGE);
    return aligned;
}

void* MapLarge(size_t bytes) {
    const size_t mapped = Mapped(bytes);
    for (Block& block : gBlocks) {
        uintptr_t empty = 0;
        // Claimed with a mark that no mapping has, so that no other thread takes the slot meanwhile.
        if (!block.start.compare_exchange_strong(empty, 1)) continue;
        void* memory = MapAligned(mapped);
        if (!memory) {
            block.start = 0;
            return nullptr;
        }
        block.bytes = mapped;
        block.start = reinterpret_cast<uintptr_t>(memory);
        return memory;
    }
    return std::malloc(bytes);
}

/// Whether the block was mapped here, and is now unmapped.
bool UnmapLarge(void* memory) {
    const auto start = reinterpret_cast<uintptr_t>(memory);
    if (start % kHugePage != 0) return false;
    for (Block& block : gBlocks) {
        if (block.start != start) continue;
        munmap(memory, block.bytes);
        block.start = 0;
        return true;
    }
    return false;
}

}  // namespace

void* operator new(size_t bytes) {
    void* memory = bytes >= kLargeBytes ? MapLarge(bytes) : std::malloc(bytes == 0 ? 1 : bytes);
    if (!memory) throw std::bad_alloc();
    return memory;
}

void operator delete(void* memory) noexcept {
    if (memory && !UnmapLarge(memory)) std::free(memory);
}

void operator delete(void* memory, size_t /*bytes*/) noexcept {
    operator delete(memory);
}

#endif
