/*
 * Gives scripts a page's master, its frames and its ruler guides. Frames and guides are children
 * of spread layers, not of pages, so the helpers at the top work out which items belong to a page
 * and where the page lies in its spread. PageObjectListProvider holds the shared steps of listing
 * and creating, and its two subclasses supply List and Create. Scripts see positions relative to
 * the page while stored positions are relative to the spread, so reads subtract the page's origin
 * and writes add it. Changes to a page's master and to a frame's bounds, lock and constraints run
 * as commands.
 */
#include "app/items/ItemClassIDs.h"
#include "app/resources/ScriptClassIDs.h"
#include "app/scriptobjects/ScriptObjectIDs.h"
#include "app/scriptobjects/ScriptRequests.h"
#include "host/cmd/CmdUtils.h"
#include "host/commands/CommandIDs.h"
#include "host/commands/IBoundsCmdData.h"
#include "host/data/IInt32ValueData.h"
#include "host/db/IDataBase.h"
#include "host/document/IDocumentNode.h"
#include "host/items/IGuideItemData.h"
#include "host/items/IHierarchy.h"
#include "host/items/IItemLockData.h"
#include "host/items/ISpreadLayerLink.h"
#include "host/items/geometry/IGeometry.h"
#include "host/items/geometry/ITransform.h"
#include "host/items/geometry/TransformCmds.h"
#include "host/layers/ILayerList.h"
#include "host/masters/IPageMasterInfo.h"
#include "host/masters/MasterCommandIDs.h"
#include "host/om/HostImplementations.h"
#include "host/prefs/Preferences.h"
#include "host/scripting/CScript.h"
#include "host/scripting/CScriptProvider.h"
#include "host/scripting/ScriptErrors.h"
#include "host/scripting/ScriptingIDs.h"
#include "host/swatches/ISwatchPaint.h"
#include "module/interfaces/IGuidePrefs.h"
#include "module/interfaces/ILayoutConstraints.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/cmddata/IApplyMasterCmdData.h"
#include "module/interfaces/cmddata/ISetLayoutConstraintsCmdData.h"

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <vector>

