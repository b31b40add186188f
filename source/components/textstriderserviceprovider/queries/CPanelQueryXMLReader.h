#pragma once

#include "SavedQueries.h"
#include "attributes/MissingNames.h"
#include "queries/QueryAttributes.h"
#include "queries/QueryFormatSettings.h"
#include "queries/QueryProblems.h"

/// The base of the six panel readers. Read replays the query in one abortable sequence: it makes the reader's mode the
/// current one, hands each child of every "Description" to the panel, and then sends what the panel has held back.
/// Whatever cannot be read is left out and makes the load partial; a user who may be asked can then drop it all.
class CPanelQueryXMLReader : public CZQUnknown<IFCQueryXMLReader> {
public:
    CPanelQueryXMLReader(IZQUnknown* boss, FindChangeSearchMode mode) : CZQUnknown(boss), fMode(mode) {}

    void Read() final;

protected:
    FindChangeSearchMode GetMode() const { return fMode; }

    /// Before the search mode is set.
    virtual void BeginReading() {}
    /// One element child of "Description". One of an unknown name is skipped.
    virtual void ReadElement(const IQXXMLDOMElement& element) = 0;
    /// After the whole document, errors or not.
    virtual void EndReading() {}
    /// Sends what the panel has held back, once the load is to stay.
    virtual void ApplyHeldState() {}

    /// Makes the load partial. Every reason is reported, in the order of the file.
    void Fail(const ZQString& reason);
    /// Makes the load partial for names that nothing supplies, each told with what refers to it: the attribute of
    /// `attrClass`, or for an entry without a class the kind of the name. For `otherwise` when no name was missing,
    /// and something else went wrong.
    void FailNames(std::optional<ClassID> attrClass, const std::vector<MissingName>& names, const ZQString& otherwise);
    /// Fails when an option command that was sent did not succeed.
    void Check(ErrorCode sent, const WideString& element);

    /// The number in its "value", which must fit 16 bits; nothing when it has none.
    std::optional<int16_t> ReadSmallNumber(const IQXXMLDOMElement& element);
    /// Sends the number in its "value" at once.
    void SendNumber(const IQXXMLDOMElement& element, ClassID command);

    /// Sends the options of "FindChangeOptions" that the mode saves; others are skipped.
    void ReadOptionFlags(const IQXXMLDOMElement& options);
    /// An element with a "cls_id" into `list`. Fails when the element cannot be read, and answers whether it was.
    bool ReadAttribute(const IQXXMLDOMElement& element, FindChangeSide side, AttributeHandlers handlers,
                       AttributeLevels levels, AttributeBossList& list, const WideString& parent);
    /// Fails for an attribute that could not be read, or does not belong where it stands. `missing` are the names that
    /// its reading could not find.
    void FailAttribute(const IQXXMLDOMElement& element, AttributeImport outcome, ClassID attrClass,
                       const std::vector<MissingName>& missing, const WideString& parent);
    /// "FindFormatSettings" or "ReplaceFormatSettings" in the form of the text-based panels.
    TextFormatSettings ReadTextFormatSettings(const IQXXMLDOMElement& settings, FindChangeSide side);
    /// Sends both formats of a text-based panel.
    void SendTextFormats(const TextFormatSettings& find, const TextFormatSettings& change);

private:
    void ReadDescriptions(const IQXXMLDOMElement& root);
    void ReadTextEntry(const IQXXMLDOMElement& entry, TextFormatSettings& format, const WideString& parent);
    /// Ends or aborts the sequence.
    void Finish(CommandSequence& sequence);
    bool MayKeepPartialQuery() const;

    FindChangeSearchMode fMode;
    int32_t fCode = kQueryLoaded;
    QueryProblems fProblems;
};

/// Calls `visit` with each child of `element` that is an element.
template <class Visit>
void ForEachChildElement(const IQXXMLDOMElement& element, Visit visit) {
    for (int32_t index = 0; index < element.GetChildCount(); ++index) {
        const IQXXMLDOMNode* child = element.GetChild(index);
        if (const IQXXMLDOMElement* childElement = child ? child->AsElement() : nullptr) visit(*childElement);
    }
}
