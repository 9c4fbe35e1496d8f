#include "tests/module/page/PageFixture.h"

#include "app/masters/MasterIDs.h"
#include "app/sections/DocumentPages.h"
#include "host/db/Transaction.h"
#include "host/items/geometry/IGeometry.h"
#include "host/masters/IDocMasterSpreads.h"
#include "host/masters/IMasterSpreadNaming.h"
#include "host/masters/IPageMasterInfo.h"
#include "host/om/CVokUnknown.h"
#include "host/om/HostIDs.h"
#include "host/om/IObjectModel.h"
#include "host/sections/ISectionCollection.h"
#include "module/interfaces/IColumns.h"
#include "module/interfaces/IMargins.h"
#include "module/interfaces/IPageList.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ISpreadList.h"
#include "module/interfaces/ids/PageAttributeIDs.h"

#include <cstring>
#include <map>

namespace {

// Each class needs an id of its own: AddTestImplementation skips an id that is already registered,
// so a second class under the same id would never be created.
constexpr ImplementationID kTestGeometryImpl{0x7e0001};
constexpr ImplementationID kTestSpreadImpl{0x7e0002};
constexpr ImplementationID kTestPageListImpl{0x7e0003};

// Keeps one rectangle that serves as both path and stroke bounds, so a test that sets one sees it
// in the other.
class TestGeometry final : public CVokUnknown<IGeometry> {
public:
    explicit TestGeometry(Boss* boss)
        : CVokUnknown<IGeometry>(boss)
    {
    }
    VokRect GetStrokeBoundingBox() const override { return fBounds; }
    VokRect GetStrokeBoundingBox(const VokMatrix& m) const override { return m.Transform(fBounds); }
    // The matrix is ignored when setting: the rectangle is stored as it comes, while the getters
    // that take a matrix do transform it.
    ErrorCode SetStrokeBoundingBox(const VokMatrix&, const VokRect& r) override
    {
        return SetPathBoundingBox(r);
    }
    ErrorCode SetStrokeBoundingBox(const VokRect& r) override { return SetPathBoundingBox(r); }
    VokRect GetPathBoundingBox() const override { return fBounds; }
    VokRect GetPathBoundingBox(const VokMatrix& m) const override { return m.Transform(fBounds); }
    ErrorCode SetPathBoundingBox(const VokMatrix&, const VokRect& r) override
    {
        return SetPathBoundingBox(r);
    }
    ErrorCode SetPathBoundingBox(const VokRect& r) override
    {
        fBounds = r;
        return kNoError;
    }

private:
    VokRect fBounds;
};

// Answers questions about its pages from a plain list; questions about items, layers and bounds
// get empty answers.
class TestSpread final : public CVokUnknown<ISpread> {
public:
    explicit TestSpread(Boss* boss)
        : CVokUnknown<ISpread>(boss)
    {
    }
    // Filled directly by NewSpread and NewMasterSpread. The order is the page order, and only UIDs
    // are held, not references.
    std::vector<UID> fPages;

    ISpreadLayerLink* QuerySpreadLayerFor(const IVokUnknown*, int32* outIndex, bool16) const override
    {
        if (outIndex)
            *outIndex = -1;
        return nullptr;
    }
    IHierarchy* QueryPageContainer() const override { return nullptr; }
    void CollectItemsByPageRect(int16, UIDList*, bool16, bool16, bool16) const override { }
    void CollectItemsByPartition(
        const std::vector<VokRect>&, const std::vector<VokMatrix>&, UIDList**, int32) const override
    {
    }
    void CollectItemsPerPage(UIDList**, bool16, int32, bool16) const override { }
    void CollectItemsPerPageWithin(const VokRect&, UIDList**, bool16, int32, bool16) const override { }
    int32 CountPages() const override { return int32(fPages.size()); }
    IGeometry* QueryPageAt(int32 index) const override
    {
        // forget() hands the reference over to the caller, who then has to release it; without it
        // the pointer would release the page on return.
        return InterfacePtr<IGeometry>(::GetDataBase(this), GetPageUIDAt(index)).forget();
    }
    UID GetPageUIDAt(int32 index) const override
    {
        // The index is checked before the cast to an unsigned type, so -1 gives kInvalidUID
        // instead of a huge offset.
        return index >= 0 && index < CountPages() ? fPages[std::size_t(index)] : kInvalidUID;
    }
    IGeometry* QueryClosestPage(const VokPoint&, int32*) const override { return nullptr; }
    int32 FindPageIndex(UID page) const override
    {
        auto it = std::find(fPages.begin(), fPages.end(), page);
        return it == fPages.end() ? -1 : int32(it - fPages.begin());
    }
    bool16 VisitSpreadItems(ItemManipulator&, LayerMask*) const override { return kTrue; }
    VokRect GetAllPagesBounds(const Transform::CoordinateSpace&) const override { return kZeroRect; }
    VokRect GetItemsBounds(const Transform::CoordinateSpace&, bool16) const override { return kZeroRect; }
    VokPoint GetRulerOrigin() const override { return {}; }
    IColumns* QueryColumnAtPoint(const VokPoint&, bool16, VokRect*, int32*, int32*) const override
    {
        return nullptr;
    }
};

// Answers the sides a test sets, and the order as the spreads hold it.
class TestPageList final : public CVokUnknown<IPageList> {
public:
    explicit TestPageList(Boss* boss)
        : CVokUnknown<IPageList>(boss)
    {
    }
    std::map<UID, int32> fSides;