namespace {

namespace Code = AppScriptCode;

using AppScript::Fail;
using AppScript::Given;

// An invalid UID or a missing database gives an empty pointer. Callers pass it on as the answer
// for no object, as for a page that has no master.
InterfacePtr<IScript> ObjectOf(IDataBase* db, UID uid)
{
    return db && uid != kInvalidUID ? InterfacePtr<IScript>(db, uid) : InterfacePtr<IScript>();
}

/// The page's rectangle in its spread's coordinates.
VokRect PageRectInSpread(IDataBase* db, UID page)
{
    InterfacePtr<IGeometry> geometry(db, page);
    InterfacePtr<ITransform> transform(db, page);
    if (!geometry || !transform)
        return {};
    // The matrix carries the page's offset: a page 600 wide that is placed at -600 gives a
    // rectangle with left -600 and right 0.
    return transform->GetInnerToSpreadMatrix().Transform(geometry->GetPathBoundingBox());
}

UID OwningSpread(IDataBase* db, UID item)
{
    InterfacePtr<IHierarchy> node(db, item);
    return node ? node->GetOwningSpreadUID() : kInvalidUID;
}

/// The spread layer of the document's first content layer in the page's spread: content or
/// guides; nullptr when there is none.
InterfacePtr<IHierarchy> QueryPageSpreadLayer(IDataBase* db, UID page, bool guide)
{
    InterfacePtr<ILayerList> layers(db, db->GetRootUID());
    InterfacePtr<ISpread> s(db, OwningSpread(db, page));
    // Content layers start at index 1, so a document with fewer than two layers has none to offer.
    if (!layers || !s || layers->CountLayers() < 2)
        return {};
    InterfacePtr<IVokUnknown> documentLayer(db, layers->GetLayerUID(1), IID_ICONTROLLINGUNKNOWN);
    InterfacePtr<ISpreadLayerLink> link(
        s->QuerySpreadLayerFor(documentLayer.get(), nullptr, guide ? kTrue : kFalse));
    // The link sits on the spread layer's own object, so its UID is opened again as the hierarchy
    // node to which callers add their items.
    return link ? InterfacePtr<IHierarchy>(db, ::GetUID(link.get())) : InterfacePtr<IHierarchy>();
}

/// The items of the page's spread that lie most on the page, of that class, bottom first.
std::vector<UID> ItemsOnPage(IDataBase* db, UID page, ClassID cls)
{
    std::vector<UID> items;
    const UID spreadUID = OwningSpread(db, page);
    InterfacePtr<ISpread> spread
        = spreadUID != kInvalidUID ? InterfacePtr<ISpread>(db, spreadUID) : InterfacePtr<ISpread>();
    // The index is -1 both for a page without a spread and for one that its spread does not know.
    // Either way the result is an empty list.
    const int32 index = spread ? spread->FindPageIndex(page) : -1;
    if (index < 0)
        return items;
    // The page's index picks its list out of the lists for the whole spread. That list serves as a
    // set for membership tests; the order of the result comes from the walk below.
    const UIDList onPage = ItemsPerPage(*spread, kFalse, -1, kFalse)[std::size_t(index)];
    const std::set<UID> found(onPage.begin(), onPage.end());
    InterfacePtr<IHierarchy> root(db, spreadUID);
    // Goes two levels down: the children of the spread are its layers, and the children of a layer
    // are the candidates. An item nested inside another item is therefore not returned, even when
    // it has the right class.
    for (int32 l = 0; root && l < root->GetChildCount(); ++l) {
        InterfacePtr<IHierarchy> layer(root->QueryChild(l));
        for (int32 i = 0; layer && i < layer->GetChildCount(); ++i) {
            const UID item = layer->GetChildUID(i);
            if (found.count(item) && db->GetClass(item) == cls)
                items.push_back(item);
        }
    }
    return items;
}

/// A rectangle as scripts write it: {top, left, bottom, right}.
ScriptData RectValue(const VokRect& r)
{
    ScriptData::List sides(4);
    // This order differs from that of VokRect, which takes left, top, right, bottom. ReadRect
    // makes the opposite swap.
    const std::array<VokReal, 4> values{r.top, r.left, r.bottom, r.right};
    for (std::size_t i = 0; i < values.size(); ++i)
        sides[i].SetVokReal(values[i]);
    ScriptData value;
    value.SetList(std::move(sides));
    return value;
}

// Reads a rectangle in the order that RectValue writes, and reports any failure itself, so that
// callers just return the code. The value must be a list of exactly four sides. out is filled
// before the last two checks, so its content must not be used after an error.
ErrorCode ReadRect(IScriptRequestData* request, ScriptID code, VokRect& out)
{
    ScriptData value;
    ScriptData::List sides;
    if (request->GetRequestValue(code, value) != kNoError || value.GetList(sides) != kNoError
        || sides.size() != 4)
        return Fail(request, kScriptBadParameterError, code);
    std::array<VokReal, 4> v{};
    // Places 0 and 2, top and bottom, are vertical measures; 1 and 3, left and right, are
    // horizontal. Each side is thus converted with the unit of its own direction.
    for (std::size_t i = 0; i < v.size(); ++i)
        if (ErrorCode e = sides[i].GetUnit(v[i], request->GetContext(), nullptr,
                i % 2 ? ScriptData::kHorizontalUnit : ScriptData::kVerticalUnit);
            e != kNoError)
            return Fail(request, e, code);
    // The list {10, 20, 110, 220} becomes left 20, top 10, right 220 and bottom 110, a rectangle
    // 200 wide and 100 high. Equal sides pass the next check, so a width or height of 0 is
    // accepted.
    out = VokRect{v[1], v[0], v[3], v[2]};
    if (out.right < out.left || out.bottom < out.top)
        return Fail(request, kScriptBadValueError, code,
            "the bottom lies above the top or the right left of the left");
    if (!out.IsStorable())
        return Fail(
            request, kScriptBadValueError, code, "each side must lie within 1,000,000,000 points of 0");
    return kNoError;
}

/// A frame or ruler guide as scripts see it; its parent is the page it lies on.
template <ScriptID Type, ClassID Cls> class PageItemScript final : public CScript {
public:
    using CScript::CScript;

    ScriptID GetObjectTypeID() const override { return Type; }
    // The parent is worked out on each call and not stored, so a frame that has moved to another
    // page answers with the new page. forget() gives up the smart pointer's hold and passes the
    // reference on to the caller.
    IVokUnknown* QueryParentObject(VokIID iid, const ScriptInfo::RequestContext& context) const override
    {
        IDataBase* db = GetDataBase(context);
        const UID page = PageOf(db, ::GetUID(this));
        return db && page != kInvalidUID ? InterfacePtr<IVokUnknown>(db, page, iid).forget() : nullptr;
    }

    // Finds the page of an item in one of two ways: a guide records its page, while a frame has to
    // be looked for on the pages of its spread. kInvalidUID means that no page has it, as with a
    // guide that is not a page guide.
    static UID PageOf(IDataBase* db, UID item)
    {
        if constexpr (Cls == kGuideItemBoss) {
            InterfacePtr<IGuideItemData> guide(db, item);
            // For a page guide, the value called the owner spread is the UID of the page.
            // GuideScriptProvider::Create stores it that way.
            return guide && guide->IsPageGuide() ? guide->GetOwnerSpread() : kInvalidUID;
        } else {
            InterfacePtr<ISpread> spread(db, OwningSpread(db, item));
            // Using ItemsOnPage here keeps parent and collection in agreement: a frame's parent is
            // the page that lists it. Each turn walks the layers of the spread again, so the cost
            // grows with the pages times the items. A frame nested in another item is on no list
            // and ends with kInvalidUID.
            for (int32 i = 0; spread && i < spread->CountPages(); ++i) {
                const std::vector<UID> items = ItemsOnPage(db, spread->GetPageUIDAt(i), Cls);
                if (std::find(items.begin(), items.end(), item) != items.end())
                    return spread->GetPageUIDAt(i);
            }
            return kInvalidUID;
        }
    }
};

using FrameScript = PageItemScript<ScriptObjectType::kFrame, kFrameItemBoss>;
using GuideScript = PageItemScript<ScriptObjectType::kGuide, kGuideItemBoss>;

/// What the application answers of a page: its master.
class PageItemsScriptProvider final : public CScriptProvider {
public:
    using CScriptProvider::CScriptProvider;

