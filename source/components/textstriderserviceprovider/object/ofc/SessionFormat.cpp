/*
 * Looks up one attribute in the format that the session holds for object searches. The result
 * points into the list of the options and is not the caller's to free, so read it at once.
 */
#include "object/ofc/SessionFormat.h"

#include "IFindChangeOptions.h"
#include "host/core/Session.h"

const AttributeValue* FindInSessionFormat(FindChangeSide side, ClassID attribute) {
    const auto options = QuerySessionPreferences<IFindChangeOptions>();
    IDataBase* database = options ? options->GetUIDAttrDB() : nullptr;
    if (!database) return nullptr;
    const AttributeBossList* list = side == kFindSide ? options->GetFindAttributes(database, kObjectSearchMode)
                                                      : options->GetChangeAttributes(database, kObjectSearchMode);
    return list ? list->Find(attribute) : nullptr;
}
