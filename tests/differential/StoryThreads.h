#pragma once

#include <vector>

#include "Json.h"
#include "host/core/Types.h"

/// Stands for the paragraph end of a column break in a thread's text, so that perl can tell it from others.
constexpr UTF32TextChar kColumnBreak = U'\uF8F0';
/// Stands for a table's anchor in what perl reads, where it borders the pieces that a search reads.
constexpr UTF32TextChar kTableBorder = U'\uF8F1';

/// A text of a story with its own ends: the main text, a footnote, a note or a table cell.
struct StoryThread {
    WideString text;  // without its closing paragraph end
    bool footnote = false;
};

/// The threads of a document file's story content, as the story holds them: the main text first, then the text of
/// each footnote, note and cell in the order of their anchors.
std::vector<StoryThread> ThreadsOf(const Json& content);

/// Where each thread begins in the story.
std::vector<TextIndex> ThreadStarts(const std::vector<StoryThread>& threads);

/// A thread as perl is to read it: without what a search steps over, with a newline for each paragraph end and a
/// border for each table, and where each of its characters stands in the thread.
struct PerlView {
    WideString text;
    std::vector<TextIndex> at;
};

PerlView ViewForPerl(const WideString& thread);
/// Whether the text of some piece holds the character of an anchor, as though it were text.
bool HoldsStrayAnchor(const Json& content);
/// Anchors of notes and tables, and soft hyphens and the like, which a search steps over.
bool IsSteppedOver(UTF32TextChar c);
