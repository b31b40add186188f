/*
 * Holds a pointer to a progress bar and hands the same pointer back; it starts out null and is not
 * deleted here, so the bar's lifetime is up to whoever sets it.
 */
#include "ITextStriderProgressMonitor.h"
#include "TextStriderImplementationIDs.h"
#include "plugins/FactoryRecord.h"

namespace {

class TextStriderProgressMonitor final : public CZQUnknown<ITextStriderProgressMonitor> {
public:
    using CZQUnknown::CZQUnknown;

    BaseProgressBar* GetProgress() const override { return fBar; }
    void SetProgress(BaseProgressBar* bar) override { fBar = bar; }

private:
    BaseProgressBar* fBar = nullptr;
};

const Factory<TextStriderProgressMonitor> kFactory(kTextStriderProgressMonitorImpl);

}  // namespace
