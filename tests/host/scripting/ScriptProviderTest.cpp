/*
 * Checks how script requests find objects, read and set their properties, and say where a new or
 * moved object goes. A model supplies a root with four things named a to d, and a provider
 * obtained from the script manager works on them. Lookups fill a list, while property requests
 * carry their own answers and, on refusal, a failure naming the property. Deleted objects, labels
 * and a preference object that exists once per parent are covered as well.
 */
#include "app/resources/ScriptClassIDs.h"
#include "host/db/IVokStream.h"
#include "host/db/Transaction.h"
#include "host/om/Boss.h"
#include "host/om/IObjectModel.h"
#include "host/scripting/CScriptProvider.h"
#include "host/scripting/IScriptManager.h"
#include "host/scripting/IScriptProvider.h"
#include "host/scripting/IScriptSupportUtils.h"
#include "host/scripting/ScriptErrors.h"
#include "host/scripting/ScriptRequest.h"
#include "host/scripting/ScriptingIDs.h"
#include "host/utils/UtilsBoss.h"
#include "tests/host/scripting/ScriptTestModel.h"
#include "tests/support/AppFixture.h"

#include <string>

namespace {

using namespace ScriptTest;

// Holds the model, the manager and the provider for things. The model comes first in SetUp, and
// the provider is obtained through the manager, so the three are built in that order and given up
// in reverse.
class ScriptProviderTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        fModel = std::make_unique<Model>(std::vector<std::string>{"a", "b", "c", "d"});
        InterfacePtr<IVokUnknown> boss(CreateBossObject(kScriptManagerBoss));
        fManager = InterfacePtr<IScriptManager>(boss, IScriptManager::kIID);
        fThings = InterfacePtr<IScriptProvider>(fManager->QueryProvider(kThingType));
        ASSERT_TRUE(fThings);
    }
    void TearDown() override
    {
        // The pointers are let go before the model and the application are torn down, so none of
        // them outlives what it was obtained from.
        fThings = {};
        fManager = {};
        fModel.reset();
        AppTest::TearDown();
    }

    // The flag is passed as true by the test that asks for several properties in one request.
    ScriptInfo::RequestContext Context(bool multi = false) const
    {
        return ScriptInfo::RequestContext(ScriptInfo::kTov5ScriptVersion, fManager.get(), multi);
    }
    ScriptRequest Lookup() const { return ScriptRequest(ScriptRequest::Access::kLookup, Context()); }

    // The names of found things, joined: "ab".
    std::string Names(const ScriptList& found) const
    {
        // Matches by UID and keeps the order of the list, so order is tested along with content. A
        // null entry or an object outside the model adds no letter.
        std::string names;
        for (const InterfacePtr<IScript>& thing : found)
            for (int32 i = 0; i < fModel->CountThings(); ++i)
                if (thing && GetUID(thing.get()) == fModel->ThingUID(i))
                    names += fModel->State(i).name;
        return names;
    }

    std::unique_ptr<Model> fModel;
    InterfacePtr<IScriptManager> fManager;
    InterfacePtr<IScriptProvider> fThings;
};

