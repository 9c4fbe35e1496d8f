// The values a spread keeps for the host, which duplication carries to a copy.
#include "app/duplication/DuplicationIDs.h"
#include "host/db/IVokStream.h"
#include "host/om/CVokUnknown.h"
#include "host/om/HostImplementations.h"
#include "host/om/InterfacePtr.h"
#include "host/utils/ISpreadAttributeUtils.h"

namespace {

/// A spread's three values, stored and undone.
///
/// Stream layout, little-endian:
///   class   ClassID, 4 bytes
///   first   int32
///   second  int32
class ISpreadAttributeData : public IVokUnknown {
public:
    static constexpr VokIID kIID = IID_ISPREADATTRIBUTEDATA;

    virtual void Get(ClassID& cls, int32& first, int32& second) const = 0;
    virtual void Set(ClassID cls, int32 first, int32 second) = 0;
};

/// The values a spread starts with.
constexpr ClassID kStartClass = kInvalidClass;
constexpr int32 kStartFirst = 0;
constexpr int32 kStartSecond = 40;

class SpreadAttributeData final : public CVokUnknown<ISpreadAttributeData> {
public:
    explicit SpreadAttributeData(Boss* boss)
        : CVokUnknown<ISpreadAttributeData>(boss)
    {
    }

    void Get(ClassID& cls, int32& first, int32& second) const override
    {
        cls = fClass;
        first = fFirst;
        second = fSecond;
    }
    void Set(ClassID cls, int32 first, int32 second) override
    {
        if (cls == fClass && first == fFirst && second == fSecond)
            return;
        PreDirty();
        fClass = cls;
        fFirst = first;
        fSecond = second;
    }

    void ReadWrite(IVokStream* s, ImplementationID)
    {
        s->XferID(fClass);
        s->XferInt32(fFirst);
        s->XferInt32(fSecond);
    }

private:
    ClassID fClass = kStartClass;
    int32 fFirst = kStartFirst;
    int32 fSecond = kStartSecond;
};

class SpreadAttributeUtils final : public CVokUnknown<ISpreadAttributeUtils> {
public:
    explicit SpreadAttributeUtils(Boss* boss)
        : CVokUnknown<ISpreadAttributeUtils>(boss)
    {
    }

    void GetSpreadAttributes(const UIDRef& spread, ClassID& cls, int32& first, int32& second) const override
    {
        if (InterfacePtr<ISpreadAttributeData> data{spread})
            data->Get(cls, first, second);
    }
    void SetSpreadAttributes(const UIDList& spreads, ClassID cls, int32 first, int32 second) const override
    {
        for (int32 i = 0; i < spreads.Length(); ++i)
            if (InterfacePtr<ISpreadAttributeData> data{spreads.GetRef(i)})
                data->Set(cls, first, second);
    }
};

} // namespace

HOST_PERSIST_IMPLEMENTATION(SpreadAttributeData, kSpreadAttributeDataImpl);
HOST_IMPLEMENTATION(SpreadAttributeUtils, kSpreadAttributeUtilsImpl);
