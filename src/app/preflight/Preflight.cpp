// Preflight profiles. A document's workspace holds its profile, stored; a new document is held
// to the application's default profile. The names are string keys, translated when shown.

#include "app/preflight/PreflightIDs.h"
#include "host/db/IDataBase.h"
#include "host/db/IVokStream.h"
#include "host/document/IDocumentNode.h"
#include "host/om/CVokUnknown.h"
#include "host/om/HostImplementations.h"
#include "host/om/IObjectModel.h"
#include "host/om/InterfacePtr.h"
#include "host/preflight/IPreflight.h"

namespace {

// The profile object, used both in a document's workspace and, through CopyProfile, on its own.
class PreflightProfile final : public CVokUnknown<IPreflightProfile> {
public:
    explicit PreflightProfile(Boss* boss)
        : CVokUnknown<IPreflightProfile>(boss)
    {
    }
    const VokString& GetName() const override { return fName; }
    void SetName(const VokString& name) override
    {
        // An equal name returns before PreDirty, so setting what is already there does not mark
        // the object as changed.
        if (name == fName)
            return;
        // Has to come before the assignment: the host must learn of a change while the old value
        // is still in place.
        PreDirty();
        fName = name;
    }
    bool16 IsFixed() const override { return fFixed; }
    void SetFixed(bool16 fixed) override
    {
        if (fixed == fFixed)
            return;
        PreDirty();
        fFixed = fixed;
    }
    // Serves reading and writing alike. The name goes first, then the flag; that order is the
    // stored layout, so swapping them would misread profiles already saved.
    void ReadWrite(IVokStream* s, ImplementationID)
    {
        std::string name = fName.GetText();
        s->XferString(name);
        // Just the text passes through the stream, so the name is made a key again here.
        fName = VokString::Key(name);
        s->XferBool16(fFixed);
    }

private:
    VokString fName = VokString::Key("kDefaultProfileName");
    bool16 fFixed = kFalse;
};

class PreflightUtils final : public CVokUnknown<IPreflightUtils> {
public:
    explicit PreflightUtils(Boss* boss)
        : CVokUnknown<IPreflightUtils>(boss)
    {
    }
    // The caller owns the reference returned. A null database or one without a document node gives
    // null.
    IPreflightProfile* QueryDocumentProfile(IDataBase* db) const override
    {
        InterfacePtr<IDocumentNode> node(db ? QueryDocumentNode(db) : nullptr);
        return node
            ? InterfacePtr<IPreflightProfile>(node->GetWorkspaceRef(), IPreflightProfile::kIID).forget()
            : nullptr;
    }
    IPreflightProfile* CopyProfile(const IPreflightProfile* profile) const override
    {
        if (!profile)
            return nullptr;
        InterfacePtr<IPreflightProfile> copy(
            static_cast<IPreflightProfile*>(CreateObject(kPreflightProfileBoss, IPreflightProfile::kIID)));
        if (!copy)
            return nullptr;
        copy->SetName(profile->GetName());
        copy->SetFixed(profile->IsFixed());
        return copy.forget();
    }
    // Copies the values into the profile the document already has, so the caller keeps its own
    // object. Without a source or a document profile nothing happens.
    void SetDocumentProfile(IDataBase* db, const IPreflightProfile* profile) const override
    {
        InterfacePtr<IPreflightProfile> own(QueryDocumentProfile(db));
        if (!own || !profile)
            return;
        own->SetName(profile->GetName());
        own->SetFixed(profile->IsFixed());
    }
};

class IntentProfileUtils final : public CVokUnknown<IIntentProfileUtils> {
public:
    explicit IntentProfileUtils(Boss* boss)
        : CVokUnknown<IIntentProfileUtils>(boss)
    {
    }
    VokString GetProfileName() const override { return VokString::Key("kDigitalPublishingProfileName"); }
};

} // namespace

// The one class here with fields and a ReadWrite, hence the persistent form of registration.
HOST_PERSIST_IMPLEMENTATION(PreflightProfile, kPreflightProfileImpl);
HOST_IMPLEMENTATION(PreflightUtils, kPreflightUtilsImpl);
HOST_IMPLEMENTATION(IntentProfileUtils, kIntentProfileUtilsImpl);
