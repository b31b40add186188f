/*
 * Declares the bosses of the font search: the strider with its service provider, and the client
 * that holds the find font data, the action and the progress monitor.
 */
#include "IFindChangeAction.h"
#include "IFindFontCmdData.h"
#include "IFontSearchStrider.h"
#include "IROSFontGroupsCache.h"
#include "ITextStriderClient.h"
#include "ITextStriderProgressMonitor.h"
#include "TextStriderIDs.h"
#include "TextStriderImplementationIDs.h"
#include "core/BossTable.h"
#include "host/core/Services.h"
#include "host/core/Session.h"

namespace standin {
namespace {

// The session boss gets its font group cache here and other interfaces in OptionsBosses.cpp, so
// this row is not its full definition.
const BossTable kBosses{
    {kSessionBoss, {Module<IROSFontGroupsCache>(kROSFontGroupsCacheImpl)}},
    {kFontSearchStriderServiceProviderBoss,
     {Module<IJ7ServiceProvider>(kFontSearchStriderServiceProviderImpl),
      Module<IFontSearchStrider>(kFontSearchStriderImpl)}},
    {kFindFontClientBoss,
     {Module<ITextStriderClient>(kFindFontClientImpl), Module<IFindFontCmdData>(kFindFontCmdDataImpl),
      Module<IFindChangeAction>(kFindChangeActionImpl),
      Module<ITextStriderProgressMonitor>(kTextStriderProgressMonitorImpl)}},
};

}  // namespace
}  // namespace standin