TEST_F(ScriptProviderTest, LookupsWorkOverCountAndNthObject)
{
    using Position = IScriptProvider::Position;
    // The finder is a std::function because some of the cases capture the fixture or a thing.
    struct Case {
        const char* what;
        std::function<ErrorCode(IScriptProvider&, IScriptRequestData*, IScript*, ScriptList&)> find;
        const char* found;
    };
    const UID third = fModel->ThingUID(2);
    InterfacePtr<IScript> second = fModel->Thing(1);
    // Indices start at 1 and negative ones count from the end, so -1 is d and the range from -2 to
    // 9 is cut to c and d. The middle of four is the second. A range given as 3, 2 still comes out
    // in the order b, c.
    const Case cases[] = {
        {"first index is the base",
            [](auto& p, auto* r, auto* root, auto& out) { return p.GetObjectByIndex(r, root, 1, out); }, "a"},
        {"index 0 is before the base",
            [](auto& p, auto* r, auto* root, auto& out) { return p.GetObjectByIndex(r, root, 0, out); }, ""},
        {"negative from the end",
            [](auto& p, auto* r, auto* root, auto& out) { return p.GetObjectByIndex(r, root, -1, out); },
            "d"},
        {"past the end",
            [](auto& p, auto* r, auto* root, auto& out) { return p.GetObjectByIndex(r, root, 5, out); }, ""},
        {"by ID",
            [third](auto& p, auto* r, auto* root, auto& out) { return p.GetObjectByID(r, root, third, out); },
            "c"},
        {"unknown ID",
            [](auto& p, auto* r, auto* root, auto& out) { return p.GetObjectByID(r, root, UID{9999}, out); },
            ""},
        {"range in either order",
            [](auto& p, auto* r, auto* root, auto& out) { return p.GetObjectsInRange(r, root, 3, 2, out); },
            "bc"},
        {"range clipped",
            [](auto& p, auto* r, auto* root, auto& out) { return p.GetObjectsInRange(r, root, -2, 9, out); },
            "cd"},
        {"middle",
            [](auto& p, auto* r, auto* root, auto& out) {
                return p.GetObjectByPosition(r, root, Position::kMiddle, out);
            },
            "b"},
        {"last",
            [](auto& p, auto* r, auto* root, auto& out) {
                return p.GetObjectByPosition(r, root, Position::kLast, out);
            },
            "d"},
        {"next",
            [&second](auto& p, auto* r, auto* root, auto& out) {
                return p.GetObjectRelative(r, root, second.get(), 1, out);
            },
            "c"},
        {"previous of the first",
            [](auto& p, auto* r, auto* root, auto& out) {
                InterfacePtr<IScript> first;
                ScriptList one;
                // Looks the first thing up by index, so the step back starts from an object a
                // lookup returned.
                p.GetObjectByIndex(r, root, 1, one);
                return p.GetObjectRelative(r, root, one.front().get(), -1, out);
            },
            ""},
        {"by test",
            [this](auto& p, auto* r, auto* root, auto& out) {
                return p.GetObjectsByTest(
                    r, root, [this](IScript& t) { return GetUID(&t) != fModel->ThingUID(0); }, out);
            },
            "bcd"},
        {"all", [](auto& p, auto* r, auto* root, auto& out) { return p.GetAllObjects(r, root, out); },
            "abcd"},
    };
    InterfacePtr<IScript> root = fModel->Root();
    for (const Case& c : cases) {
        // A new request and list for each case, so nothing found or failed earlier can carry over.
        ScriptRequest request = Lookup();
        ScriptList found;
        // A lookup that finds nothing is not an error: index 0, index 5 and the unknown ID give
        // kNoError and an empty list.
        EXPECT_EQ(c.find(*fThings, &request, root.get(), found), kNoError) << c.what;
        EXPECT_EQ(Names(found), c.found) << c.what;
    }
    ScriptRequest request = Lookup();
    EXPECT_EQ(fThings->GetNumObjects(&request, root.get()), 4);
}

