/*
 * Runs the loading of a saved find/change query as one command. The file is parsed, the version
 * and query ID are copied from its header into members, and those members alone decide whether a
 * reader is created. That reader works on the parsed document, which is lent to it for one call,
 * and its result is copied back into the command's own data interfaces. ReadQueryHeader therefore
 * has to run before ValidateHeader, and the document has to outlive RunReader.
 */
#include <algorithm>

#include "SavedQueries.h"
#include "TextStriderImplementationIDs.h"
#include "host/core/Locale.h"
#include "host/core/StringUtils.h"
#include "host/ui/CAlert.h"
#include "host/xml/XMLParser.h"
#include "plugins/FactoryRecord.h"
#include "queries/CPanelQueryXMLReader.h"
#include "queries/SavedQueryXMLNames.h"

namespace Names = SavedQueryXMLNames;

namespace {

/// Lends the parsed file to a reader; it owns nothing.
class XMLDOMDocumentPtrHack final : public CZQUnknown<IXMLDOMDocumentPtrHack> {
public:
    using CZQUnknown::CZQUnknown;

    const IQXXMLDOMDocument* GetDocument() const override { return fDocument; }
    void SetDocument(const IQXXMLDOMDocument* document) override { fDocument = document; }

private:
    // Null except while RunReader has lent a document out; a pointer kept longer would dangle once
    // the command's Do returns.
    const IQXXMLDOMDocument* fDocument = nullptr;
};

/// The edition in the high byte, the group of scripts in the low one.
uint16_t GetLocaleValue() {
    const LocaleSetting locale = WLocaleSetting::GetLocale();
    constexpr uint16_t kEditionMask = 0xFF00;
    // The mask drops the low byte of featureSet and the cast keeps kind within eight bits, so
    // neither half disturbs the other: 0x0103 with a kind of 2 gives 0x0102.
    return static_cast<uint16_t>((locale.featureSet & kEditionMask) | static_cast<uint8_t>(locale.kind));
}

bool IsOfEdition(uint16_t localeValue, Product product) {
    return localeValue >> 8 == static_cast<uint8_t>(product);
}

/// The object and colour modes are missing from two editions, and transliteration from the editions for Roman
/// scripts alone.
bool IsModeAvailable(FindChangeSearchMode mode) {
    const uint16_t value = GetLocaleValue();
    switch (mode) {
        case kObjectSearchMode:
        case kColorSearchMode:
            return !IsOfEdition(value, Product::kAll) && !IsOfEdition(value, Product::kCopyEditor);
        case kTransliterateSearchMode: {
            constexpr uint16_t kRomanOnly[] = {0x0100, 0x0200, 0x0400};
            // The whole value is compared, so the low byte must be zero as well: 0x0200 rules
            // transliteration out, while 0x0201 is not in the list and allows it.
            return std::ranges::find(kRomanOnly, value) == std::end(kRomanOnly);
        }
        default:
            return true;
    }
}

// RunReader uses the mode as the index, so the order here must follow the values of
// FindChangeSearchMode. An entry left out would be value-initialised without a compile error.
constexpr ClassID kReaderBosses[kSearchModeCount] = {
    kFCTextPanelQueryXMLReaderBoss,   kFCGrepPanelQueryXMLReaderBoss,          kFCGlyphPanelQueryXMLReaderBoss,
    kFCObjectPanelQueryXMLReaderBoss, kFCTransliteratePanelQueryXMLReaderBoss, kFCColorPanelQueryXMLReaderBoss,
};

constexpr std::string_view kInvalidQueryKey = "kInvalidQueryTypeFoundErrorString";

/// Loads a saved query into the session's options. It leaves a QueryErrorCode in its IIntData, whether the options
/// now hold the query or a part of it in its IBoolData, and why the code is not kQueryLoaded in its IStringData.
class FCQueryXMLReaderCmd final : public Command {
public:
    explicit FCQueryXMLReaderCmd(IZQUnknown* boss) : Command(boss) { SetTarget(Target::kPreferences); }

    ZQString CreateName() const override { return "Load Find Change Query"; }

