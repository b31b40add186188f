/*
 * Registers the strider service, the scope factory utilities, the scope and cursor bosses, the
 * story-delete observer and the text focuses. Interfaces on one boss can be reached from each
 * other, which is how an implementation gets at the plain data slots placed next to it.
 */
#include "IStriderScopeFactoryUtils.h"
#include "ITextStrider.h"
#include "StriderScopeInterfaceIDs.h"
#include "TextStriderIDs.h"
#include "TextStriderImplementationIDs.h"
#include "core/BossTable.h"
#include "core/Subject.h"
#include "host/core/Services.h"
#include "host/core/Session.h"
#include "host/text/ITextFocus.h"

namespace standin {
namespace {

// Implementations given as IZQUnknown or IObserver carry an explicit interface ID, because so
// general a type does not say under which ID they are to be found.
const BossTable kBosses{
    // The flag is set while a script changes all.
    {kTextStriderServiceProviderBoss,
     {Module<IJ7ServiceProvider>(kTextStriderServiceProviderImpl), Module<ITextStrider>(kTextStriderImpl),
      Host<Subject>(), Data<IBoolData>()}},
    {kUtilsBoss, {Module<IStriderScopeFactoryUtils>(kStriderScopeFactoryUtilsImpl)}},

    // The number is the scope's kind.
    {kStriderScopeBoss, {Module<ITextStriderScope>(kTextStriderScopeImpl), Data<IIntData>()}},
    {kDocTextStriderScopeBoss, {Module<IZQUnknown>(kDocTextStriderScopeImpl, IID_IDOCTEXTSTRIDERSCOPE)}},
    {kStriderScopeCursorBoss, {Module<IZQUnknown>(kStriderScopeCursorImpl, IID_ISTRIDERSCOPECURSOR)}},
    {kStriderStoryDeleteObserverBoss,
     {Module<IObserver>(kStriderStoryDeleteObserverImpl, IID_ISTRIDERSTORYDELETEOBSERVER)}},

    {kStriderClientFocusBoss, {Module<ITextFocus>(kVQClientFocusImpl)}},
    {kStriderPositionFocusBoss, {Module<ITextFocus>(kTextStriderPositionImpl), Data<IOwnerData>()}},
    {kStriderScopeFocusBoss, {Module<ITextFocus>(kTextStriderScopeFocusImpl), Data<IOwnerData>()}},
};

}  // namespace
}  // namespace standin