    ErrorCode AccessProperty(ScriptID property, IScriptRequestData* request, IScript* target) override
    {
        if (property != Code::kMaster)
            return CScriptProvider::AccessProperty(property, request, target);
        IDataBase* db = target->GetDataBase(request->GetContext());
        InterfacePtr<IPageMasterInfo> info{target};
        if (!info)
            return kScriptMissingObjectError;
        if (request->IsGetAccess()) {
            ScriptData value;
            // A page without a master answers with an empty object, not with an error.
            value.SetObject(ObjectOf(db, info->GetMasterSpreadUID()));
            request->AddReturnValue(target, property, value);
            return kNoError;
        }
        ScriptData value;
        InterfacePtr<IScript> master;
        // The error code is not looked at here. An empty value counts as nil and takes the master
        // away from the page.
        request->GetRequestValue(property, value);
        // The order of these tests matters: the object must be read and found not null before its
        // type and database can be asked for. The last test refuses a master of another document,
        // because the UID taken from it below is looked up in this page's database.
        if (!value.IsEmpty()
            && (value.GetObject(master) != kNoError || !master
                || master->GetObjectTypeID() != ScriptObjectType::kMasterSpread
                || master->GetDataBase(request->GetContext()) != db))
            return Fail(
                request, kScriptBadParameterError, property, "give a master of the page's document, or nil");
        const UID masterUID = master ? ::GetUID(master.get()) : kInvalidUID;
        // The master the page has already: no change, no step (its own margins stay its own).
        if (masterUID == info->GetMasterSpreadUID())
            return kNoError;
        const ErrorCode error = RunCommand(kAssignMasterCmdBoss, [&](ICommand& cmd) {
            cmd.SetItemList(UIDList(GetUIDRef(target)));
            CmdUtils::DataOf<IApplyMasterCmdData>(&cmd)->Set(
                UIDRef(db, masterUID), IApplyMasterCmdData::kApplyMasterNoOption);
        });
        return error == kNoError ? kNoError
                                 : Fail(request, error, property, "the master would depend on its own page");
    }
};

/// What each constraint name keeps rigid along its direction.
constexpr std::array<std::pair<ScriptID, uint8>, 3> kConstraintFlags{{
    {Code::kConstraintPinStart, kLayoutConstraintPinStart},
    {Code::kConstraintFixedSize, kLayoutConstraintFixedSize},
    {Code::kConstraintPinEnd, kLayoutConstraintPinEnd},
}};

/// A direction's constraint as a list of names; false for anything else, or for all three
/// names, which would leave nothing free to follow the page.
bool ReadConstraint(const ScriptData& value, uint8& out)
{
    ScriptData::List list;
    if (value.GetList(list) != kNoError)
        return false;
    // The flags are gathered with |=, so neither the order of the names nor a repeated name makes
    // a difference. An empty list is accepted and leaves 0, which means that nothing is kept
    // rigid.
    out = 0;
    for (const ScriptData& item : list) {
        ScriptID code;
        if (item.GetEnumeration(code) != kNoError)
            return false;
        const auto* found = std::find_if(kConstraintFlags.begin(), kConstraintFlags.end(),
            [&](const auto& entry) { return entry.first == code; });
        if (found == kConstraintFlags.end())
            return false;
        out |= found->second;
    }
    // Any one or two of the names pass. out has been overwritten by now even when the answer is
    // false, so callers must look at the result first.
    return out != (kLayoutConstraintPinStart | kLayoutConstraintFixedSize | kLayoutConstraintPinEnd);
}

// The reverse of ReadConstraint. The names come out in the order of the table, so a script that
// wrote the end pin before the start pin reads them back with the start pin first.
ScriptData ConstraintValue(uint8 flags)
{
    ScriptData::List list;
    for (const auto& [code, flag] : kConstraintFlags)
        if (flags & flag) {
            ScriptData item;
            item.SetEnumeration(code);
            list.push_back(item);
        }
    ScriptData value;
    value.SetList(std::move(list));
    return value;
}

/// Sets one direction of the frame's constraints through the undoable command.
ErrorCode SetConstraint(const UIDRef& frame, bool vertical, uint8 flags)
{
    // Turns each flag into an explicit set or clear, so that the command replaces the whole
    // constraint of the direction and does not merely add to it. When flags holds just the fixed
    // size, the three changes are clear, set, clear.
    auto change = [&](uint8 flag) {
        return flags & flag ? ISetLayoutConstraintsCmdData::kSetFlag
                            : ISetLayoutConstraintsCmdData::kClearFlag;
    };
    return RunCommand(kSetLayoutConstraintsCmdBoss, [&](ICommand& cmd) {
        cmd.SetItemList(UIDList(frame));
        auto* data = CmdUtils::DataOf<ISetLayoutConstraintsCmdData>(&cmd);
        // Only the direction asked for is filled in; the command data is told nothing about the
        // other one.
        if (vertical)
            data->SetVerticalFlags(change(kLayoutConstraintPinStart), change(kLayoutConstraintFixedSize),
                change(kLayoutConstraintPinEnd));
        else
            data->SetHorizontalFlags(change(kLayoutConstraintPinStart), change(kLayoutConstraintFixedSize),
                change(kLayoutConstraintPinEnd));
    });
}

/// A collection of a page's objects of one kind, in the order List gives them.
class PageObjectListProvider : public RepresentScriptProvider {
public:
    using RepresentScriptProvider::RepresentScriptProvider;

