/*
 * Registers the bosses behind the find/change service: its commands, the text strider clients and
 * the bosses for their data. Two helpers build the definitions that several bosses have in common,
 * and the table, which acts when constructed, adds the rest.
 */
#include "IFindChangeAction.h"
#include "IFindChangeCmdData.h"
#include "IFindChangeService.h"
#include "IFoundTextSink.h"
#include "IReplaceAllTextData.h"
#include "IReplaceAllTextUtil.h"
#include "IReplacedRangesData.h"
#include "ITextStriderClient.h"
#include "ITextStriderProgressMonitor.h"
#include "TextStriderIDs.h"
#include "TextStriderImplementationIDs.h"
#include "core/BossTable.h"
#include "host/command/ICommand.h"
#include "host/core/Session.h"
#include "host/text/ITextIndexMarkers.h"

namespace standin {
namespace {

// Puts the command and its data on one boss, so whoever holds the command can reach the data by
// interface.
BossDefinition TextCommand(ClassID boss, ImplementationID command) {
    return {boss, {Module<ICommand>(command), Module<IFindChangeCmdData>(kFindChangeCmdDataImpl)}};
}

BossDefinition TextClient(ClassID boss) {
    return {boss,
            {Module<ITextStriderClient>(kFindChangeClientImpl), Module<IFindChangeAction>(kFindChangeActionImpl),
             Module<ITextStriderProgressMonitor>(kTextStriderProgressMonitorImpl)}};
}

// kFindChangeClientBoss and kScriptChangeAllClientBoss are each listed twice, which relies on
// entries for the same boss adding up: TextClient gives the common modules, the second entry the
// data particular to that client.
const BossTable kBosses{
    {kFindChangeServiceBoss, {Module<IFindChangeService>(kFindChangeServiceImpl)}},
    TextCommand(kFindTextCmdBoss, kFindTextCmdImpl),
    TextCommand(kReplaceTextCmdBoss, kVQReplaceTextCmdImpl),
    TextCommand(kReplaceFindTextCmdBoss, kReplaceFindTextCmdImpl),
    TextCommand(kReplaceAllTextCmdBoss, kReplaceAllTextCmdImpl),
    TextClient(kFindChangeClientBoss),
    {kFindChangeClientBoss, {Data<IFoundTextSink>()}},
    TextClient(kScriptChangeAllClientBoss),
    {kScriptChangeAllClientBoss, {Data<IReplacedRangesData>(), Data<ITextIndexIDListData>()}},
    {kReplaceAllTextDataBoss, {Module<IReplaceAllTextData>(kReplaceAllTextDataImpl)}},
    {kApplyNFormatsCmdBoss, {Module<ICommand>(kApplyNFormatsCmdImpl)}},
    {kApplyNOTFAttributesCmdBoss, {Module<ICommand>(kApplyNOTFAttributesCmdImpl)}},
    {kUtilsBoss, {Module<IReplaceAllTextUtil>(kReplaceAllTextUtilImpl)}},
};

}  // namespace
}  // namespace standin
