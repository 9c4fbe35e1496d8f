#pragma once
// A document of test pages and spreads. Pages are bosses with the module's columns and margins,
// the host's master info and a fixed geometry; spreads only list their pages; the document's
// page list answers sides that the test sets. The model's own page and spread classes are not
// needed for what these tests show.

#include "app/resources/AppClassIDs.h"
#include "host/base/Geometry.h"
#include "host/db/IDataBase.h"
#include "host/db/IVokStream.h"
#include "host/om/Boss.h"
#include "host/om/InterfacePtr.h"
#include "tests/support/AppFixture.h"

#include <initializer_list>
#include <memory>

inline constexpr ClassID kTestPageBoss{0x7e0101};
inline constexpr ClassID kTestSpreadBoss{0x7e0102};
inline constexpr ClassID kTestMasterSpreadBoss{0x7e0103};
inline constexpr ClassID kTestDocBoss{0x7e0104};

class PageDocTest : public AppTest {
protected:
    void SetUp() override;
    void TearDown() override;

    /// A page of the given bounds, not yet on a spread.
    UID NewPage(const VokRect& bounds = {0, 0, 612, 792});
    /// A spread holding the pages, appended to the document's spreads.
    UID NewSpread(std::initializer_list<UID> pages);
    /// A master spread holding the pages, appended to the document's masters.
    UID NewMasterSpread(std::initializer_list<UID> pages);
    /// The side the document's page list answers for the page.
    void SetSide(UID page, int32 side);
    /// Applies the master to the page through its master info.
    bool ApplyMaster(UID page, UID master);

    template <class T> InterfacePtr<T> Get(UID uid) const { return InterfacePtr<T>(fDataBase.get(), uid); }

    /// What the slot of the interface stores.
    IVokStream::Bytes Stored(const IVokUnknown* impl) const;
    /// Reads bytes into the slot; answers whether the stream stayed sound.
    bool Load(const IVokUnknown* impl, IVokStream::Bytes bytes) const;

    std::unique_ptr<IDataBase> fDataBase;
    UID fDocument;
};

/// Little-endian bytes of stream values, to spell out expected streams.
struct StreamBytes {
    IVokStream::Bytes bytes;
    StreamBytes& Int32(int32 v);
    StreamBytes& Real(double v);
    StreamBytes& Bool16(bool16 v);
};
