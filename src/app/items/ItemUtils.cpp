// The item bounds and model-change utilities of the utility boss.
#include "app/items/ItemClassIDs.h"
#include "app/items/ItemSpaces.h"
#include "host/cmd/CmdUtils.h"
#include "host/commands/CommandIDs.h"
#include "host/commands/IResizeItemsCmdData.h"
#include "host/db/IDataBase.h"
#include "host/document/IDocumentNode.h"
#include "host/items/IItemBoundsUtils.h"
#include "host/items/geometry/IGeometry.h"
#include "host/m2m/M2M.h"
#include "host/om/Boss.h"
#include "host/om/CVokUnknown.h"
#include "host/om/HostImplementations.h"
#include "host/om/InterfacePtr.h"
#include "host/subject/IModelChangeUtils.h"
#include "host/subject/ISubject.h"
#include "module/interfaces/ISpread.h"

namespace {

// Measuring reads geometry through InnerToSpace and changes nothing; resizing is handed to a
// command.
class ItemBoundsUtils final : public CVokUnknown<IItemBoundsUtils> {
public:
    explicit ItemBoundsUtils(Boss* boss)
        : CVokUnknown<IItemBoundsUtils>(boss)
    {
    }

    VokRect GetItemBounds(
        const UIDRef& item, const Transform::CoordinateSpace& space, Geometry::BoundsKind kind) const override
    {
        InterfacePtr<IGeometry> geometry(item);
        // An item without geometry gives kZeroRect, so GetItemDimensions reports zero lengths for
        // it rather than leaving it out.
        if (!geometry)
            return kZeroRect;
        const VokMatrix m = InnerToSpace(item, space);
        // The preferred kind is resolved to a concrete one before the comparison. Whatever does
        // not resolve to kPath is measured with its stroke.
        return Geometry::ResolvePreferredBounds(kind) == Geometry::BoundsKind::kPath
            ? geometry->GetPathBoundingBox(m)
            : geometry->GetStrokeBoundingBox(m);
    }

    // The bounds' two edges, carried from boundsSpace into measureSpace as vectors.
    void GetItemDimensions(const UIDList& items, std::vector<std::pair<VokReal, VokReal>>& out,
        const Transform::CoordinateSpace& boundsSpace, const Transform::CoordinateSpace& measureSpace,
        Geometry::BoundsKind kind) const override
    {
        // Results are appended in item order and out is not cleared, so the indexes match the list
        // only if out was empty at the call.
        for (int32 i = 0; i < items.Length(); ++i) {
            const UIDRef item = items.GetRef(i);
            const VokRect r = GetItemBounds(item, boundsSpace, kind);
            // The inverse takes boundsSpace back to the item's inner coordinates, and the second
            // matrix takes those to measureSpace. Both depend on the item, so this is worked out
            // afresh for each one.
            const VokMatrix across
                = InnerToSpace(item, boundsSpace).Inverse() * InnerToSpace(item, measureSpace);
            // Edges are carried as distances, so translation between the spaces does not count.
            // For a 100 by 50 box and a mapping that doubles and turns by 90 degrees, (100, 0)
            // becomes (0, 200).
            const VokPoint width = across.TransformDistance({r.Width(), 0});
            const VokPoint height = across.TransformDistance({0, r.Height()});
            // The length of the carried edge is taken, not its x or y alone, which would give 0
            // for the turned edge above instead of 200.
            out.emplace_back(std::hypot(width.x, width.y), std::hypot(height.x, height.y));
        }
    }

    ErrorCode ResizeItems(const UIDList& items, const Transform::CoordinateSpace& space,
        Geometry::BoundsKind kind, const Transform::TransformOrigin& origin,
        const ItemResizeRecord& record) const override
    {
        // The callback fills in the command's items and data; the caller gets the ErrorCode that
        // RunCommand returns.
        return RunCommand(kResizeItemsCmdBoss, [&](ICommand& cmd) {
            cmd.SetItemList(items);
            CmdUtils::DataOf<IResizeItemsCmdData>(&cmd)->SetResize(
                space, kind, origin, record, kResizeOptionNone);
        });
    }
};

// Finds the subject that should speak for a change and passes the change on. Where no subject is
// found the call quietly does nothing.
class ModelChangeUtils final : public CVokUnknown<IModelChangeUtils> {
public:
    explicit ModelChangeUtils(Boss* boss)
        : CVokUnknown<IModelChangeUtils>(boss)
    {
    }

    void AnnounceModelChange(ISubject* subject, IDataBase* db, ClassID change, VokIID protocol,
        ICommand* command, LazyNotificationData* data) const override
    {
        // A given subject wins and db is then not looked at; db matters only as the way to the
        // document when subject is null.
        if (subject)
            subject->ModelChange(change, protocol, command, data);
        else
            AnnounceDatabaseChange(db, change, protocol, command, data);
    }

    void AnnounceDatabaseChange(IDataBase* db, ClassID change, VokIID protocol, ICommand* command,
        LazyNotificationData* data) const override
    {
        if (!db)
            return;
        // The object at the root UID stands for the whole document, so its observers hear of
        // changes that have no subject of their own.
        InterfacePtr<ISubject> document(db, db->GetRootUID());
        if (document)
            document->ModelChange(change, protocol, command, data);
    }

    // The spread's subject carries the note to whoever observes the spread's geometry.
    void NoteGeometryChange(ISpread* spread, bool16 pageChanged) const override
    {
        InterfacePtr<ISubject> subject(spread, ISubject::kIID);
        if (!subject)
            return;
        // Both messages go out under the IGeometry protocol, so an observer of that protocol must
        // look at the message to tell a page change from a spread change. Observers are told
        // before the M2M message below is sent.
        subject->Change(
            pageChanged ? kPageGeometryChangedMessage : kSpreadGeometryChangedMessage, IGeometry::kIID);
        // The spread's listeners take a page's new bounds into the spread's own.
        if (pageChanged)
            if (const Boss* boss = ::GetBoss(spread))
                M2M::Send(*boss, M2MMessageID{kPageGeometryChangedMessage.Get()});
    }

    void NoteDocumentChange(const IDocumentNode* document, int32) const override
    {
        // The subject is taken from the document node itself, not through a database root as in
        // AnnounceDatabaseChange.
        InterfacePtr<ISubject> subject(document, ISubject::kIID);
        if (subject)
            subject->Change(kDocumentGeometryChangedMessage, IGeometry::kIID);
    }
};

} // namespace

HOST_IMPLEMENTATION(ItemBoundsUtils, kItemBoundsUtilsImpl);
HOST_IMPLEMENTATION(ModelChangeUtils, kModelChangeUtilsImpl);
