#pragma once
// What the preference tests share: a new document, a fresh application workspace under a
// chosen locale, stream bytes, and whether an action records an undo step.

#include "app/document/NewDocument.h"
#include "app/resources/DocumentClassIDs.h"
#include "host/cmd/CmdUtils.h"
#include "host/db/IDataBase.h"
#include "host/db/IVokStream.h"
#include "host/db/Transaction.h"
#include "host/document/IDocumentNode.h"
#include "host/locale/WLocaleSetting.h"
#include "host/om/Boss.h"
#include "host/om/InterfacePtr.h"
#include "host/session/ISession.h"
#include "tests/support/AppFixture.h"
#include "tests/support/ChangeRecorder.h"

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace PrefsTesting {

/// A document made as the application makes one, dropped with its undo steps.
class TestDocument {
public:
    TestDocument()
        : fDataBase(MakeDocumentDataBase("test document"))
    {
    }
    ~TestDocument() { UndoHistory::ForgetDataBase(fDataBase.get()); }

    IDataBase* DataBase() const { return fDataBase.get(); }
    UIDRef Ref() const { return {fDataBase.get(), fDataBase->GetRootUID()}; }
    UIDRef Workspace() const
    {
        InterfacePtr<IDocumentNode> node(Ref());
        return node->GetWorkspaceRef();
    }
    template <class T> InterfacePtr<T> Prefs(VokIID iid = T::kIID) const
    {
        return InterfacePtr<T>(Workspace(), iid);
    }

private:
    std::unique_ptr<IDataBase> fDataBase;
};

/// The application's preferences.
template <class T> InterfacePtr<T> AppPrefs(VokIID iid = T::kIID)
{
    return InterfacePtr<T>(GetExecutionContextSession()->GetWorkspaceRef(), iid);
}

/// A second application workspace made under a locale, as the application would make its own.
class FreshAppWorkspace {
public:
    explicit FreshAppWorkspace(VokLocaleId locale)
        : fSaved(WLocaleSetting::GetLocale())
    {
        WLocaleSetting::SetLocale(locale);
        fUID = Defaults()->NewObject(kSessionWorkspaceBoss);
    }
    ~FreshAppWorkspace()
    {
        Defaults()->DeleteObject(fUID);
        WLocaleSetting::SetLocale(fSaved);
    }
    template <class T> InterfacePtr<T> Prefs(VokIID iid = T::kIID) const
    {
        return InterfacePtr<T>(Defaults(), fUID, iid);
    }

private:
    static IDataBase* Defaults() { return GetExecutionContextSession()->GetDefaultsDataBase(); }
    VokLocaleId fSaved;
    UID fUID;
};

/// What the implementation behind obj transfers through its stream.
inline IVokStream::Bytes StreamOf(const IVokUnknown* obj)
{
    Boss* boss = GetBoss(obj);
    IVokStream out = IVokStream::ForWriting();
    boss->ReadWriteSlot(boss->FindSlot(obj), out);
    return out.TakeBytes();
}
inline void ReadInto(const IVokUnknown* obj, IVokStream::Bytes bytes)
{
    Boss* boss = GetBoss(obj);
    IVokStream in = IVokStream::ForReading(std::move(bytes));
    boss->ReadWriteSlot(boss->FindSlot(obj), in);
}

/// Little-endian stream bytes, built field by field.
class Bytes {
public:
    template <class T> Bytes& Add(T value)
    {
        uint8 raw[sizeof(T)];
        std::memcpy(raw, &value, sizeof(T));
        fBytes.insert(fBytes.end(), raw, raw + sizeof(T));
        return *this;
    }
    Bytes& Bool(bool16 v) { return Add(v); }
    Bytes& Int32(int32 v) { return Add(v); }
    Bytes& Real(VokReal v) { return Add(v); }
    Bytes& Uid(UID v) { return Add(v.Get()); }
    Bytes& Rect(const VokRect& r) { return Real(r.left).Real(r.top).Real(r.right).Real(r.bottom); }
    operator IVokStream::Bytes() const { return fBytes; }

private:
    IVokStream::Bytes fBytes;
};

/// Whether the action, run as one transaction, leaves an undo step: it marked something.
inline bool RecordsUndoStep(const std::function<void()>& action)
{
    const int32 before = UndoHistory::CountUndoSteps();
    {
        TransactionScope scope("test step", UndoMode::kRegular);
        action();
    }
    const bool recorded = UndoHistory::CountUndoSteps() > before;
    if (recorded)
        UndoHistory::Undo();
    return recorded;
}

/// Creates a command, fills it and processes it.
template <class Fill> ErrorCode RunFilled(ClassID cls, Fill&& fill)
{
    return RunCommand(cls, [&](ICommand& cmd) { fill(cmd); });
}

template <class T> T& DataOn(ICommand& cmd, VokIID iid = T::kIID)
{
    return *CmdUtils::DataOf<T>(&cmd, iid);
}

} // namespace PrefsTesting