    void Do() override {
        SetOutcome(kQueryIncomplete, {});
        const QXFile file = InterfacePtr<IFileData>(this)->Get();
        const auto stream = StreamUtil::CreateFileStreamRead(file);
        if (!stream) return SetOutcome(kQueryIncomplete, "the query file cannot be opened");
        const InterfacePtr<IQXXMLParser> parser = QueryXMLParser();
        if (!parser) return SetOutcome(kQueryIncomplete, "there is no XML parser");
        ZQString parseError;
        const auto document = parser->Parse(*stream, &parseError);
        if (!document) return SetOutcome(kQueryIncomplete, "the query file is not readable XML: " + parseError);

        ReadQueryHeader(document->GetDocumentElement());
        const std::optional<FindChangeSearchMode> mode = ValidateHeader();
        // After a refusal nothing is left to do, because Refuse has already stored the code and
        // the reason.
        if (mode) RunReader(*mode, *document);
    }

private:
    void ReadQueryHeader(const IQXXMLDOMElement& root) {
        const IQXXMLDOMElement* header = nullptr;
        ForEachChildElement(root, [&](const IQXXMLDOMElement& child) {
            // The first header wins and later ones are ignored. Inside it the opposite holds: a
            // repeated child overwrites what an earlier one gave.
            if (!header && child.GetNodeName() == Names::kHeader) header = &child;
        });
        if (!header) return;
        ForEachChildElement(*header, [&](const IQXXMLDOMElement& child) {
            const WideString& name = child.GetNodeName();
            if (name == Names::kVersion) {
                CopyBoth(child, Names::kMajor, fMajor, Names::kMinor, fMinor);
            } else if (name == Names::kQueryType) {
                CopyBoth(child, Names::kValue, fQueryType, Names::kQid, fQid);
            } else if (const WideString* value = child.FindAttribute(Names::kValue);
                       value && name == Names::kApplication) {
                fApplication = *value;
            }
        });
    }

    /// Only an element that has both attributes counts.
    static void CopyBoth(const IQXXMLDOMElement& element, const WideString& firstName, WideString& first,
                         const WideString& secondName, WideString& second) {
        // Both attributes are looked up before either is assigned, so a second version element
        // with a major but no minor leaves the first pair whole instead of mixing the two.
        const WideString* firstValue = element.FindAttribute(firstName);
        const WideString* secondValue = element.FindAttribute(secondName);
        if (!firstValue || !secondValue) return;
        first = *firstValue;
        second = *secondValue;
    }

    /// The mode of a query that this application can load.
    std::optional<FindChangeSearchMode> ValidateHeader() {
        // Versions are compared as text, so the same number spelled with a leading zero is
        // refused.
        if (fMajor != Names::kMajorVersion || fMinor != Names::kMinorVersion) {
            return Refuse("the query is not of version " + ToUTF8(Names::kMajorVersion) + "." +
                          ToUTF8(Names::kMinorVersion));
        }
        const std::optional<int32_t> qid = StringUtils::GetAsNumber(ToUTF8(fQid));
        // The range check has to come before the cast, since the mode later indexes kReaderBosses.
        if (!qid || !IsSearchMode(*qid)) return Refuse("the query names no search mode");
        const auto mode = static_cast<FindChangeSearchMode>(*qid);
        // The type's name only serves the message; the query ID alone selects the mode.
        if (!IsModeAvailable(mode)) return Refuse("this application has no " + ToUTF8(fQueryType) + " queries");
        return mode;
    }

    // Returning nullopt lets ValidateHeader report and leave in one statement. The alert shows a
    // general text and only with full UI; the precise reason goes into the IStringData in either
    // case.
    std::nullopt_t Refuse(const ZQString& reason) {
        if (InterfacePtr<IUIFlagData>(this)->Get() == kFullUI) {
            CAlert::WarningAlert(StringUtils::Translate(kInvalidQueryKey));
        }
        SetOutcome(kQueryRefused, reason);
        return std::nullopt;
    }

    void RunReader(FindChangeSearchMode mode, const IQXXMLDOMDocument& document) {
        const auto reader = CreateObject<IFCQueryXMLReader>(kReaderBosses[mode]);
        const InterfacePtr<IXMLDOMDocumentPtrHack> holder(reader);
        const InterfacePtr<IUIFlagData> uiFlags(reader);
        if (!holder || !uiFlags) return SetOutcome(kQueryIncomplete, "the query cannot be read");
        holder->SetDocument(&document);
        uiFlags->Set(InterfacePtr<IUIFlagData>(this)->Get());
        reader->Read();
        // Taken back at once, because the reader does not own the document and must not keep a
        // pointer to it.
        holder->SetDocument(nullptr);

        const int32_t code = InterfacePtr<IIntData>(reader)->Get();
        const InterfacePtr<IStringData> problem(reader);
        SetOutcome(code, problem ? problem->Get() : ZQString());
        // This has to follow SetOutcome, which resets the flag to false. An incomplete read still
        // gives true, since commands may already have changed the options, whereas an incomplete
        // outcome from Do leaves false because no reader ran.
        InterfacePtr<IBoolData>(this)->Set(code != kQueryRefused);
    }

    void SetOutcome(int32_t code, const ZQString& problem) {
        InterfacePtr<IIntData>(this)->Set(code);
        InterfacePtr<IBoolData>(this)->Set(false);
        InterfacePtr<IStringData>(this)->Set(problem);
    }

    WideString fMajor;
    WideString fMinor;
    WideString fQueryType;
    WideString fQid;
    WideString fApplication;
};

const Factory<XMLDOMDocumentPtrHack> kHolderFactory(kXMLDOMDocumentPtrHackImpl);
const Factory<FCQueryXMLReaderCmd> kCommandFactory(kFCQueryXMLReaderCmdImpl);

}  // namespace
