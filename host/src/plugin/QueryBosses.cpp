/*
 * Declares the bosses that save and load queries as XML. There is a writer and a reader for each
 * of six panels, put together by two helper functions, along with the command that reads a query
 * and the migration of settings.
 */
#include "SavedQueries.h"
#include "TextStriderImplementationIDs.h"
#include "core/BossTable.h"
#include "host/file/SettingsMigration.h"

namespace standin {
namespace {

// A vector is built at run time, unlike the constexpr definitions used elsewhere. It must stay
// above kBosses, whose rows copy it through Reader; below it, they would read a vector that does
// not exist yet.
const std::vector<InterfaceDefinition> kReaderData = {
    Module<IXMLDOMDocumentPtrHack>(kXMLDOMDocumentPtrHackImpl),
    Data<IUIFlagData>(),
    Data<IIntData>(),
    Data<IStringData>(),
};

// Puts the panel's own reader first and appends a copy of the common data, so the six readers
// differ in one interface only.
std::vector<InterfaceDefinition> Reader(ImplementationID implementation) {
    std::vector<InterfaceDefinition> interfaces{Module<IFCQueryXMLReader>(implementation)};
    interfaces.insert(interfaces.end(), kReaderData.begin(), kReaderData.end());
    return interfaces;
}

// A writer needs only the file to write to, so it takes nothing from kReaderData.
std::vector<InterfaceDefinition> Writer(ImplementationID implementation) {
    return {Module<IFCQueryXMLWriter>(implementation), Data<IFileData>()};
}

// The reader command carries its own file, flags and values, since the reader bosses have no file
// data.
const BossTable kBosses{
    {kFCTextPanelQueryXMLWriterBoss, Writer(kFCTextPanelQueryXMLWriterImpl)},
    {kFCGrepPanelQueryXMLWriterBoss, Writer(kFCGrepPanelQueryXMLWriterImpl)},
    {kFCGlyphPanelQueryXMLWriterBoss, Writer(kFCGlyphPanelQueryXMLWriterImpl)},
    {kFCObjectPanelQueryXMLWriterBoss, Writer(kFCObjectPanelQueryXMLWriterImpl)},
    {kFCTransliteratePanelQueryXMLWriterBoss, Writer(kFCTransliteratePanelQueryXMLWriterImpl)},
    {kFCColorPanelQueryXMLWriterBoss, Writer(kFCColorPanelQueryXMLWriterImpl)},

    {kFCTextPanelQueryXMLReaderBoss, Reader(kFCTextPanelQueryXMLReaderImpl)},
    {kFCGrepPanelQueryXMLReaderBoss, Reader(kFCGrepPanelQueryXMLReaderImpl)},
    {kFCGlyphPanelQueryXMLReaderBoss, Reader(kFCGlyphPanelQueryXMLReaderImpl)},
    {kFCObjectPanelQueryXMLReaderBoss, Reader(kFCObjectPanelQueryXMLReaderImpl)},
    {kFCTransliteratePanelQueryXMLReaderBoss, Reader(kFCTransliteratePanelQueryXMLReaderImpl)},
    {kFCColorPanelQueryXMLReaderBoss, Reader(kFCColorPanelQueryXMLReaderImpl)},

    {kFCQueryXMLReaderCmdBoss,
     {Module<ICommand>(kFCQueryXMLReaderCmdImpl), Data<IFileData>(), Data<IUIFlagData>(), Data<IIntData>(),
      Data<IBoolData>(), Data<IStringData>()}},
    {kFCQuerySettingsMigrationBoss, {Module<ISettingsMigration>(kFCQuerySettingsMigrationImpl)}},
};

}  // namespace
}  // namespace standin