    // The order is worked out from the database on each call and nothing is cached, so the
    // Invalidate methods below have nothing to do.
    int32 CountPages() override { return DocumentPageOrder(::GetDataBase(this)).Length(); }
    UID GetPageUIDAt(int32 index) override { return DocumentPageOrder(::GetDataBase(this)).At(index); }
    int32 FindPageIndex(UID page) override { return DocumentPageOrder(::GetDataBase(this)).Location(page); }
    int32 GetPageSide(UID page) override
    {
        // Looked up with find, so that asking about a page does not add it; a page without a set
        // side counts as unsided.
        auto it = fSides.find(page);
        return it == fSides.end() ? kUnsidedPage : it->second;
    }
    IMargins* QueryEffectiveMargins(UID) override { return nullptr; }
    IColumns* QueryEffectiveColumns(UID) override { return nullptr; }
    void FormatPageName(UID, VokString&, bool16, bool16, int32, bool16) override { }
    void FormatPageRange(const UIDList&, VokString&, bool16, bool16, int32, bool16, bool16) override { }
    UID FindPageByName(const VokString&, int32, int32*, PageNameIndex*) override { return kInvalidUID; }
    int32 ParsePageRange(const VokString&, UIDList*, int32) override { return kPageRangeNotFound; }
    int32 GetSectionIndexOfPage(UID, bool16) override { return -1; }
    void GetSectionMarker(UID, VokString&) override { }
    void InvalidatePagesFrom(int32) override { }
    void InvalidateAllMargins() override { }
    void InvalidateMargins(UID) override { }
    void InvalidateAllColumns() override { }
    void InvalidateColumns(UID) override { }
    PageNameIndex* BuildPageNameIndex() override { return nullptr; }
    void ReleasePageNameIndex(PageNameIndex*) override { }
};

// Creation, destruction and size come from the type, so one call makes a test class known to the
// object model. The check lets it be called again with the same id.
template <class T> void AddTestImplementation(ImplementationID id)
{
    if (!TheObjectModel().IsImplementationRegistered(id))
        TheObjectModel().AddImplementation(kHostPluginID, id, &CreateInPlace<T>, &DestroyInPlace<T>,
            &SizeOfImplementation<T>, nullptr, nullptr, nullptr);
}

void DefineTestClasses()
{
    // SetUp runs this for every test, but the classes outlive a test. The page class stands for
    // the whole set, so classes added here must be defined together with it.
    if (TheObjectModel().IsClassDefined(kTestPageBoss))
        return;
    // Implementations are registered before the class tables that name them.
    AddTestImplementation<TestGeometry>(kTestGeometryImpl);
    AddTestImplementation<TestSpread>(kTestSpreadImpl);
    AddTestImplementation<TestPageList>(kTestPageListImpl);
    const BossEntry page[] = {
        {IGeometry::kIID, kTestGeometryImpl},
        {IPageMasterInfo::kIID, kPageMasterInfoImpl},
        {IMargins::kIID, kPageMarginsImpl},
        {IColumns::kIID, kPageColumnsImpl},
    };
    const BossEntry spread[] = {{ISpread::kIID, kTestSpreadImpl}};
    const BossEntry master[] = {{IMasterSpreadNaming::kIID, kMasterSpreadNamingImpl}};
    const BossEntry doc[] = {{IPageList::kIID, kTestPageListImpl}};
    TheObjectModel().AddClass(kTestPageBoss, kInvalidClass, page);
    TheObjectModel().AddClass(kTestSpreadBoss, kInvalidClass, spread);
    // Built on the test spread, so it has to come after it. It inherits TestSpread for ISpread,
    // which the cast in NewMasterSpread relies on.
    TheObjectModel().AddClass(kTestMasterSpreadBoss, kTestSpreadBoss, master);
    TheObjectModel().AddClass(kTestDocBoss, kDocBoss, doc);
}

} // namespace

