#pragma once
// Hears the changes announced on a document's spread list, with the spreads each names.

#include "host/subject/ISubject.h"
#include "host/subject/ListLazyNotificationData.h"
#include "module/interfaces/ISpreadList.h"

#include <utility>
#include <vector>

/// Hears the spread list's changes and the spreads each names.
class SpreadListObserver final : public IObserver {
public:
    explicit SpreadListObserver(ISubject* subject)
        : fSubject(subject)
    {
        fSubject->AttachObserver(this, ISpreadList::kIID);
    }
    ~SpreadListObserver() override { fSubject->DetachObserver(this, ISpreadList::kIID); }

    IVokUnknown* QueryInterface(VokIID iid) const override
    {
        return iid == IObserver::kIID ? const_cast<SpreadListObserver*>(this) : nullptr;
    }
    void AddRef() const override { }
    void Release() const override { }
    void Update(ClassID change, ISubject*, VokIID, void*) override { fChanges.push_back({change, {}}); }
    void LazyUpdate(ISubject*, VokIID, const LazyNotificationData* data) override
    {
        auto* list = dynamic_cast<const ListLazyNotificationData<UID>*>(data);
        if (list && !fChanges.empty())
            fChanges.back().second = list->GetChanged();
    }

    std::vector<std::pair<ClassID, std::vector<UID>>> fChanges;

private:
    ISubject* fSubject;
};
