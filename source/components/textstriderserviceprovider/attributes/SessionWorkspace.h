#pragma once

#include <string_view>

#include "host/attribute/Resources.h"
#include "host/core/Session.h"

/// The application's workspace, where saved queries find the objects that they name. Nil without a session.
inline InterfacePtr<IWorkspace> QuerySessionWorkspace() {
    const ISession* session = GetExecutionContextSession();
    return session ? session->QueryWorkspace() : nullptr;
}

inline IDataBase* GetSessionWorkspaceDataBase() {
    return GetDataBase(QuerySessionWorkspace());
}

/// The object in the workspace that a saved query names, for the query's options to refer to; kInvalidUID for an
/// empty name or one that nothing has.
///
/// The workspace is where a query was saved from, but it lasts only as long as the application runs, and a query is
/// read back in a later run as often as in the same one. So a name that the application does not define itself is
/// looked for in the front document, the one that the query is loaded for, and brought from there into the
/// workspace, as a save brings what only a document has. What an earlier document brought into the workspace is never
/// taken for the front one's: each document gets what it would get alone. A language needs nothing but its name, and
/// is made when neither has it, as a font family is taken from the installed fonts.
UID FindQueryObject(ResourceKind kind, std::string_view name);
