/*
 * Hands out a fixed list of text ranges one at a time, through a cursor that First sets back to
 * the start and Next moves on.
 */
#include "core/BossTable.h"
#include "host/text/ITextRangeSource.h"

namespace standin {
namespace {

constexpr ClassID kTextRangeSourceBoss{0x278};

class TextRangeSource final : public CZQUnknown<ITextRangeSource> {
public:
    using CZQUnknown::CZQUnknown;

    void SetRanges(std::vector<Quillara::TextRange> ranges) { fRanges = std::move(ranges); }

    std::optional<Quillara::TextRange> First() override {
        fNext = 0;
        return Next();
    }

    std::optional<Quillara::TextRange> Next() override {
        // At the end the cursor stays put, so further calls keep answering nullopt until First
        // rewinds it. An empty list ends at once.
        if (fNext == fRanges.size()) return std::nullopt;
        return fRanges[fNext++];
    }

private:
    std::vector<Quillara::TextRange> fRanges;
    size_t fNext = 0;
};

const BossTable kBosses{{kTextRangeSourceBoss, {Host<TextRangeSource>()}}};

}  // namespace
}  // namespace standin

InterfacePtr<ITextRangeSource> CreateTextRangeSource(std::vector<Quillara::TextRange> ranges) {
    const auto source = CreateObject<standin::TextRangeSource>(standin::kTextRangeSourceBoss);
    // The ranges go in before anyone else holds the object, while the cursor is still 0.
    if (source) source->SetRanges(std::move(ranges));
    return InterfacePtr<ITextRangeSource>::Share(source);
}