TEST_F(ScriptProviderTest, CommonPropertiesAnswerForEveryObject)
{
    InterfacePtr<IScript> thing = fModel->Thing(2);
    // Asks for four properties at once; the answers are then picked out by property code and not
    // by position.
    ScriptRequest get(ScriptRequest::Access::kGet, Context(true));
    for (ScriptID code :
        {ScriptProperty::kID, ScriptProperty::kIndex, ScriptProperty::kParent, ScriptProperty::kClass})
        get.AddRequestProperty(code);
    ASSERT_EQ(fThings->AccessProperties(&get, thing.get()), kNoError);
    int32 id = 0, index = 0;
    InterfacePtr<IScript> parent;
    ScriptID type;
    EXPECT_EQ(get.FindAnswer(ScriptProperty::kID)->GetInt32(id), kNoError);
    // The ID travels as a signed integer, so it is turned back to unsigned before it is compared
    // as a UID.
    EXPECT_EQ(UID(uint32(id)), fModel->ThingUID(2));
    EXPECT_EQ(get.FindAnswer(ScriptProperty::kIndex)->GetInt32(index), kNoError);
    EXPECT_EQ(index, 3) << "the third thing, counted from the manager's base of 1";
    EXPECT_EQ(get.FindAnswer(ScriptProperty::kParent)->GetObject(parent), kNoError);
    EXPECT_EQ(parent, fModel->Root());
    EXPECT_EQ(get.FindAnswer(ScriptProperty::kClass)->GetEnumeration(type), kNoError);
    EXPECT_EQ(type, kThingType);

    struct Refusal {
        ScriptID code;
        ErrorCode error;
    };
    // A property the object has but does not let be set is read-only; a code it does not know is
    // inapplicable. The two must not be confused.
    for (const Refusal& r : {Refusal{ScriptProperty::kID, kScriptReadOnlyPropertyError},
             Refusal{ScriptProperty::kIndex, kScriptReadOnlyPropertyError},
             Refusal{FourCC("zzzz"), kScriptInapplicablePropertyError}}) {
        ScriptRequest set(ScriptRequest::Access::kSet, Context());
        ScriptData value;
        value.SetInt32(1);
        set.AddRequestValue(r.code, value);
        EXPECT_EQ(fThings->AccessProperties(&set, thing.get()), r.error);
        // Must stop the test if there is no failure, since the next line dereferences it.
        ASSERT_TRUE(set.GetFailure());
        EXPECT_EQ(set.GetFailure()->about, r.code);
    }
}

TEST_F(ScriptProviderTest, LabelsAreStoredWithTheObject)
{
    InterfacePtr<IScript> thing = fModel->Thing(0);
    {
        // The scope makes the label a step of its own, which the undo further down takes back.
        TransactionScope step("label", UndoMode::kRegular);
        ScriptRequest set(ScriptRequest::Access::kSet, Context());
        ScriptData value;
        value.SetString(VokString("tagged"));
        set.AddRequestValue(ScriptProperty::kLabel, value);
        ASSERT_EQ(fThings->AccessProperties(&set, thing.get()), kNoError);
    }
    EXPECT_EQ(thing->GetScriptLabel().GetText(), "tagged");

    Boss* boss = GetBoss(thing.get());
    const int32 slot = boss->FindSlot(thing.get());
    IVokStream out = IVokStream::ForWriting();
    // Writes the slot while the label is still set. After the undo has emptied it, reading these
    // bytes back is the one way the text can return.
    boss->ReadWriteSlot(slot, out);
    ASSERT_TRUE(UndoHistory::Undo());
    EXPECT_TRUE(thing->GetScriptLabel().IsEmpty());
    // Taking the bytes out of the writing stream hands them over to the reading one.
    IVokStream in = IVokStream::ForReading(out.TakeBytes());
    boss->ReadWriteSlot(slot, in);
    EXPECT_FALSE(in.Failed());
    EXPECT_EQ(thing->GetScriptLabel().GetText(), "tagged");

    // A count that the bytes cannot hold fails the stream.
    IVokStream::Bytes bad{0xff, 0xff, 0x00, 0x00};
    IVokStream short_ = IVokStream::ForReading(bad);
    boss->ReadWriteSlot(slot, short_);
    EXPECT_TRUE(short_.Failed());
}

TEST_F(ScriptProviderTest, DeletedTargetsAreRefused)
{
    InterfacePtr<IScript> doomed = fModel->Thing(1);
    InterfacePtr<IScript> other = fModel->Thing(2);
    fModel->DataBase()->DeleteObject(GetUID(doomed.get()));
    // The pointer taken before the deletion can still be asked, and it answers for its own object:
    // the neighbour does not count as deleted.
    EXPECT_TRUE(doomed->HasBeenDeleted(Context()));
    EXPECT_FALSE(other->HasBeenDeleted(Context()));

    ScriptRequest get(ScriptRequest::Access::kGet, Context());
    get.AddRequestProperty(kName);
    // The check on the target comes before the property is read, so the error is about the object
    // and not about the name.
    EXPECT_EQ(fThings->AccessProperties(&get, doomed.get()), kScriptTargetDeletedError);

    // The default handling of a method on several objects stops at the deleted one.
    ScriptRequest method(ScriptRequest::Access::kMethod, Context());
    // The deleted object stands first, so the live one behind it must not be reached.
    const ScriptList targets{doomed, other};
    EXPECT_EQ(fThings->HandleMethodOnObjects(kBreak, &method, targets), kScriptTargetDeletedError);
    // The name of the second target shows that the method did no work on it.
    EXPECT_EQ(fModel->State(2).name, "c");
}

