#include "service/FailedParagraph.h"

#include <utility>

namespace {

std::optional<Quillara::TextRange>& Noted() {
    static std::optional<Quillara::TextRange> paragraph;
    return paragraph;
}

}  // namespace

void NoteFailedParagraph(const Quillara::TextRange& paragraph) {
    Noted() = paragraph;
}

std::optional<Quillara::TextRange> TakeFailedParagraph() {
    return std::exchange(Noted(), std::nullopt);
}
