#pragma once
// The byte stream that a persistent implementation's ReadWrite transfers its fields through.
// One function reads and writes; values are little-endian. A stream that runs out, meets a
// count its remaining bytes cannot hold or a real that is not finite is failed: every further
// read gives zero and the caller discards what it read. A stream written with a real that is not
// finite is failed too, though it holds every byte, so that a save can refuse it.

#include "host/base/Geometry.h"
#include "host/base/IDs.h"

#include <functional>
#include <string>
#include <vector>

class IVokStream {
public:
    using Bytes = std::vector<uint8>;

    static IVokStream ForWriting() { return IVokStream(Bytes{}, false); }
    /// Writes after the bytes given, which TakeBytes() hands back with what was written.
    static IVokStream ForWriting(Bytes after) { return IVokStream(std::move(after), false); }
    static IVokStream ForReading(Bytes bytes) { return IVokStream(std::move(bytes), true); }
    /// Reads size bytes at data, which the caller keeps, unchanged, for as long as the stream
    /// reads: they are not copied.
    static IVokStream ForReading(const uint8* data, std::size_t size)
    {
        IVokStream in(Bytes{}, true);
        in.fView = data;
        in.fViewSize = size;
        return in;
    }

    bool IsReading() const { return fReading; }
    bool IsWriting() const { return !fReading; }
    bool Failed() const { return fFailed; }
    void Fail();

    void XferUInt8(uint8& v);
    void XferBool16(bool16& v);
    void XferInt16(int16& v);
    void XferInt32(int32& v);
    void XferUInt32(uint32& v);
    void XferReal(VokReal& v);
    /// A reference to another object; a copy between databases maps it (SetUIDMap).
    void XferReference(UID& v);
    /// A UID stored as a plain number, never mapped.
    void XferUID(UID& v);
    template <class Space> void XferID(IDType<Space>& id) { XferUInt32(id.value); }
    void XferPoint(VokPoint& p);
    void XferRect(VokRect& r);
    void XferMatrix(VokMatrix& m);
    void XferPageSize(VokPageSize& s);
    void XferString(std::string& s);

    /// Transfers a count and, when reading, fails the stream unless it lies in 0 to what
    /// the remaining bytes can hold at bytesPerItem each. Answers whether it is usable.
    bool XferCount(int32& count, int32 bytesPerItem);

    std::size_t Remaining() const { return fReading ? InSize() - fPos : 0; }
    /// The bytes the stream holds: none for one that reads borrowed bytes.
    const Bytes& GetBytes() const { return fBytes; }
    Bytes TakeBytes() { return std::move(fBytes); }

    using UIDMap = std::function<UID(UID)>;
    /// References pass through map while copying between databases.
    void SetUIDMap(UIDMap map) { fMap = std::move(map); }

private:
    IVokStream(Bytes bytes, bool reading)
        : fBytes(std::move(bytes))
        , fReading(reading)
    {
    }
    void XferRaw(void* data, std::size_t n);
    // What a reading stream reads: the bytes it was given or those it borrows.
    const uint8* In() const { return fView ? fView : fBytes.data(); }
    std::size_t InSize() const { return fView ? fViewSize : fBytes.size(); }

    Bytes fBytes;
    const uint8* fView = nullptr;
    std::size_t fViewSize = 0;
    std::size_t fPos = 0;
    bool fReading;
    bool fFailed = false;
    UIDMap fMap;
};