TEST_F(ScriptProviderTest, PreferenceSingletonFindsItsWorkspace)
{
    InterfacePtr<IScriptProvider> prefs(fManager->QueryProvider(kPrefsType));
    InterfacePtr<IScript> root = fModel->Root();
    ScriptRequest lookup = Lookup();
    ScriptList first, again;
    // The preference object counts as one under its parent, and index 1 finds it as it would a
    // thing.
    EXPECT_EQ(prefs->GetNumObjects(&lookup, root.get()), 1);
    ASSERT_EQ(prefs->GetObjectByIndex(&lookup, root.get(), 1, first), kNoError);
    // Asked twice on purpose: both lookups must give the identical object and not two that merely
    // look alike.
    ASSERT_EQ(prefs->GetObjectByIndex(&lookup, root.get(), 1, again), kNoError);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first.front(), again.front()) << "one object per parent";
    EXPECT_EQ(first.front()->GetObjectTypeID(), kPrefsType);
    // The calls below belong to the provider's class and not to the interface, so the cast has to
    // succeed before they are used.
    auto* base = dynamic_cast<PrefsScriptProvider*>(prefs.get());
    ASSERT_TRUE(base);
    EXPECT_TRUE(base->CanAccessPreference(&lookup, root.get()));
    EXPECT_EQ(base->QueryPrefScript(&lookup, root.get()), first.front());
    ScriptRequest viaParent(ScriptRequest::Access::kGet, Context());
    // Reaches the preference object as a property of its parent, which must lead to the same
    // object as the lookup by index.
    ASSERT_EQ(base->AccessPreference(FourCC("tPrp"), &viaParent, root.get()), kNoError);
    InterfacePtr<IScript> reached;
    viaParent.FindAnswer(FourCC("tPrp"))->GetObject(reached);
    EXPECT_EQ(reached, first.front());

    ScriptRequest get(ScriptRequest::Access::kGet, Context());
    get.AddRequestProperty(kLevel);
    get.AddRequestProperty(ScriptProperty::kParent);
    // The request goes to the preference object, and the provider answers both its own level and
    // the parent common to script objects.
    ASSERT_EQ(prefs->AccessProperties(&get, first.front().get()), kNoError);
    int32 level = 0;
    EXPECT_EQ(get.FindAnswer(kLevel)->GetInt32(level), kNoError);
    EXPECT_EQ(level, 7);
    InterfacePtr<IScript> parent;
    get.FindAnswer(ScriptProperty::kParent)->GetObject(parent);
    EXPECT_EQ(parent, root);
    // A label is settable on a thing, as the label test shows, but here the same property is
    // refused as inapplicable.
    ScriptRequest label(ScriptRequest::Access::kSet, Context());
    ScriptData text;
    text.SetString(VokString("kept nowhere"));
    label.AddRequestValue(ScriptProperty::kLabel, text);
    EXPECT_EQ(prefs->AccessProperties(&label, first.front().get()), kScriptInapplicablePropertyError)
        << "a singleton is stored nowhere, so it takes no label";

    // The application's preference object reads the session's workspace, which has no such
    // preference.
    InterfacePtr<IScriptSupportUtils> utils = QueryUtils<IScriptSupportUtils>();
    InterfacePtr<IScript> app = utils->QueryTopLevelScript(Context());
    ASSERT_TRUE(app);
    ScriptList appPrefs;
    // Finding the object does not look for the preference behind it, so the lookup succeeds even
    // though the read below fails.
    prefs->GetObjectByIndex(&lookup, app.get(), 1, appPrefs);
    ASSERT_EQ(appPrefs.size(), 1u);
    ScriptRequest appGet(ScriptRequest::Access::kGet, Context());
    appGet.AddRequestProperty(kLevel);
    // The missing preference is reported when a property is read, and as a missing object, not as
    // an unknown property.
    EXPECT_EQ(prefs->AccessProperties(&appGet, appPrefs.front().get()), kScriptMissingObjectError);
    // The owner is the parent the object was looked up under, so each parent's preference object
    // leads back to its own.
    EXPECT_EQ(utils->QueryScriptOwner(appPrefs.front().get(), Context()), app);
}

