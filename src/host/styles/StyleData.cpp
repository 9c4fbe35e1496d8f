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

/// A string stored with its object: the text, then the translatable flag.
void TransferString(IVokStream* s, VokString& value)
{
    std::string text = value.GetText();
    bool16 translatable = value.IsTranslatable() ? kTrue : kFalse;
    s->XferString(text);
    s->XferBool16(translatable);
    if (s->IsReading())
        value = VokString(std::move(text), translatable != kFalse);
}

class DefaultPresetNameData final : public CVokUnknown<IDefaultPresetNameData> {
public:
    explicit DefaultPresetNameData(Boss* boss)
        : CVokUnknown<IDefaultPresetNameData>(boss)
    {
    }
    void Set(const VokString& name) override
    {
        if (name == fName && name.IsTranslatable() == fName.IsTranslatable())
            return;
        PreDirty();
        fName = name;
    }
    const VokString& Get() const override { return fName; }
    void ReadWrite(IVokStream* s, ImplementationID) { TransferString(s, fName); }

private:
    VokString fName;
};

class PersistStringValueData final : public CVokUnknown<IStringValueData> {
public:
    explicit PersistStringValueData(Boss* boss)
        : CVokUnknown<IStringValueData>(boss)
    {
    }
    void Set(const VokString& value) override
    {
        if (value == fValue && value.IsTranslatable() == fValue.IsTranslatable())
            return;
        PreDirty();
        fValue = value;
    }
    const VokString& Get() const override { return fValue; }
    void ReadWrite(IVokStream* s, ImplementationID) { TransferString(s, fValue); }

private:
    VokString fValue;
};

} // namespace

HOST_IMPLEMENTATION(StyleListCmdData, kStyleListCmdDataImpl);
HOST_PERSIST_IMPLEMENTATION_OF(
    DefaultPresetNameData, kDefaultPresetNameDataImpl, kGenericPresetEditorPluginID);
HOST_PERSIST_IMPLEMENTATION(PersistStringValueData, kPersistStringValueDataImpl);
