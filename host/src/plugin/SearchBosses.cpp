/*
 * Adds the find/change utilities to the shared utils boss and gives the find-string function
 * object a boss of its own.
 */
#include "IFindChangeUtils.h"
#include "IFindStringFunObj.h"
#include "TextStriderIDs.h"
#include "TextStriderImplementationIDs.h"
#include "core/BossTable.h"
#include "host/core/Session.h"

namespace standin {
namespace {

const BossTable kBosses{
    {kUtilsBoss, {Module<IFindChangeUtils>(kFindChangeUtilsImpl)}},
    {kFindStringFunObjBoss, {Module<IFindStringFunObj>(kFindStringFunObjImpl)}},
};

}  // namespace
}  // namespace standin
