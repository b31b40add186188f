#pragma once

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
