#pragma once

#include <sys/mman.h>

#include <cstddef>
#include <memory>
#include <new>

namespace standin {

/// An allocator that backs blocks of a few megabytes and more with huge pages where the system offers them. A long
/// story's text is read and written all over by a change-all or its undo, and with small pages most of those accesses
/// would first wait for the processor to look up their page.
template <class T>
class LargeBufferAllocator {
public:
    using value_type = T;

    LargeBufferAllocator() = default;
    template <class U>
    explicit LargeBufferAllocator(const LargeBufferAllocator<U>& /*other*/) {}

    T* allocate(size_t count) {
        const size_t bytes = count * sizeof(T);
        if (bytes < kLargeBytes) return std::allocator<T>().allocate(count);
        void* memory = mmap(nullptr, Mapped(bytes), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED) throw std::bad_alloc();
        // Only advice: where huge pages are not to be had, the block has small ones.
        madvise(memory, Mapped(bytes), MADV_HUGEPAGE);
        return static_cast<T*>(memory);
    }

    void deallocate(T* block, size_t count) {
        const size_t bytes = count * sizeof(T);
        if (bytes < kLargeBytes) return std::allocator<T>().deallocate(block, count);
        munmap(block, Mapped(bytes));
    }

    friend bool operator==(const LargeBufferAllocator& /*a*/, const LargeBufferAllocator& /*b*/) { return true; }

private:
    static constexpr size_t kHugePage = size_t{2} << 20;
    static constexpr size_t kLargeBytes = 2 * kHugePage;

    static size_t Mapped(size_t bytes) { return (bytes + kHugePage - 1) / kHugePage * kHugePage; }
};

}  // namespace standin
