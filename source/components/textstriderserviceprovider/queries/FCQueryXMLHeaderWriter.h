#pragma once

#include "IFindChangeOptions.h"
#include "SavedQueries.h"
#include "host/xml/XMLOutStream.h"
#include "queries/QueryOptionFlags.h"

/// The base of the six panel writers. Write makes the file: the declaration, "Query" with its "Header", and the
/// panel's "Description", written by the panel from the session's options. The stream replaces the file only once
/// the whole document is written, so a failed save leaves the query that was there.
class FCQueryXMLHeaderWriter : public CZQUnknown<IFCQueryXMLWriter> {
public:
    FCQueryXMLHeaderWriter(IZQUnknown* boss, FindChangeSearchMode mode) : CZQUnknown(boss), fMode(mode) {}

    ErrorCode Write() final;

    /// The "QueryType" value and the qid of a search mode. Outside the six modes both are empty.
    static void GetQueryTypeAndId(WideString* typeName, WideString* qid, int32_t index);
    /// Leaves "Query" open, for the panel's "Description".
    static void WriteQueryHeader(IXMLOutStream& stream, const WideString& typeName, const WideString& qid);
    static void WriteBoolOptionElement(IXMLOutStream& stream, const WideString& elementName, bool value);

protected:
    FindChangeSearchMode GetMode() const { return fMode; }

    /// "FindChangeOptions" with every option that the mode saves. One that the options cannot tell is left out.
    static void WriteOptionsElement(IXMLOutStream& stream, const IFindChangeOptions& options,
                                    FindChangeSearchMode searchMode);

    /// Writes the children of "Description". False when a criterion of the formats could not be written, so that the
    /// query would find more than the options do.
    virtual bool WriteDescription(IXMLOutStream& stream, const IFindChangeOptions& options) const = 0;

private:
    static void WriteFlags(IXMLOutStream& stream, const IFindChangeOptions& options, FindChangeSearchMode searchMode,
                           const std::vector<const QueryOptionFlag*>& flags);

    FindChangeSearchMode fMode;
};