    int32 GetNumObjects(const IScriptRequestData* request, IScript* parent) override
    {
        // Builds the full list just to count it, as AppendNthObject does to pick one entry.
        // Nothing is cached, so count and index follow the present state of the page, but visiting
        // all objects by index walks the spread once for each of them.
        return int32(List(request, parent).size());
    }
    ErrorCode AppendNthObject(
        const IScriptRequestData* request, IScript* parent, int32 n, ScriptList& out) override
    {
        const std::vector<UID> objects = List(request, parent);
        // An index outside the list adds an empty pointer, so each call appends exactly one entry.
        out.push_back(n >= 0 && n < int32(objects.size())
                ? ObjectOf(parent->GetDataBase(request->GetContext()), objects[std::size_t(n)])
                : InterfacePtr<IScript>());
        return kNoError;
    }

    /// A new object on a page, handed back; the other methods, and any method of an object
    /// that is no page, are the base's.
    ErrorCode HandleMethod(ScriptID method, IScriptRequestData* request, IScript* target) final
    {
        // This method is final: a subclass decides in Create what is made, while the check for a
        // page and the return value stay the same for frames and guides.
        if (method != ScriptMethod::kCreate || target->GetObjectTypeID() != ScriptObjectType::kPage)
            return RepresentScriptProvider::HandleMethod(method, request, target);
        IDataBase* db = target->GetDataBase(request->GetContext());
        InterfacePtr<IScript> made;
        // On an error no return value is added, whatever Create may have put into made.
        if (ErrorCode e = Create(request, target, db, made); e != kNoError)
            return e;
        ScriptData value;
        value.SetObject(made);
        request->AddReturnValue(target, method, value);
        return kNoError;
    }

protected:
    /// A new object of the class in the page's spread, in its layer for guides or for content,
    /// and the page's rectangle in the spread; kInvalidUID, reported, when the spread has no such
    /// layer or the object is no page item.
    static UID NewOnPage(
        IScriptRequestData* request, IDataBase* db, UID page, ClassID cls, bool guide, VokRect& pageRect)
    {
        // The layer is looked up before the object is made, so a spread without such a layer does
        // not gain an object that hangs nowhere.
        InterfacePtr<IHierarchy> layer = QueryPageSpreadLayer(db, page, guide);
        if (!layer) {
            Fail(request, kScriptMissingObjectError, ScriptMethod::kCreate,
                guide ? "the page's spread has no layer for guides"
                      : "the page's spread has no layer for frames");
            return kInvalidUID;
        }
        const UID item = db->NewObject(cls);
        InterfacePtr<IHierarchy> node(db, item);
        if (!node) {
            Fail(request, kScriptMissingObjectError, ScriptMethod::kCreate);
            return kInvalidUID;
        }
        // The item gets its place in the hierarchy here, but no size or position yet. The caller
        // works these out from pageRect.
        layer->AddChild(node.get());
        pageRect = PageRectInSpread(db, page);
        return item;
    }

