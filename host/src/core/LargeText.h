#pragma once

#include <cstddef>
#include <string_view>

#include "core/LargeBuffer.h"

namespace standin {

/// The characters of a story, kept on huge pages where they are long. Unlike a string, it can be lengthened by
/// characters that are not written yet: a long text read from a file is then written once, in place, by as many
/// threads as share the work, and not first cleared by one of them.
///
///     LargeText text;
///     text.reserve(count);
///     char32_t* unwritten = text.Lengthen(count);  // fill all `count` before reading them
///
/// Otherwise it keeps the few members of a string that the story's builders and its gap buffer use, under the same
/// names, and grows as a string does, by at least doubling.
class LargeText {
public:
    LargeText() = default;
    LargeText(const LargeText& other);
    LargeText(LargeText&& other) noexcept;
    LargeText& operator=(LargeText other) noexcept;
    ~LargeText();

    size_t size() const { return fSize; }
    size_t capacity() const { return fCapacity; }
    bool empty() const { return fSize == 0; }
    char32_t* data() { return fCharacters; }
    const char32_t* data() const { return fCharacters; }
    operator std::u32string_view() const { return {fCharacters, fSize}; }

    void reserve(size_t capacity);
    void push_back(char32_t character) { *Lengthen(1) = character; }
    void append(const char32_t* characters, size_t count);
    LargeText& operator+=(std::u32string_view text);
    /// Puts `count` copies of `character` before `position`.
    void insert(size_t position, size_t count, char32_t character);

    /// Adds `count` characters at the end, which the caller must write, and answers with the first of them.
    char32_t* Lengthen(size_t count);

    friend void swap(LargeText& a, LargeText& b) noexcept;

private:
    void MakeRoom(size_t needed);

    char32_t* fCharacters = nullptr;
    size_t fSize = 0;
    size_t fCapacity = 0;
};

}  // namespace standin
