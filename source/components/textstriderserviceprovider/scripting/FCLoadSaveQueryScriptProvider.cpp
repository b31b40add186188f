#include <algorithm>
#include <optional>

#include "SavedQueries.h"
#include "TextStriderImplementationIDs.h"
#include "host/core/Assert.h"
#include "host/core/StringUtils.h"
#include "host/script/CScriptProvider.h"
#include "plugins/FactoryRecord.h"
#include "scripting/FindChangeScriptingUtils.h"

// Saving, loading and deleting named queries. A mode's user queries lie in its folder of "Find-Change Queries" in the
// settings folder; ready-made ones in the same folder of the presets, under the locale's folder. A query's file is its
// name with ".xml" added.

namespace FindChangeScripting {
namespace {

using namespace FindChangeScript;

constexpr size_t kLongestQueryName = 255;
/// Besides the path separators.
constexpr std::u32string_view kForbiddenCharacters = U":*?\"<>|";
constexpr std::u32string_view kSpaces = U"\u0020\u2003\u3000";

/// By search mode; used as they stand.
constexpr std::string_view kQueryFolderNames[kSearchModeCount] = {"Text",   "GREP",          "Glyph",
                                                                  "Object", "Transliterate", "Color"};

/// A name names the file whose name it is: nothing in it may end, leave or climb out of the folder.
bool IsValidQueryName(const WideString& name) {
    const bool isOnlySpaces = name.find_first_not_of(kSpaces) == WideString::npos;
    return !name.empty() && name.size() <= kLongestQueryName && !Contains(name, U'\\') && !Contains(name, U'/') &&
           name != U"-" && name.find_first_of(kForbiddenCharacters) == WideString::npos && !isOnlySpaces &&
           !Contains(name, U'\0');
}

ErrorCode ValidateQueryName(IScriptRequestData* request, ZQString* name) {
    ScriptData value;
    if (const ErrorCode error = request->ExtractRequestData(kQueryNameParameter, value); error != kSuccess) {
        return error;
    }
    name->clear();
    Assert(value.GetString(name) == kSuccess, "errorCode == kSuccess");
    return IsValidQueryName(ToWide(*name)) ? kSuccess : kFindChangeInvalidQueryNameError;
}

ErrorCode ReadSearchMode(IScriptRequestData* request, FindChangeSearchMode* mode) {
    ScriptData value;
    if (const ErrorCode error = request->ExtractRequestData(kSearchModeParameter, value); error != kSuccess) {
        return error;
    }
    ScriptID enumerator;
    if (const ErrorCode error = value.GetEnumeration(&enumerator); error != kSuccess) return error;
    const int32_t found = SearchModeOfEnumerator(enumerator);
    if (!Assert(found >= 0, "Unknown Seacrh Mode Enumeration used in script."))
        return kFindChangeInvalidSearchModeError;
    *mode = static_cast<FindChangeSearchMode>(found);
    return kSuccess;
}

QXFile GetUserQueryFolder(FindChangeSearchMode mode) {
    QXFile folder = FileUtils::GetAppRoamingDataFolder(kQueryFolderName);
    FileUtils::AppendPath(folder, kQueryFolderNames[mode]);
    FileUtils::CreateFolderIfNeeded(folder);
    return folder;
}

QXFile GetPresetQueryFolder(FindChangeSearchMode mode) {
    QXFile folder = FileUtils::GetPresetsFolder(kQueryFolderName);
    FileUtils::AppendPath(folder, kQueryFolderNames[mode]);
    FileUtils::AppendLocalizedFolder(folder, WLocaleSetting::GetLocale());
    return folder;
}

QXFile InFolder(QXFile folder, const ZQString& name) {
    FileUtils::AppendPath(folder, name + "." + ZQString(kQueryFileExtension));
    return folder;
}

/// A user query hides a ready-made one of the same name.
std::optional<QXFile> FindQueryFile(const ZQString& name, FindChangeSearchMode mode) {
    for (const QXFile& file : {InFolder(GetUserQueryFolder(mode), name), InFolder(GetPresetQueryFolder(mode), name)}) {
        if (WFileUtility(file).FileExists()) return file;
    }
    return std::nullopt;
}

/// The writer replaces the file as a whole, so a failure leaves the query that was there.
ErrorCode SaveQueryToFile(const ZQString& name, FindChangeSearchMode mode) {
    const QXFile file = InFolder(GetUserQueryFolder(mode), name);
    const WFileUtility existing(file);
    if (existing.FileExists() && !existing.CanOpen(WFileUtility::Access::kWrite)) return kFindChangeQueryWriteError;
    return SavedQueries::Save(file, mode) == kSuccess ? kSuccess : kFindChangeQueryWriteError;
}

ErrorCode LoadQuery(const ZQString& name, FindChangeSearchMode mode) {
    const std::optional<QXFile> file = FindQueryFile(name, mode);
    if (!file) return kFindChangeQueryNotFoundError;
    const SavedQueries::LoadResult loaded = SavedQueries::Load(*file, kSuppressUI);
    return loaded.code == kQueryLoaded || loaded.applied ? kSuccess : kFailure;
}

ErrorCode DeleteQuery(const ZQString& name, FindChangeSearchMode mode) {
    const std::optional<QXFile> file = FindQueryFile(name, mode);
    if (!file) return kSuccess;
    return WFileUtility(*file).DeleteFileW() ? kSuccess : kFindChangeQueryWriteError;
}

struct QueryMethod {
    ScriptID method;
    ErrorCode (*run)(const ZQString& name, FindChangeSearchMode mode);
};

constexpr QueryMethod kMethods[] = {
    {kLoadQueryMethod, LoadQuery},
    {kSaveQueryMethod, SaveQueryToFile},
    {kDeleteQueryMethod, DeleteQuery},
};

class FCLoadSaveQueryScriptProvider final : public CScriptProvider {
public:
    using CScriptProvider::CScriptProvider;

    ErrorCode HandleMethod(ScriptID method, IScriptRequestData* request, IScript* parent) override {
        const auto served = std::ranges::find(kMethods, method, &QueryMethod::method);
        if (served == std::end(kMethods)) return CScriptProvider::HandleMethod(method, request, parent);

        ZQString name;
        if (const ErrorCode error = ValidateQueryName(request, &name); error != kSuccess) return error;
        FindChangeSearchMode mode = kTextSearchMode;
        if (const ErrorCode error = ReadSearchMode(request, &mode); error != kSuccess) return error;
        return served->run(name, mode);
    }
};

const Factory<FCLoadSaveQueryScriptProvider> kFactory(kFCLoadSaveQueryScriptProviderImpl);

}  // namespace
}  // namespace FindChangeScripting