    /// The objects of parent; none when parent is no page.
    virtual std::vector<UID> List(const IScriptRequestData* request, IScript* parent) const = 0;
    /// Makes the object that the request describes on the page, into made.
    virtual ErrorCode Create(
        IScriptRequestData* request, IScript* page, IDataBase* db, InterfacePtr<IScript>& made)
        = 0;
};

/// The frames of a page, bottom first.
class FrameScriptProvider final : public PageObjectListProvider {
public:
    using PageObjectListProvider::PageObjectListProvider;

    ErrorCode AccessProperty(ScriptID property, IScriptRequestData* request, IScript* target) override
    {
        IDataBase* db = target->GetDataBase(request->GetContext());
        const UID frame = ::GetUID(target);
        // Setting the bounds must be handled before the next branch, which treats the bounds and
        // the page alike and refuses any access other than reading.
        if (property == Code::kFrameBounds && request->IsSetAccess()) {
            VokRect bounds;
            if (ErrorCode e = ReadRect(request, property, bounds); e != kNoError)
                return e;
            const UID page = FrameScript::PageOf(db, frame);
            // For a frame on no page a default rectangle stands in for the page. The branch that
            // reads the bounds does the same, so both work from one origin.
            const VokRect p = page != kInvalidUID ? PageRectInSpread(db, page) : VokRect{};
            // On a page with left 600 and top 0, the bounds {10, 20, 110, 220} become left 620,
            // top 10, right 820 and bottom 110 in the spread.
            const VokRect inSpread{
                p.left + bounds.left, p.top + bounds.top, p.left + bounds.right, p.top + bounds.bottom};
            return RunCommand(kTransformBoundsCmdBoss, [&](ICommand& cmd) {
                cmd.SetItemList(UIDList(GetUIDRef(target)));
                auto* data = CmdUtils::DataOf<IBoundsCmdData>(&cmd);
                data->Set({inSpread}, Transform::SpreadCoordinates(), Geometry::BoundsKind::kPath);
                // The script asks for this frame's bounds by name: a lock keeps a frame from
                // being moved along with others, not from being given its bounds.
                data->SetMode(kTransformMovesLockedItems);
            });
        }
        // Reached by reads of either property and by attempts to set the page. The page follows
        // from where the frame lies, so a script changes it by setting the bounds.
        if (property == Code::kFrameBounds || property == Code::kFramePage) {
            if (!request->IsGetAccess())
                return Fail(request, kScriptReadOnlyPropertyError, property);
            const UID page = FrameScript::PageOf(db, frame);
            ScriptData value;
            if (property == Code::kFramePage)
                value.SetObject(ObjectOf(db, page));
            else {
                InterfacePtr<IGeometry> geometry(db, frame);
                InterfacePtr<ITransform> transform(db, frame);
                const VokRect inSpread
                    = transform->GetInnerToSpreadMatrix().Transform(geometry->GetPathBoundingBox());
                // Undoes the shift made when the bounds are set: a left side at 620 in the spread
                // reads as 20 on a page whose left is 600.
                const VokRect pageRect = page != kInvalidUID ? PageRectInSpread(db, page) : VokRect{};
                value = RectValue(VokRect{inSpread.left - pageRect.left, inSpread.top - pageRect.top,
                    inSpread.right - pageRect.left, inSpread.bottom - pageRect.top});
            }
            request->AddReturnValue(target, property, value);
            return kNoError;
        }
        if (property == Code::kFrameLocked) {
            InterfacePtr<IItemLockData> lock(db, frame);
            if (!lock)
                return kScriptMissingObjectError;
            if (request->IsGetAccess()) {
                ScriptData value;
                value.SetBoolean(lock->IsLocked());
                request->AddReturnValue(target, property, value);
                return kNoError;
            }
            ScriptData value;
            bool16 locked = kFalse;
            if (request->GetRequestValue(property, value) != kNoError || value.GetBoolean(locked) != kNoError)
                return Fail(request, kScriptBadParameterError, property);
            return RunCommand(kLockItemsCmdBoss, [&](ICommand& cmd) {
                cmd.SetItemList(UIDList(GetUIDRef(target)));
                CmdUtils::DataOf<IInt32ValueData>(&cmd)->Set(locked ? kLockItems : kUnlockItems);
            });
        }
        if (property == Code::kHorizontalConstraint || property == Code::kVerticalConstraint) {
            // Both directions share this branch, and this flag alone decides which one is read or
            // changed.
            const bool vertical = property == Code::kVerticalConstraint;
            InterfacePtr<ILayoutConstraints> constraints(db, frame);
            if (!constraints)
                return kScriptMissingObjectError;
            if (request->IsGetAccess()) {
                request->AddReturnValue(target, property,
                    ConstraintValue(vertical ? constraints->GetVerticalConstraint()
                                             : constraints->GetHorizontalConstraint()));
                return kNoError;
            }
            ScriptData value;
            uint8 flags = 0;
            if (request->GetRequestValue(property, value) != kNoError || !ReadConstraint(value, flags))
                return Fail(request, kScriptBadParameterError, property, kConstraintHint);
            return SetConstraint(GetUIDRef(target), vertical, flags);
        }
        return RepresentScriptProvider::AccessProperty(property, request, target);
    }

private:
    // Reads and checks every argument before NewOnPage makes the frame, so a refused argument
    // leaves the spread unchanged. The bounds are required; label, lock and constraints are
    // optional. The rest then follows in a fixed order: geometry, label, constraints, lock.
    ErrorCode Create(
        IScriptRequestData* request, IScript* target, IDataBase* db, InterfacePtr<IScript>& made) override
    {
        VokRect bounds;
        if (ErrorCode e = ReadRect(request, Code::kFrameBounds, bounds); e != kNoError)
            return e;
        ScriptData labelValue;
        VokString label;
        if (Given(request, ScriptProperty::kLabel, labelValue) && labelValue.GetString(label) != kNoError)
            return Fail(request, kScriptBadParameterError, ScriptProperty::kLabel);
        ScriptData lockedValue;
        bool16 locked = kFalse;
        if (Given(request, Code::kFrameLocked, lockedValue) && lockedValue.GetBoolean(locked) != kNoError)
            return Fail(request, kScriptBadParameterError, Code::kFrameLocked);
        // Place 0 is the horizontal direction and place 1 the vertical. An empty optional means
        // that the script gave nothing, and no command runs for that direction. A given but empty
        // list is different: it holds 0 and clears all three flags.
        std::array<std::optional<uint8>, 2> constraints;
        for (std::size_t i = 0; i < constraints.size(); ++i) {
            const ScriptID name = i == 0 ? Code::kHorizontalConstraint : Code::kVerticalConstraint;
            ScriptData value;
            if (!Given(request, name, value))
                continue;
            uint8 flags = 0;
            if (!ReadConstraint(value, flags))
                return Fail(request, kScriptBadParameterError, name, kConstraintHint);
            constraints[i] = flags;
        }
        VokRect pageRect;
        const UID frame = NewOnPage(request, db, ::GetUID(target), kFrameItemBoss, false, pageRect);
        if (frame == kInvalidUID)
            return kScriptMissingObjectError;
        InterfacePtr<IGeometry> geometry(db, frame);
        InterfacePtr<ITransform> transform(db, frame);
        InterfacePtr<IScript> object = ObjectOf(db, frame);
        if (!geometry || !transform || !object)
            return Fail(request, kScriptMissingObjectError, ScriptMethod::kCreate);
        // The frame's own box starts at 0, 0 and holds just the size, while the translation holds
        // the position. The bounds {10, 20, 110, 220} on a page with left 600 and top 0 give a box
        // of 200 by 100 moved to 620, 10. The offsets are measured in the spread but go into the
        // matrix to the parent, so this counts on the layer having no offset of its own.
        geometry->SetPathBoundingBox(VokRect{0, 0, bounds.Width(), bounds.Height()});
        transform->SetInnerToParentMatrix(
            VokMatrix::Translation(pageRect.left + bounds.left, pageRect.top + bounds.top));
        if (!label.IsEmpty())
            object->SetScriptLabel(label);
        for (std::size_t i = 0; i < constraints.size(); ++i)
            if (constraints[i])
                if (ErrorCode e = SetConstraint(UIDRef(db, frame), i == 1, *constraints[i]); e != kNoError)
                    return Fail(request, e, i == 0 ? Code::kHorizontalConstraint : Code::kVerticalConstraint);
        // The lock comes last, after every other step that changes the frame.
        if (locked)
            if (ErrorCode e = RunCommand(kLockItemsCmdBoss,
                    [&](ICommand& cmd) {
                        cmd.SetItemList(UIDList(UIDRef(db, frame)));
                        CmdUtils::DataOf<IInt32ValueData>(&cmd)->Set(kLockItems);
                    });
                e != kNoError)
                return Fail(request, e, Code::kFrameLocked);
        made = object;
        return kNoError;
    }

