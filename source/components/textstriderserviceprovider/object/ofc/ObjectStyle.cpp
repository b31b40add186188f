/*
 * Compares and applies object styles without going through a route. The comparer keeps the style
 * it was given. The changer holds none: it asks the session's options at each Change, so what it
 * applies depends on their state at that moment.
 */
#include "object/ofc/ObjectStyle.h"

#include "IFindChangeOptions.h"
#include "host/attribute/Resources.h"
#include "host/core/Session.h"
#include "host/layout/ObjectStyles.h"
#include "object/ofc/AttributeRoute.h"

namespace {

/// kInvalidUID when the style cannot be had there.
UID ImportChangeStyle(IDataBase* database) {
    const auto options = QuerySessionPreferences<IFindChangeOptions>();
    if (!options || !QueryWorkspaceOf(database)) return kInvalidUID;
    const UID style = options->GetChangeObjectStyle(database, WhenMissing::kImport);
    // The UID counts only if it opens as a style in this database.
    return InterfacePtr<IStyleAttributes>(database, style) ? style : kInvalidUID;
}

}  // namespace

bool OFCObjectStyleComparer::Compare(const UIDRef& item) const {
    const InterfacePtr<IAppliedObjectStyle> applied(item);
    if (!applied) return false;
    const UIDRef style(item.GetDataBase(), applied->GetObjectStyle());
    if (style.GetDataBase() == fStyle.GetDataBase()) return style == fStyle;
    // UIDs of different databases cannot be compared, so the names decide. A sought style that no
    // longer exists matches nothing.
    return fStyle.ExistsInDB() && GetResourceName(style) == GetResourceName(fStyle);
}

bool OFCObjectStyleChanger::Change(const UIDList& items, UIDList* skipped) const {
    if (const UID style = ImportChangeStyle(items.GetDataBase())) {
        return Succeeds(UtilsBoss::QueryUtils<IObjectStyleUtils>()->CreateApplyCommand(items, style));
    }
    if (skipped) *skipped = items;
    return false;
}
