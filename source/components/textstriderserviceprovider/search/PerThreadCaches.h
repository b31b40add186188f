#pragma once

// What the searches keep per thread, and what that relies on.
//
// A few searches keep what they learnt in a `thread_local`, so that the next search of the same kind can use it again
// without anyone handing it along: the last compiled GREP expression (SearchExpressionGenerator.cpp) with the narrowed
// alternations that it compiles on demand (AlternationIndex.cpp), what a GREP search learnt of one revision of a story,
// the copy of that text that the prefilter reads and the groups of its last match (GrepSearch.cpp), the last skip table
// of a literal search (LiteralSearcher.cpp), the last run of a style, of attributes or of a font group
// (FormatSearch.cpp, GlyphSearch.cpp), and the last stretch of text shaped for a glyph search (GlyphShaping.cpp). Each
// of them relies on all of the following; whoever changes one of these must change the caches with it.
//
// - One request at a time, on one thread. A cache serves one call at a time and needs no lock: nothing may search
//   from another thread, nor start a search of the same kind from inside one. Searches that stand side by side, such
//   as those of two stories, may share a cache: each uses what is kept only where the key is its own.
// - A cache is keyed by values only: a pattern, a set of flags, the UIDs of styles or fonts, and the story's revision
//   (ITextStrand::GetRevision). The revision grows with every edit of the text or its formats, undo included, and no
//   two stories of a process ever share one, so an answer for one revision can neither go stale nor be taken for
//   another story's. A cache holds no interface and reads no database of its own accord, so it keeps no document
//   alive and never reaches into a closed one.
// - The groups of the last GREP match are read by the change that follows the find, before the thread searches
//   again (GetThreadGrepMatchRanges).
// - A cache is only ever a shortcut: when its key does not match, the search works from scratch, and the answer is the
//   same either way.