    // Shared by AccessProperty and Create, which both read constraints through ReadConstraint and
    // so refuse the same lists.
    static constexpr const char* kConstraintHint
        = "give a list of pin_start, fixed_size and pin_end, not all three";

    std::vector<UID> List(const IScriptRequestData* request, IScript* parent) const override
    {
        if (!parent || parent->GetObjectTypeID() != ScriptObjectType::kPage)
            return {};
        return ItemsOnPage(parent->GetDataBase(request->GetContext()), ::GetUID(parent), kFrameItemBoss);
    }
};

/// The ruler guides of a page.
class GuideScriptProvider final : public PageObjectListProvider {
public:
    using PageObjectListProvider::PageObjectListProvider;

    ErrorCode AccessProperty(ScriptID property, IScriptRequestData* request, IScript* target) override
    {
        if (property != Code::kGuideOrientation && property != Code::kGuidePosition)
            return RepresentScriptProvider::AccessProperty(property, request, target);
        // A script chooses orientation and position when it creates the guide; afterwards both can
        // only be read.
        if (!request->IsGetAccess())
            return Fail(request, kScriptReadOnlyPropertyError, property);
        IDataBase* db = target->GetDataBase(request->GetContext());
        InterfacePtr<IGuideItemData> data{target};
        if (!data)
            return kScriptMissingObjectError;
        ScriptData value;
        if (property == Code::kGuideOrientation)
            value.SetEnumeration(data->IsHorizontal() ? Code::kHorizontal : Code::kVertical);
        else {
            // The recorded owner is the page, so its rectangle gives the origin. A horizontal
            // guide is measured from the page's top and a vertical one from its left: a vertical
            // guide at 650 in the spread reads as 50 on a page whose left is 600.
            const VokRect p = PageRectInSpread(db, data->GetOwnerSpread());
            value.SetVokReal(data->GetPosition() - (data->IsHorizontal() ? p.top : p.left));
        }
        request->AddReturnValue(target, property, value);
        return kNoError;
    }

private:
    ErrorCode Create(
        IScriptRequestData* request, IScript* target, IDataBase* db, InterfacePtr<IScript>& made) override
    {
        ScriptData value;
        // Stands when the script gives no orientation. Further down, any code other than kVertical
        // counts as horizontal too.
        ScriptID orientation = Code::kHorizontal;
        if (Given(request, Code::kGuideOrientation, value) && value.GetEnumeration(orientation) != kNoError)
            return Fail(request, kScriptBadParameterError, Code::kGuideOrientation);
        const bool horizontal = orientation != Code::kVertical;
        VokReal position = 0;
        // The variable may still hold the orientation, so it is emptied before it takes the
        // position.
        value.Clear();
        // The position is required. Its unit depends on the orientation, which is why that is read
        // first: a horizontal guide is placed by a vertical distance, and a vertical guide by a
        // horizontal one.
        if (request->GetRequestValue(Code::kGuidePosition, value) != kNoError
            || value.GetUnit(position, request->GetContext(), nullptr,
                   horizontal ? ScriptData::kVerticalUnit : ScriptData::kHorizontalUnit)
                != kNoError)
            return Fail(request, kScriptBadParameterError, Code::kGuidePosition);
        // The guide's line is stored as its geometry, which holds no side beyond the limit.
        if (!VokRect{position, position, position, position}.IsStorable())
            return Fail(request, kScriptBadValueError, Code::kGuidePosition,
                "a guide must lie within 1,000,000,000 points of 0; give a position nearer the page");
        const UID page = ::GetUID(target);
        VokRect p;
        const UID guide = NewOnPage(request, db, page, kGuideItemBoss, true, p);
        if (guide == kInvalidUID)
            return kScriptMissingObjectError;
        InterfacePtr<IGuideItemData> data(db, guide);
        InterfacePtr<IGeometry> geometry(db, guide);
        if (!data || !geometry)
            return Fail(request, kScriptMissingObjectError, ScriptMethod::kCreate);
        data->SetHorizontal(horizontal ? kTrue : kFalse);
        // Records the page, not the spread. PageOf, List and the position property all find the
        // guide's page through this value.
        data->SetOwnerSpread(page);
        // A guide keeps the colour that new guides have now.
        InterfacePtr<IDocumentNode> document(QueryDocumentNode(db));
        InterfacePtr<IGuidePrefs> prefs = QueryPreferences<IGuidePrefs>(document.get());
        // When there is no swatch to read, the guide keeps the colour it was made with.
        if (InterfacePtr<ISwatchPaint> color(prefs ? prefs->GetColor() : UIDRef()); color)
            data->SetColor(color->GetRGB());
        // The line is a rectangle without thickness that crosses the whole page. A horizontal
        // guide at 50, on a page from 600 to 1200 with top 0, gets left 600, top 50, right 1200
        // and bottom 50.
        const VokRect line = horizontal ? VokRect{p.left, p.top + position, p.right, p.top + position}
                                        : VokRect{p.left + position, p.top, p.left + position, p.bottom};
        // The position alone was within the limit, but the page's offset can carry the line past
        // it: a vertical guide at 999,999,900 on a page whose left is 600 would lie at
        // 1,000,000,500.
        if (!line.IsStorable())
            return Fail(request, kScriptBadValueError, Code::kGuidePosition,
                "a guide must lie within 1,000,000,000 points of 0; give a position nearer the page");
        geometry->SetPathBoundingBox(line);
        made = ObjectOf(db, guide);
        return kNoError;
    }

