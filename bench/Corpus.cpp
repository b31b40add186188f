/*
 * Unpacks the start of the dictionary, makes one paragraph of each entry and keeps the text in a
 * static string, so it is read once per length and the views handed out stay valid.
 */
#include "Corpus.h"

#include <cstdio>
#include <memory>
#include <stdexcept>

#include "host/core/StringUtils.h"

namespace {

ZQString ReadDictionary(size_t size) {
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen("gzip -dc /usr/share/dictd/gcide.dict.dz", "r"), pclose);
    ZQString bytes(size, '\0');
    // The shell that popen starts hides a missing file or gzip from the null check; the short
    // count reveals it.
    if (!pipe || std::fread(bytes.data(), 1, size, pipe.get()) != size)
        throw std::runtime_error("dict-gcide is missing");
    return bytes;
}

/// An entry begins with an unindented line behind a blank one. Its own line ends become spaces.
WideString JoinEntries(WideStringView lines, size_t length) {
    WideString text;
    for (size_t i = 0; i + 2 < lines.size() && text.size() < length; ++i) {
        const bool endsEntry = lines.substr(i, 2) == U"\n\n" && lines[i + 2] > U' ';
        text += endsEntry ? U'\r' : lines[i] == U'\n' ? U' ' : lines[i];
        if (endsEntry) ++i;
    }
    return text;
}

WideString ReadCorpus(size_t length) {
    // Joining drops a character per entry, and multi-byte characters shrink when decoded, hence
    // the spare tenth: 4,400,000 bytes for 4,000,000 characters.
    return JoinEntries(ToWide(ReadDictionary(length + length / 10)), length);
}

}  // namespace

WideStringView GetCorpus() {
    static const WideString corpus = ReadCorpus(kCorpusLength);
    return corpus;
}

WideStringView GetLongCorpus() {
    static const WideString corpus = ReadCorpus(kLongCorpusLength);
    return corpus;
}