TEST_F(ScriptProviderTest, LocationsOfCreateAndMove)
{
    InterfacePtr<IScriptSupportUtils> utils = QueryUtils<IScriptSupportUtils>();
    InterfacePtr<IScript> root = fModel->Root();
    InterfacePtr<IScript> thing = fModel->Thing(0);
    InterfacePtr<IScript> gone = fModel->Thing(3);
    // Deleted before the table is built, while the pointer is kept, so that a case can pass it as
    // a reference.
    fModel->DataBase()->DeleteObject(GetUID(gone.get()));

    // An empty location means the parameter is left out of the request. The parsed value counts
    // just where no error is expected.
    struct Case {
        const char* what;
        std::optional<ScriptID> location;
        IScript* reference;
        ErrorCode error;
        ScriptID parsed;
    };
    // Before and after need a reference to stand next to, while the end does not. With no location
    // given, the parse succeeds and reports kUnknown, which leaves the choice to the caller.
    const Case cases[] = {
        {"nothing given", std::nullopt, nullptr, kNoError, ScriptLocation::kUnknown},
        {"the end", ScriptLocation::kEnd, nullptr, kNoError, ScriptLocation::kEnd},
        {"after a reference", ScriptLocation::kAfter, thing.get(), kNoError, ScriptLocation::kAfter},
        {"before without a reference", ScriptLocation::kBefore, nullptr, kScriptBadParameterError, {}},
        {"not a location", FourCC("side"), nullptr, kScriptBadParameterError, {}},
        {"a deleted reference", ScriptLocation::kAfter, gone.get(), kScriptTargetDeletedError, {}},
    };
    for (const Case& c : cases) {
        ScriptRequest request(ScriptRequest::Access::kMethod, Context());
        // Left out entirely when absent, because a missing parameter and an empty one are
        // different requests.
        if (c.location) {
            ScriptData value;
            value.SetEnumeration(*c.location);
            request.AddRequestValue(ScriptLocation::kLocationParameter, value);
        }
        if (c.reference) {
            ScriptData value;
            value.SetObject(InterfacePtr<IScript>(c.reference, IScript::kIID));
            request.AddRequestValue(ScriptLocation::kReferenceParameter, value);
        }
        ScriptID location;
        InterfacePtr<IScript> reference;
        EXPECT_EQ(utils->ParseCreateLocation(root.get(), &request, kThingType, location, reference), c.error)
            << c.what;
        // On an error the outputs are not compared, so their content is left open.
        if (c.error == kNoError) {
            EXPECT_EQ(location, c.parsed) << c.what;
            EXPECT_EQ(reference.get(), c.reference) << c.what;
        }
    }

    // A move keeps the defaults it is given for what the request leaves out.
    ScriptRequest bare(ScriptRequest::Access::kMethod, Context());
    // Location and reference go in as defaults and come out as results, so they need values before
    // the call. Creating differs: there a request without a location comes back as kUnknown.
    ScriptID location = ScriptLocation::kEnd;
    InterfacePtr<IScript> reference = root;
    EXPECT_EQ(utils->ParseMoveLocation(&bare, location, reference), kNoError);
    EXPECT_EQ(location, ScriptLocation::kEnd);
    EXPECT_EQ(reference, root);
}

} // namespace
