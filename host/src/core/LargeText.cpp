/*
 * Manages a growable block of characters whose end may be lengthened before it is written. Growth
 * goes through a second LargeText that takes the new block and is then swapped in, so its
 * destructor frees the old block. Appending relies on Lengthen, which makes room first and then
 * moves the end.
 */
#include "core/LargeText.h"

#include <algorithm>
#include <string>
#include <utility>

namespace standin {

namespace {

using Traits = std::char_traits<char32_t>;

}  // namespace

LargeText::LargeText(const LargeText& other) {
    reserve(other.fSize);
    append(other.fCharacters, other.fSize);
}

LargeText::LargeText(LargeText&& other) noexcept
    : fCharacters(std::exchange(other.fCharacters, nullptr)),
      fSize(std::exchange(other.fSize, 0)),
      fCapacity(std::exchange(other.fCapacity, 0)) {}

// The argument is already a copy or a moved text, so swapping is enough, even for self-assignment.
LargeText& LargeText::operator=(LargeText other) noexcept {
    swap(*this, other);
    return *this;
}

LargeText::~LargeText() {
    // The count must be the one allocated, because the allocator tells mapped blocks from ordinary
    // ones by size.
    if (fCharacters) LargeBufferAllocator<char32_t>().deallocate(fCharacters, fCapacity);
}

void swap(LargeText& a, LargeText& b) noexcept {
    std::swap(a.fCharacters, b.fCharacters);
    std::swap(a.fSize, b.fSize);
    std::swap(a.fCapacity, b.fCapacity);
}

void LargeText::reserve(size_t capacity) {
    if (capacity <= fCapacity) return;
    LargeText larger;
    larger.fCharacters = LargeBufferAllocator<char32_t>().allocate(capacity);
    larger.fCapacity = capacity;
    if (fSize > 0) Traits::copy(larger.fCharacters, fCharacters, fSize);
    larger.fSize = fSize;
    swap(*this, larger);
}

void LargeText::MakeRoom(size_t needed) {
    // With 10 characters in room for 16, adding 10 reserves max(20, 32) = 32.
    if (fSize + needed > fCapacity) reserve(std::max(fSize + needed, 2 * fCapacity));
}

char32_t* LargeText::Lengthen(size_t count) {
    MakeRoom(count);
    char32_t* const unwritten = fCharacters + fSize;
    fSize += count;
    return unwritten;
}

// The characters must not lie in this text's own block, which Lengthen may free before they are
// copied.
void LargeText::append(const char32_t* characters, size_t count) {
    if (count > 0) Traits::copy(Lengthen(count), characters, count);
}

LargeText& LargeText::operator+=(std::u32string_view text) {
    append(text.data(), text.size());
    return *this;
}

void LargeText::insert(size_t position, size_t count, char32_t character) {
    const size_t following = fSize - position;
    const size_t size = fSize + count;
    if (size <= fCapacity) {
        // The old and new places can overlap, which move allows and copy does not.
        Traits::move(fCharacters + position + count, fCharacters + position, following);
    } else {
        // Each part is copied once, straight to where it ends up.
        LargeText larger;
        larger.reserve(std::max(size, 2 * fCapacity));
        larger.append(fCharacters, position);
        Traits::copy(larger.fCharacters + position + count, fCharacters + position, following);
        swap(*this, larger);
    }
    Traits::assign(fCharacters + position, count, character);
    // After the swap the size is only `position`, so it is set here for both branches.
    fSize = size;
}

}  // namespace standin
