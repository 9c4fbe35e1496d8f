// Screen modes of views, preview states of documents, and the paper preference of previews:
// state that a window would act on.

#include "host/db/IDataBase.h"
#include "host/db/IVokStream.h"
#include "host/drawing/IViewDrawUtils.h"
#include "host/drawing/ShapeIDs.h"
#include "host/items/IPaperColorData.h"
#include "host/om/CVokUnknown.h"
#include "host/om/HostImplementations.h"
#include "host/om/InterfacePtr.h"
#include "host/views/ILayoutControl.h"
#include "host/views/IViewScreenMode.h"

#include <algorithm>
#include <vector>

namespace {

class ViewScreenMode final : public CVokUnknown<IViewScreenMode> {
public:
    explicit ViewScreenMode(Boss* boss)
        : CVokUnknown<IViewScreenMode>(boss)
    {
    }
    int32 GetScreenMode() const override { return fMode; }
    void SetScreenMode(int32 mode) override { fMode = mode; }

private:
    int32 fMode = kScreenModeNormal;
};

class DocumentDrawState final : public CVokUnknown<IDocumentDrawState> {
public:
    explicit DocumentDrawState(Boss* boss)
        : CVokUnknown<IDocumentDrawState>(boss)
    {
    }
    bool16 TestSpread(UID spread, bool16 withDocument) const override
    {
        if (withDocument && fDocument)
            return kTrue;
        return std::find(fSpreads.begin(), fSpreads.end(), spread) != fSpreads.end() ? kTrue : kFalse;
    }
    void SetSpreadPreview(UID spread, bool16 preview) override
    {
        std::erase(fSpreads, spread);
        if (preview && spread != kInvalidUID)
            fSpreads.push_back(spread);
    }
    void SetDocumentPreview(bool16 preview) override { fDocument = preview; }

private:
    std::vector<UID> fSpreads;
    bool16 fDocument = kFalse;
};

class ViewDrawUtils final : public CVokUnknown<IViewDrawUtils> {
public:
    explicit ViewDrawUtils(Boss* boss)
        : CVokUnknown<IViewDrawUtils>(boss)
    {
    }
    IDocumentDrawState* QueryDocumentState(IDataBase* db) const override
    {
        return db ? static_cast<IDocumentDrawState*>(
                   UIDRef(db, db->GetRootUID()).Instantiate(IDocumentDrawState::kIID))
                  : nullptr;
    }
    bool16 AcceptsView(const IVokUnknown* view) const override
    {
        InterfacePtr<ILayoutControl> layout(view, ILayoutControl::kIID);
        InterfacePtr<IViewScreenMode> mode(view, IViewScreenMode::kIID);
        return layout && (!mode || mode->GetScreenMode() == kScreenModeNormal) ? kTrue : kFalse;
    }
};

class PaperColorData final : public CVokUnknown<IPaperColorData> {
public:
    explicit PaperColorData(Boss* boss)
        : CVokUnknown<IPaperColorData>(boss)
    {
    }
    UID GetPaperColorUID() const override { return fSwatch; }
    void SetPaperColorUID(UID swatch) override
    {
        if (swatch == fSwatch)
            return;
        PreDirty();
        fSwatch = swatch;
    }
    void ReadWrite(IVokStream* s, ImplementationID)
    {
        UID swatch = fSwatch;
        s->XferReference(swatch);
        if (!s->Failed())
            fSwatch = swatch;
    }

private:
    UID fSwatch = kInvalidUID;
};

} // namespace

HOST_IMPLEMENTATION(ViewScreenMode, kViewScreenModeImpl);
HOST_IMPLEMENTATION(DocumentDrawState, kDocumentDrawStateImpl);
HOST_IMPLEMENTATION(ViewDrawUtils, kViewDrawUtilsImpl);
HOST_PERSIST_IMPLEMENTATION(PaperColorData, kPaperColorDataImpl);
