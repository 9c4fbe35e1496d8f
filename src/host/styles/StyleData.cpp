// The data of style lists: the command data of their commands, a workspace's default preset
// name and the stored name of a style.

#include "host/data/IStringValueData.h"
#include "host/db/IVokStream.h"
#include "host/om/CVokUnknown.h"
#include "host/om/HostImplementations.h"
#include "host/styles/IDefaultPresetNameData.h"
#include "host/styles/IStyleListCmdData.h"
#include "host/styles/StyleIDs.h"

namespace {

class StyleListCmdData final : public CVokUnknown<IStyleListCmdData> {
public:
    explicit StyleListCmdData(Boss* boss)
        : CVokUnknown<IStyleListCmdData>(boss)
    {
    }
    void SetIndex(int32 index) override { fIndex = index; }
    int32 GetIndex() const override { return fIndex; }
    void SetName(const VokString& name) override { fName = name; }
    const VokString& GetName() const override { return fName; }
    void SetSourceListRef(const UIDRef& list) override { fSource = list; }
    UIDRef GetSourceListRef() const override { return fSource; }
    void SetTargetListRef(const UIDRef& list) override { fTarget = list; }
    UIDRef GetTargetListRef() const override { return fTarget; }
    void SetResult(int32 result) override { fResult = result; }
    int32 GetResult() const override { return fResult; }

private:
    int32 fIndex = -1;
    VokString fName;
    UIDRef fSource;
    UIDRef fTarget;
    int32 fResult = 0;
};

/// A string stored with its object: the text, then the translatable flag. A workspace's
/// default preset name and a style's name are both kept so.
template <class I> class StoredStringData final : public CVokUnknown<I> {
public:
    explicit StoredStringData(Boss* boss)
        : CVokUnknown<I>(boss)
    {
    }
    void Set(const VokString& value) override
    {
        if (value == fValue && value.IsTranslatable() == fValue.IsTranslatable())
            return;
        this->PreDirty();
        fValue = value;
    }
    const VokString& Get() const override { return fValue; }
    void ReadWrite(IVokStream* s, ImplementationID)
    {
        std::string text = fValue.GetText();
        bool16 translatable = fValue.IsTranslatable() ? kTrue : kFalse;
        s->XferString(text);
        s->XferBool16(translatable);
        if (s->IsReading())
            fValue = VokString(std::move(text), translatable != kFalse);
    }

private:
    VokString fValue;
};

} // namespace

HOST_IMPLEMENTATION(StyleListCmdData, kStyleListCmdDataImpl);
HOST_PERSIST_IMPLEMENTATION_OF(
    StoredStringData<IDefaultPresetNameData>, kDefaultPresetNameDataImpl, kGenericPresetEditorPluginID);
HOST_PERSIST_IMPLEMENTATION(StoredStringData<IStringValueData>, kPersistStringValueDataImpl);
