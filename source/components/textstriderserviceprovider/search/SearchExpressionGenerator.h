#pragma once

#include "host/text/ILanguage.h"
#include "search/AlternationIndex.h"
#include "search/GrepMatchChecks.h"
#include "search/MatchPrefilter.h"

/// A prepared pattern, compiled, with all that a search needs to know about it.
struct GrepExpression {
    RegularExpression regex;
    /// Where a match may start, for an expression that the second engine reads as the first does.
    std::shared_ptr<const MatchPrefilter> prefilter;
    /// With the prefilter's start, for an expression that is a long alternation.
    std::shared_ptr<const AlternationIndex> alternation;
    GrepCharacterRules rules;
    FindChangeStriderUtils::GrepMarkerCheck markers;
    /// What every match begins with; often empty.
    WideString prefix;
    bool looksBehind = false;
    /// Whether a look-ahead may read any distance on, so that no window short of the searched range will do.
    bool looksAheadFar = false;
    bool testsWordBoundary = false;
};

namespace FC {

/// Compiles patterns, and keeps the last.
class SearchExpressionGenerator {
public:
    /// The default language of `database` gives the quotes for the quote codes. The answer is the same object for as
    /// long as the pattern, the sensitivity and those quotes stay the same.
    std::shared_ptr<const GrepExpression> GetExpression(IDataBase* database, WideStringView pattern,
                                                        GrepSensitivity sensitivity);

    static GrepExpression BuildExpression(WideStringView pattern, GrepSensitivity sensitivity,
                                          const LanguageQuotes& quotes);

private:
    static GrepExpression Build(WideStringView pattern, GrepSensitivity sensitivity, const LanguageQuotes& quotes);

    WideString fPattern;
    std::optional<LanguageQuotes> fQuotes;  ///< nothing for a pattern without quote codes
    std::shared_ptr<const GrepExpression> fExpression;
};

}  // namespace FC

FC::SearchExpressionGenerator& GetThreadSearchExpressionGenerator();