    // Guides are found by the page recorded in them and not by where they lie, so one placed
    // beyond the page's edge still belongs to it. They come in the order of the spread's layers,
    // and within a layer in the order of its children.
    std::vector<UID> List(const IScriptRequestData* request, IScript* parent) const override
    {
        if (!parent || parent->GetObjectTypeID() != ScriptObjectType::kPage)
            return {};
        IDataBase* db = parent->GetDataBase(request->GetContext());
        const UID page = ::GetUID(parent);
        std::vector<UID> guides;
        InterfacePtr<IHierarchy> root(db, OwningSpread(db, page));
        for (int32 l = 0; root && l < root->GetChildCount(); ++l) {
            InterfacePtr<IHierarchy> layer(root->QueryChild(l));
            for (int32 i = 0; layer && i < layer->GetChildCount(); ++i) {
                InterfacePtr<IGuideItemData> guide(db, layer->GetChildUID(i));
                if (guide && guide->GetOwnerSpread() == page)
                    guides.push_back(layer->GetChildUID(i));
            }
        }
        return guides;
    }
};

} // namespace

// PageItemScript is a template, so each kind of item is registered through its own alias.
HOST_PERSIST_IMPLEMENTATION(FrameScript, kFrameScriptImpl);
HOST_PERSIST_IMPLEMENTATION(GuideScript, kGuideScriptImpl);
HOST_IMPLEMENTATION(PageItemsScriptProvider, kPageItemsScriptProviderImpl);
HOST_IMPLEMENTATION(FrameScriptProvider, kFrameScriptProviderImpl);
HOST_IMPLEMENTATION(GuideScriptProvider, kGuideScriptProviderImpl);
