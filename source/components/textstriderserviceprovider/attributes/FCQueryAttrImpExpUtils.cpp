/*
 * Chooses the handler for the font style or font attribute class; for other classes callers get a
 * null pointer.
 */
#include "attributes/FCFontStyleHandler.h"
#include "attributes/FCUIDHandlers.h"
#include "host/attribute/TextAttributeIDs.h"

std::unique_ptr<IFCQueryAttrImpExp> CreateQueryAttrHandler(ClassID attrClass) {
    if (attrClass == kTextAttrFontStyleBoss) return std::make_unique<FCFontStyleHandler>();
    if (attrClass == kTextAttrFontUIDBoss) return std::make_unique<FCFontUIDHandler>();
    return nullptr;
}
