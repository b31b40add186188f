#pragma once

#include "host/database/IDataBase.h"

namespace standin {

/// Whether edits of the database make undo steps. False for nil.
bool IsDocumentDataBase(const IDataBase* database);

/// For the end of the session.
void CloseAllDataBases();
void DestroyAllDataBases();

}  // namespace standin