void PageDocTest::SetUp()
{
    AppTest::SetUp();
    DefineTestClasses();
    fDataBase = CreateDataBase("pages");
    // The document needs the classes defined above, and it must exist before it can become the
    // root and receive its first section.
    fDocument = fDataBase->NewObject(kTestDocBoss);
    ASSERT_NE(fDocument, kInvalidUID);
    fDataBase->SetRootUID(fDocument);
    Get<ISectionCollection>(fDocument)->AddSection(kInvalidUID);
}

void PageDocTest::TearDown()
{
    // The undo history is told while the database still exists, so it keeps nothing that refers to
    // it after the reset.
    UndoHistory::ForgetDataBase(fDataBase.get());
    fDataBase.reset();
    AppTest::TearDown();
}

UID PageDocTest::NewPage(const VokRect& bounds)
{
    // The page belongs to no spread until its UID is passed to NewSpread or NewMasterSpread.
    const UID page = fDataBase->NewObject(kTestPageBoss);
    Get<IGeometry>(page)->SetPathBoundingBox(bounds);
    return page;
}

UID PageDocTest::NewSpread(std::initializer_list<UID> pages)
{
    const UID spread = fDataBase->NewObject(kTestSpreadBoss);
    // The cast holds because kTestSpreadBoss binds ISpread to TestSpread; binding another
    // implementation there would break it. The pages are set before the document learns of the
    // spread.
    static_cast<TestSpread*>(Get<ISpread>(spread).get())->fPages = pages;
    Get<ISpreadList>(fDocument)->InsertSpreadUID(spread, -1);
    return spread;
}

UID PageDocTest::NewMasterSpread(std::initializer_list<UID> pages)
{
    const UID spread = fDataBase->NewObject(kTestMasterSpreadBoss);
    static_cast<TestSpread*>(Get<ISpread>(spread).get())->fPages = pages;
    // Listed among the document's masters instead of its spreads; otherwise this works like
    // NewSpread.
    Get<IDocMasterSpreads>(fDocument)->InsertMasterSpread(spread, -1);
    return spread;
}

void PageDocTest::SetSide(UID page, int32 side)
{
    // Sets or replaces the side. As in NewSpread, the cast depends on the class table, here the
    // one for kTestDocBoss.
    static_cast<TestPageList*>(Get<IPageList>(fDocument).get())->fSides[page] = side;
}

bool PageDocTest::ApplyMaster(UID page, UID master)
{
    // Passes on whether the master was accepted, so a test can assert it before relying on the
    // chain.
    return Get<IPageMasterInfo>(page)->SetMasterSpreadUID(master) == kTrue;
}

IVokStream::Bytes PageDocTest::Stored(const IVokUnknown* impl) const
{
    Boss* boss = GetBoss(impl);
    IVokStream out = IVokStream::ForWriting();
    // The same call writes here and reads in Load; the stream's own mode decides the direction.
    boss->ReadWriteSlot(boss->FindSlot(impl), out);
    return out.TakeBytes();
}

bool PageDocTest::Load(const IVokUnknown* impl, IVokStream::Bytes bytes) const
{
    Boss* boss = GetBoss(impl);
    IVokStream in = IVokStream::ForReading(std::move(bytes));
    boss->ReadWriteSlot(boss->FindSlot(impl), in);
    // False means the stream failed on the way. The implementation may have changed even then, so
    // a test should not expect its old values.
    return !in.Failed();
}

StreamBytes& StreamBytes::Int32(int32 v)
{
    // Shifting gives the low byte first on any machine: 4 becomes 4, 0, 0, 0. The unsigned cast
    // lets negative counts such as -2 be split the same way, into 254, 255, 255, 255.
    for (int i = 0; i < 4; ++i)
        bytes.push_back(uint8(uint32(v) >> (8 * i)));
    return *this;
}

StreamBytes& StreamBytes::Real(double v)
{
    uint64 bits = 0;
    // The bits are copied, not converted, so the exact value is kept. 12.0 has the bits
    // 0x4028000000000000 and gives six zero bytes, then 0x28 and 0x40.
    std::memcpy(&bits, &v, sizeof bits);
    for (int i = 0; i < 8; ++i)
        bytes.push_back(uint8(bits >> (8 * i)));
    return *this;
}

StreamBytes& StreamBytes::Bool16(bool16 v)
{
    // Two bytes, low one first, so a value of 1 gives 1, 0.
    bytes.push_back(uint8(v));
    bytes.push_back(uint8(v >> 8));
    return *this;
}
