#include "app/duplication/DuplicationIDs.h"
#include "host/document/IDocumentModeData.h"
#include "host/om/CVokUnknown.h"
#include "host/om/HostImplementations.h"

namespace {

/// Held by the document node for the life of the document, never stored.
class DocumentModeData final : public CVokUnknown<IDocumentModeData> {
public:
    explicit DocumentModeData(Boss* boss)
        : CVokUnknown<IDocumentModeData>(boss)
    {
    }

    int32 GetMode() const override { return fMode; }
    void SetMode(int32 mode) override { fMode = mode; }

private:
    int32 fMode = kDocumentModeNormal;
};

} // namespace

HOST_IMPLEMENTATION(DocumentModeData, kDocumentModeDataImpl);
