#pragma once
// The base of listener implementations and of their private data.

#include "host/m2m/IM2MMessageListener.h"
#include "host/om/CVokUnknown.h"

class CM2MMessageListener : public CVokUnknown<IM2MMessageListener> {
public:
    explicit CM2MMessageListener(Boss* boss)
        : CVokUnknown<IM2MMessageListener>(boss)
    {
    }

    /// Private data of the listeners: handed each further message about its object, then
    /// processed once when the transaction ends.
    class myPrivateData : public PrivateData {
    public:
        /// The data's own fields between two markers.
        virtual void SnapshotWrite(IVokStream* stream);
        /// Non-zero stops this data's processing; what it did stays.
        virtual ErrorCode Process() = 0;
        virtual void EmptyHook() { }
        virtual void HandleMessage(MessageHelper& helper) = 0;
        virtual void ReadWrite(IVokStream*) { }
    };
};

inline constexpr int32 kM2MSnapshotStartMarker = 0x18bf3;
inline constexpr int32 kM2MSnapshotEndMarker = 0x18bf4;
