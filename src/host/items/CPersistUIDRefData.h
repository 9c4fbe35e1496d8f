#pragma once
// The host's stored UID.
//
// Stream layout, little-endian:
//   uid   UID, 4 bytes (a reference: mapped when copied between databases)
// A failed stream keeps the UID it had.

#include "host/items/IPersistUIDData.h"
#include "host/om/CVokUnknown.h"

class CPersistUIDRefData : public CVokUnknown<IPersistUIDData> {
public:
    explicit CPersistUIDRefData(Boss* boss, UID initial = kInvalidUID)
        : CVokUnknown<IPersistUIDData>(boss)
        , fUID(initial)
    {
    }
    ~CPersistUIDRefData() override = default;

    UID GetUID() const override { return fUID; }
    /// Marks the object (with a message) and stores the UID, unless it is the one held.
    void SetUID(const UID& uid) override;

    void ReadWrite(IVokStream* s, ImplementationID id);

protected:
    /// Stores without marking: the caller has marked the object.
    void StoreUID(const UID& uid) { fUID = uid; }

private:
    UID fUID;
};
