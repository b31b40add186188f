#pragma once

#include "FindChangeTypes.h"
#include "TextStriderIDs.h"
#include "host/command/CmdUtils.h"
#include "host/core/ObjectModel.h"
#include "host/file/FileUtils.h"
#include "host/ui/UIFlags.h"

// A saved query holds the options of one search mode; docs/query-file.md describes the file.

class IQXXMLDOMDocument;

/// Where the queries are kept, within the settings and the presets folder.
inline constexpr std::string_view kQueryFolderName = "Find-Change Queries";
inline constexpr std::string_view kQueryFileExtension = "xml";

/// What the load command and the readers leave in their IIntData.
enum QueryErrorCode : int32_t {
    kQueryRefused = -1,  ///< for its header or in this locale, or declined by the user: nothing has changed
    kQueryLoaded = 0,
    kQueryIncomplete = 1,  ///< loaded in part, or not readable at all
};

/// Its boss has an IFileData, for the file to write.
class IFCQueryXMLWriter : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x8423};

    /// Writes the session's options of the writer's mode. After a failure the file is as it was.
    virtual ErrorCode Write() = 0;
};

inline constexpr ZQIID IID_IFCQUERYXMLREADER{0x8425};

/// Its boss takes an IXMLDOMDocumentPtrHack and an IUIFlagData. It leaves a QueryErrorCode in its IIntData, and in its
/// IStringData every part that it left out, in the order of the file.
class IFCQueryXMLReader : public IZQUnknown {
public:
    static constexpr ZQIID kIID = IID_IFCQUERYXMLREADER;

    /// Replays the query as option commands, in one abortable sequence. A reader serves one load.
    virtual void Read() = 0;
};

/// Lends a reader the parsed file, for the time of its Read.
class IXMLDOMDocumentPtrHack : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x8424};

    virtual const IQXXMLDOMDocument* GetDocument() const = 0;
    virtual void SetDocument(const IQXXMLDOMDocument* document) = 0;
};

namespace SavedQueries {

/// By search mode.
inline constexpr ClassID kWriterBosses[kSearchModeCount] = {
    kFCTextPanelQueryXMLWriterBoss,   kFCGrepPanelQueryXMLWriterBoss,          kFCGlyphPanelQueryXMLWriterBoss,
    kFCObjectPanelQueryXMLWriterBoss, kFCTransliteratePanelQueryXMLWriterBoss, kFCColorPanelQueryXMLWriterBoss,
};

/// Runs the writer of `mode`. One that cannot be made is a failure.
inline ErrorCode Save(const QXFile& file, FindChangeSearchMode mode) {
    const auto writer = CreateObject<IFCQueryXMLWriter>(IsSearchMode(mode) ? kWriterBosses[mode] : kInvalidClass);
    if (!writer) return kFailure;
    InterfacePtr<IFileData>(writer)->Set(file);
    return writer->Write();
}

/// What the load command leaves in its IIntData, IBoolData and IStringData.
struct LoadResult {
    int32_t code = kQueryIncomplete;
    /// Whether the query, or a part of it, is in the options now.
    bool applied = false;
    /// For the user: why the code is not kQueryLoaded.
    ZQString problem;
};

/// Processes the load command. If that fails, the global error code says so and nothing is applied.
inline LoadResult Load(const QXFile& file, UIFlags uiFlags) {
    const InterfacePtr<ICommand> command = CmdUtils::CreateCommand(kFCQueryXMLReaderCmdBoss);
    if (command) {
        InterfacePtr<IFileData>(command)->Set(file);
        InterfacePtr<IUIFlagData>(command)->Set(uiFlags);
    }
    if (CmdUtils::ProcessCommand(command) != kSuccess) return {.problem = "the options cannot be set"};
    return {InterfacePtr<IIntData>(command)->Get(), InterfacePtr<IBoolData>(command)->Get(),
            InterfacePtr<IStringData>(command)->Get()};
}

}  // namespace SavedQueries
