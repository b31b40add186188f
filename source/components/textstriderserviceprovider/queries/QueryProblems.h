#pragma once

#include <variant>
#include <vector>

#include "attributes/MissingNames.h"

/// What a load left out, for the user: every problem once, in the order of the file. A name that nothing supplied
/// is told with what refers to it, and names that stand together in the file share one clause:
///
///     the fill colour "Teal" and the character style "Tiny" are not in docB.json
class QueryProblems {
public:
    void Add(const ZQString& problem);
    /// `role` is what refers to the name, such as "fill colour" or "character style".
    void AddMissing(const ZQString& role, const MissingName& missing);

    bool IsEmpty() const { return fProblems.empty(); }
    /// `place` is where the names were looked for, such as "docB.json".
    ZQString Describe(const ZQString& place) const;

private:
    struct Missing {
        ZQString role;
        MissingName name;
        bool operator==(const Missing&) const = default;
    };
    using Problem = std::variant<ZQString, Missing>;

    void AddOnce(Problem problem);
    /// The clause of the missing names from `problem` on that are missing from the same place, those of one role
    /// together; `problem` is left behind them.
    ZQString DescribeMissingRun(std::vector<Problem>::const_iterator& problem, const ZQString& place) const;

    std::vector<Problem> fProblems;
};

/// The words that the user knows an attribute by, such as "fill colour"; "attribute 7000" for a class that the host
/// does not know.
ZQString DescribeAttribute(ClassID attribute);
/// What a name of that kind names, such as "character style".
ZQString DescribeKind(ResourceKind kind);
/// What a missing name of an attribute is told with: the attribute, or the kind of the name where the attribute
/// holds a list of names, or the host does not know it.
ZQString DescribeRole(ClassID attribute, ResourceKind kind);
/// Where a query's names are looked for: the name of the front document, "the document" for one without a name,
/// "the application" when none is open.
ZQString DescribeLookupPlace();
