/*
 * Moves values in both directions through one set of functions, so an implementation's reading and
 * writing keep the same field order. The typed functions come down to XferRaw, which appends when
 * writing and checks the bytes left when reading.
 */
#include "host/db/IVokStream.h"

#include <bit>
#include <cstring>

static_assert(std::endian::native == std::endian::little, "streams are written in the machine's order");

void IVokStream::Fail()
{
    fFailed = true;
    // At the end nothing remains, so a later count of one or more items is refused too.
    fPos = fReading ? InSize() : fBytes.size();
}

void IVokStream::XferRaw(void* data, std::size_t n)
{
    if (!fReading) {
        const auto* p = static_cast<const uint8*>(data);
        fBytes.insert(fBytes.end(), p, p + n);
        return;
    }
    // Compares by subtraction because fPos never passes InSize(), whereas fPos + n could overflow
    // for a huge n.
    if (fFailed || InSize() - fPos < n) {
        Fail();
        std::memset(data, 0, n);
        return;
    }
    std::memcpy(data, In() + fPos, n);
    fPos += n;
}

void IVokStream::XferUInt8(uint8& v)
{
    XferRaw(&v, sizeof v);
}

void IVokStream::XferBool16(bool16& v)
{
    XferRaw(&v, sizeof v);
}

void IVokStream::XferInt16(int16& v)
{
    XferRaw(&v, sizeof v);
}

void IVokStream::XferInt32(int32& v)
{
    XferRaw(&v, sizeof v);
}

void IVokStream::XferUInt32(uint32& v)
{
    XferRaw(&v, sizeof v);
}

void IVokStream::XferReal(VokReal& v)
{
    XferRaw(&v, sizeof v);
    if (std::isfinite(v))
        return;
    // Written, it is still marked, so that no file is written that would not open.
    fFailed = true;
    if (fReading) {
        Fail();
        v = 0;
    }
}

void IVokStream::XferReference(UID& v)
{
    if (!fMap) {
        XferUID(v);
        return;
    }
    // Writing maps a copy: the object keeps its own reference.
    if (!fReading) {
        UID mapped = fMap(v);
        XferUID(mapped);
        return;
    }
    XferUID(v);
    v = fMap(v);
}

void IVokStream::XferUID(UID& v)
{
    XferUInt32(v.value);
}

void IVokStream::XferPoint(VokPoint& p)
{
    XferReal(p.x);
    XferReal(p.y);
}

void IVokStream::XferRect(VokRect& r)
{
    XferReal(r.left);
    XferReal(r.top);
    XferReal(r.right);
    XferReal(r.bottom);
}

void IVokStream::XferMatrix(VokMatrix& m)
{
    for (VokReal* v : {&m.a, &m.b, &m.c, &m.d, &m.tx, &m.ty})
        XferReal(*v);
}

void IVokStream::XferPageSize(VokPageSize& s)
{
    // A special size travels as its negated kind in both dimensions.
    VokReal w = s.kind == PageSizeKind::kReal ? s.width : -VokReal(s.kind);
    VokReal h = s.kind == PageSizeKind::kReal ? s.height : -VokReal(s.kind);
    XferReal(w);
    XferReal(h);
    XferReal(s.horizontalScale);
    XferReal(s.verticalScale);
    if (!fReading)
        return;
    s.width = w;
    s.height = h;
    s.kind = PageSizeKind::kReal;
    const VokReal kind = -w;
    // Only an equal, whole pair within the range of kinds is a special size. A pair of -2 and -2
    // gives kind 2 if that is in range; -2 and -3, or two of -2.5, stay a real size.
    if (w == h && kind >= VokReal(PageSizeKind::kDefault) && kind <= VokReal(PageSizeKind::kCustom)
        && kind == std::floor(kind)) {
        s.kind = PageSizeKind(int32(kind));
        s.width = s.height = 0;
    }
}

void IVokStream::XferString(std::string& s)
{
    int32 n = int32(s.size());
    // At one byte per character, a length beyond the bytes left is refused before resize can
    // allocate for it.
    if (!XferCount(n, 1)) {
        s.clear();
        return;
    }
    if (fReading)
        s.resize(std::size_t(n));
    XferRaw(s.data(), s.size());
}

bool IVokStream::XferCount(int32& count, int32 bytesPerItem)
{
    XferInt32(count);
    if (!fReading)
        return true;
    // A negative count is ruled out before the cast to uint64, and the product of two int32 values
    // fits in 64 bits. A count of 5 at 4 bytes needs 20, so it fails with 12 left. An item size of
    // 0 or less counts as 1.
    if (fFailed || count < 0 || uint64(count) * uint64(bytesPerItem > 0 ? bytesPerItem : 1) > Remaining()) {
        Fail();
        count = 0;
        return false;
    }
    return true;
}
