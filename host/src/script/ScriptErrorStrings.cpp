/*
 * Supplies the wording for script error codes. The service object has a boss of its own and names
 * a plug-in ID and a resource number; the wordings are registered under the same pair, and the two
 * have to agree for a code to find its text. A separate string table holds a message with
 * placeholders.
 */
#include "core/BossTable.h"
#include "core/ErrorStringResource.h"
#include "core/StringTable.h"
#include "host/core/ErrorStringService.h"
#include "host/script/ScriptErrors.h"

namespace standin {
namespace {

constexpr PluginID kScriptingPluginID{0x7700};
constexpr int32_t kScriptErrorStrings = 1;
constexpr ClassID kScriptErrorStringServiceBoss{0x7710};

class ScriptErrorStringService final : public CErrorStringService {
public:
    explicit ScriptErrorStringService(IZQUnknown* boss)
        : CErrorStringService(boss, kScriptingPluginID, kScriptErrorStrings) {}
};

// A new script error code needs an entry here to get its own text.
const ErrorStringResource kWordings(kScriptingPluginID, kScriptErrorStrings,
                                    {
                                        {kScriptDataTypeError, "The value is of the wrong type."},
                                        {kScriptMissingParameterError, "A required value is missing."},
                                        {kScriptElementNotFoundError, "The object has no such property or method."},
                                        {kScriptReadOnlyPropertyError, "The property cannot be set."},
                                        {kInvalidPropertyParameterError, "Invalid value for a property."},
                                        {kScriptValueOutOfRangeError, "The value is out of range."},
                                        {kInvalidSwatchObjectError, "The value is no swatch that can be used."},
                                        {kObjectStyleOfOtherDataBaseError,
                                         "The object style belongs to another document."},
                                    });

// ^1 stands for the property, ^2 for what was expected and ^3 for what came, so whoever fills in
// the message must keep to that order.
const StringTable kStrings{
    {kInvalidPropertyParameterMessage, "Invalid value for set property '^1'. Expected ^2, but received ^3."},
};

const BossTable kBosses{{kScriptErrorStringServiceBoss, {Host<ScriptErrorStringService>(IErrorStringService::kIID)}}};

}  // namespace
}  // namespace standin
