/*
 * Flattens nested story content into a list of threads and prepares each one for perl. AddThreads
 * and AddPiece call each other: a piece leaves its anchor in the enclosing text, while its own
 * content becomes further threads. ThreadStarts and ViewForPerl then give the offsets that lead
 * from a position in perl's text back to one in the story.
 */
#include "differential/StoryThreads.h"

#include <algorithm>

#include "host/core/StringUtils.h"

namespace {

void AddThreads(const Json& content, std::vector<StoryThread>& threads, bool footnote);

/// Appends the anchor of a piece to `text`, and its threads to `inner`.
void AddPiece(const Json& piece, WideString& text, std::vector<StoryThread>& inner) {
    if (piece.is_string()) {
        text += ToWide(piece.get<std::string>());
    } else if (piece.contains("text")) {
        WideString pieceText = ToWide(piece["text"].get<std::string>());
        if (piece.contains("attributes") && piece["attributes"].value("break", 0) == 1) {
            // Only a piece whose break is 1 is changed. ViewForPerl turns the remaining '\r' into
            // newlines but lets this character through.
            std::ranges::replace(pieceText, U'\r', kColumnBreak);
        }
        text += pieceText;
    } else if (piece.contains("footnote")) {
        text += U'\u0004';
        AddThreads(piece["footnote"], inner, true);
    } else if (piece.contains("note")) {
        text += U'\uFEFF';
        AddThreads(piece["note"], inner, false);
    } else if (piece.contains("table")) {
        text += U'\u0016';
        text += WideString(piece["table"].size() - 1, U'\u0017');
        for (const Json& row : piece["table"]) {
            for (const Json& cell : row) AddThreads(cell.is_object() ? cell["content"] : cell, inner, false);
        }
    }
}

void AddThreads(const Json& content, std::vector<StoryThread>& threads, bool footnote) {
    StoryThread thread{.footnote = footnote};
    // Kept apart so that this thread goes in before those nested in it. A main text with a
    // footnote holding a table cell, then a note, gives main, footnote, cell, note.
    std::vector<StoryThread> inner;
    for (const Json& piece : content) AddPiece(piece, thread.text, inner);
    threads.push_back(std::move(thread));
    threads.insert(threads.end(), inner.begin(), inner.end());
}

}  // namespace

std::vector<StoryThread> ThreadsOf(const Json& content) {
    std::vector<StoryThread> threads;
    AddThreads(content, threads, false);
    return threads;
}

std::vector<TextIndex> ThreadStarts(const std::vector<StoryThread>& threads) {
    std::vector<TextIndex> starts;
    TextIndex start = 0;
    for (const StoryThread& thread : threads) {
        starts.push_back(start);
        // The extra one counts the closing paragraph end, which the text leaves out. Texts of 5
        // and 3 characters start at 0 and 6, and a third would start at 10.
        start += static_cast<TextIndex>(thread.text.size()) + 1;
    }
    return starts;
}

bool IsSteppedOver(UTF32TextChar c) {
    return c == U'\uFEFF' || c == U'\u0016' || c == U'\u0017' || c == U'\u00AD' || c == U'\u200B' || c == U'\u200C' ||
           c == U'\0';
}

bool HoldsStrayAnchor(const Json& content) {
    const auto stray = [](const Json& text) {
        const WideString wide = ToWide(text.get<std::string>());
        return wide.find_first_of(U"\u0004\u0016\u0017\uFEFF") != WideString::npos;
    };
    for (const Json& piece : content) {
        if (piece.is_string() ? stray(piece) : piece.contains("text") && stray(piece["text"])) return true;
        for (const char* inner : {"footnote", "note"}) {
            if (piece.contains(inner) && HoldsStrayAnchor(piece[inner])) return true;
        }
        if (!piece.contains("table")) continue;
        for (const Json& row : piece["table"]) {
            for (const Json& cell : row) {
                if (HoldsStrayAnchor(cell.is_object() ? cell["content"] : cell)) return true;
            }
        }
    }
    return false;
}

PerlView ViewForPerl(const WideString& thread) {
    PerlView view;
    for (size_t i = 0; i < thread.size(); ++i) {
        const UTF32TextChar c = thread[i];
        if (c == U'\u0016') {
            view.text += kTableBorder;
        } else if (IsSteppedOver(c)) {
            continue;
        } else {
            view.text += c == U'\r' ? U'\n' : c;
        }
        view.at.push_back(static_cast<TextIndex>(i));
    }
    return view;
}
