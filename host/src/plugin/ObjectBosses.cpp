/*
 * Declares the bosses that find and change objects: the strider, four commands, and the suite
 * through which a selection reaches them. The commands differ in their implementation alone and
 * share one kind of command data.
 */
#include "IObjectFindChangeCmdData.h"
#include "IObjectFindChangeSuite.h"
#include "TextStriderIDs.h"
#include "TextStriderImplementationIDs.h"
#include "core/BossTable.h"
#include "core/Subject.h"
#include "host/core/Services.h"
#include "host/selection/ISelection.h"

namespace standin {
namespace {

// Every command in the table below takes this definition, so a change of it reaches all four.
constexpr InterfaceDefinition kCommandData = Module<IObjectFindChangeCmdData>(kObjectFindChangeCmdDataImpl);

// The selection rows put one interface, IObjectFindChangeSuite, on five bosses with five
// implementations. A caller can ask for the same suite whether layout, text, a table or nothing
// special is selected.
const BossTable kBosses{
    {kObjectStriderServiceProviderBoss,
     {Module<IJ7ServiceProvider>(kObjectStriderServiceProviderImpl), Module<IObjectStrider>(kObjectStriderImpl),
      Host<Subject>()}},

    {kFindObjectCmdBoss, {Module<ICommand>(kFindObjectCmdImpl), kCommandData}},
    {kReplaceObjectCmdBoss, {Module<ICommand>(kReplaceObjectCmdImpl), kCommandData}},
    {kReplaceFindObjectCmdBoss, {Module<ICommand>(kReplaceFindObjectCmdImpl), kCommandData}},
    {kReplaceAllObjectCmdBoss, {Module<ICommand>(kReplaceAllObjectCmdImpl), kCommandData}},

    {kSelectionManagerBoss, {Module<IObjectFindChangeSuite>(kObjectFindChangeASBImpl)}},
    {kLayoutSelectionBoss, {Module<IObjectFindChangeSuite>(kObjectFindChangeLayoutCSBImpl)}},
    {kTextSelectionBoss, {Module<IObjectFindChangeSuite>(kObjectFindChangeTextCSBImpl)}},
    {kTableSelectionBoss, {Module<IObjectFindChangeSuite>(kObjectFindChangeTableCSBImpl)}},
    {kDefaultSelectionBoss, {Module<IObjectFindChangeSuite>(kObjectFindChangeDefaultCSBImpl)}},
};

}  // namespace
}  // namespace standin
