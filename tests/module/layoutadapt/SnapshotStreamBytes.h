/*
 * Builds a stream's bytes value by value, each call appending to one buffer and returning the
 * object so that calls chain; LoadSlot then feeds such a buffer to one implementation.
 */
#pragma once
// Little-endian bytes of stream values, to spell out a snapshot stream by hand.

#include "host/base/Geometry.h"
#include "host/db/IVokStream.h"

struct SnapshotStreamBytes {
    static constexpr int32 kMarker = 0x0f1bb1c3;
    static constexpr int32 kOlderMarker = 0x0f1bb1c1;

    IVokStream::Bytes bytes;
    // Bytes are copied as they lie in memory, so the little-endian order comes from the machine
    // running the test.
    SnapshotStreamBytes& Raw(const void* p, std::size_t n)
    {
        const auto* b = static_cast<const uint8*>(p);
        bytes.insert(bytes.end(), b, b + n);
        return *this;
    }
    SnapshotStreamBytes& Int32(int32 v) { return Raw(&v, sizeof v); }
    SnapshotStreamBytes& Id(UID v) { return Raw(&v.value, sizeof v.value); }
    SnapshotStreamBytes& Bool16(bool16 v) { return Raw(&v, sizeof v); }
    SnapshotStreamBytes& Real(VokReal v) { return Raw(&v, sizeof v); }
    SnapshotStreamBytes& Point(VokPoint p) { return Real(p.x).Real(p.y); }
    SnapshotStreamBytes& Rect(VokRect r) { return Real(r.left).Real(r.top).Real(r.right).Real(r.bottom); }
    SnapshotStreamBytes& Matrix(VokMatrix m)
    {
        return Real(m.a).Real(m.b).Real(m.c).Real(m.d).Real(m.tx).Real(m.ty);
    }
};

/// Reads bytes into the interface's slot; answers whether the stream stayed sound.
inline bool LoadSlot(const IVokUnknown* impl, IVokStream::Bytes bytes)
{
    Boss* boss = GetBoss(impl);
    IVokStream in = IVokStream::ForReading(std::move(bytes));
    // Only the slot of the given implementation is read; the object's other slots keep their
    // state.
    boss->ReadWriteSlot(boss->FindSlot(impl), in);
    return !in.Failed();
}
