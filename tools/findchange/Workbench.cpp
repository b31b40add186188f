/*
 * Puts the workbench's flag and the three strider services back to where a search starts afresh.
 */
#include "Workbench.h"

#include "IColorSearchStrider.h"
#include "IFontSearchStrider.h"
#include "ITextStrider.h"
#include "TextStriderIDs.h"
#include "host/core/Services.h"
#include "host/core/Session.h"

void EndWalks(Workbench& workbench) {
    workbench.restartSearch = true;
    const auto registry = QuerySessionInterface<IJ7ServiceRegistry>();
    const InterfacePtr<IColorSearchStrider> colors(registry->QueryDefaultServiceProvider(kColorSearchStriderService));
    // Each service is looked up and tested separately, so one that is missing does not keep the
    // others from being reset.
    if (colors) colors->Reset();
    const InterfacePtr<IFontSearchStrider> fonts(registry->QueryDefaultServiceProvider(kFontSearchStriderService));
    if (fonts) fonts->Invalidate();
    const InterfacePtr<ITextStrider> text(registry->QueryDefaultServiceProvider(kTextStriderService));
    if (text) text->Stop();
}
