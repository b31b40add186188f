/*
 * Keeps a find string and its flags between calls and runs a forward raw text search with them
 * through IFindChangeUtils. The setters change only this stored state, so they must be called
 * before the search they are meant for.
 */
#include "IFindChangeUtils.h"
#include "IFindStringFunObj.h"
#include "TextStriderImplementationIDs.h"
#include "host/core/Session.h"
#include "plugins/FactoryRecord.h"

namespace {

class FindStringFunObj final : public CZQUnknown<IFindStringFunObj> {
public:
    using CZQUnknown::CZQUnknown;

    TextIndex Search(const ITextModel* model, TextIndex start, int32_t length,
                     Quillara::TextRange& out) const override {
        const auto hit = UtilsBoss::QueryUtils<IFindChangeUtils>()->SearchForRawText(
            model, fFlags, fFind, {start, start + length}, ScanDirection::kForward);
        // A miss leaves `out` untouched. A hit puts start and length there and returns the end,
        // from which a caller can go on.
        if (!hit) return kInvalidTextIndex;
        out = {GetUIDRef(model), hit->start, hit->Length()};
        return hit->end;
    }

    void Set(const WideString& find, bool caseSensitive, bool widthSensitive, bool kanaSensitive,
             bool entireWord) override {
        fFind = find;
        // The order must follow the fields of TextSearchFlags; swapped bools would still compile.
        fFlags = {caseSensitive, widthSensitive, kanaSensitive, entireWord};
    }
    void SetFindString(const WideString& find) override { fFind = find; }
    void SetCaseSensitive(bool on) override { fFlags.caseSensitive = on; }
    void SetWidthSensitive(bool on) override { fFlags.widthSensitive = on; }
    void SetKanaSensitive(bool on) override { fFlags.kanaSensitive = on; }
    void SetEntireWord(bool on) override { fFlags.entireWord = on; }

private:
    WideString fFind;
    TextSearchFlags fFlags;
};

const Factory<FindStringFunObj> kFactory(kFindStringFunObjImpl);

}  // namespace
