#include "search/RegularExpression.h"

#include <array>
#include <boost/regex/icu.hpp>

#include "search/PerlClasses.h"

namespace {

using Character = RegularExpression::Character;

/// The ICU traits, with the classes of the Latin-1 characters in a table, and Perl's members for the classes that it
/// reads otherwise: "\w", which "\b" and the word anchors go by too, and the POSIX classes.
class TabulatedTraits : public boost::icu_regex_traits {
public:
    TabulatedTraits() {
        for (Character c = 0; c < kTableSize; ++c) {
            for (char_class_type bit = 1; bit != 0; bit <<= 1U) {
                if (Classify(c, bit)) fClasses[c] |= bit;
            }
        }
    }

    char_class_type lookup_classname(const Character* first, const Character* last) const {
        const std::u32string name(first, last);
        const std::optional<size_t> perl = FindPerlClass(name);
        return perl ? kFirstPerlClass << *perl : icu_regex_traits::lookup_classname(first, last);
    }

    bool isctype(Character c, char_class_type classes) const {
        return c >= 0 && c < kTableSize ? (fClasses[c] & classes) != 0 : Classify(c, classes);
    }

private:
    static constexpr Character kTableSize = 256;
    /// Perl's classes take bits of their own, beyond those of the ICU traits.
    static constexpr char_class_type kFirstPerlClass = char_class_type{1} << 48U;
    static constexpr char_class_type kPerlClasses = ((kFirstPerlClass << kPerlClassCount) - 1) & ~(kFirstPerlClass - 1);

    bool Classify(Character c, char_class_type classes) const {
        for (size_t index = 0; index < kPerlClassCount; ++index) {
            const bool asked = (classes & (kFirstPerlClass << index)) != 0;
            if (asked && IsInPerlClass(index, static_cast<UTF32TextChar>(c))) return true;
        }
        return icu_regex_traits::isctype(c, classes & ~kPerlClasses);
    }

    std::array<char_class_type, kTableSize> fClasses{};
};

boost::match_flag_type MatchFlags(const RegularExpression::Subject& subject) {
    boost::match_flag_type flags = boost::match_not_dot_newline | boost::match_not_dot_null;
    if (!subject.contextStartsText) flags |= boost::match_not_bob;
    if (!subject.endsText) flags |= boost::match_not_eob;
    if (!subject.endsLine) flags |= boost::match_not_eol;
    if (!subject.endsWord) flags |= boost::match_not_eow;
    if (!subject.allowsEmptyMatchAtBegin) flags |= boost::regex_constants::match_not_initial_null;
    if (subject.anchored) flags |= boost::match_continuous;
    return flags;
}

}  // namespace

struct RegularExpression::Compiled {
    boost::basic_regex<Character, TabulatedTraits> regex;
    /// Kept so that a search allocates nothing. An expression is used by one thread only.
    mutable boost::match_results<const Character*> match;
};

RegularExpression::RegularExpression(WideStringView text) {
    std::vector<Character> characters(text.begin(), text.end());
    characters.push_back(0);  // so that even an empty text has an address
    try {
        auto compiled = std::make_shared<Compiled>();
        compiled->regex.assign(characters.data(), text.size(), boost::regex_constants::perl);
        fCompiled = std::move(compiled);
    } catch (const std::exception& error) {
        fError = error.what();
    }
}

bool RegularExpression::Search(const Subject& subject, std::vector<Group>& groups) const {
    if (!fCompiled) return false;
    const auto& [regex, match] = *fCompiled;
    try {
        if (!boost::regex_search(subject.begin, subject.end, match, regex, MatchFlags(subject), subject.context)) {
            return false;
        }
    } catch (const std::exception& error) {
        throw TooComplex(error.what());
    }
    groups.clear();
    for (const auto& group : match) groups.push_back(group.matched ? Group{group.first, group.second} : Group{});
    return true;
}

bool RegularExpression::IsWordCharacter(UTF32TextChar c) {
    return IsPerlWordCharacter(c);
}

bool RegularExpression::IsLineSeparator(UTF32TextChar c) {
    return boost::BOOST_REGEX_DETAIL_NS::is_separator(static_cast<Character>(c));
}
