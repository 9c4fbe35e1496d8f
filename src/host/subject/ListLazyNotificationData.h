#pragma once
// Model-change data that lists what a change added, removed or changed, in the order the
// announcer recorded it.

#include "host/subject/ISubject.h"

#include <memory>
#include <vector>

template <class T> class ListLazyNotificationData final : public LazyNotificationData {
public:
    void ItemAdded(const T& item) { fAdded.push_back(item); }
    void ItemRemoved(const T& item) { fRemoved.push_back(item); }
    void ItemChanged(const T& item) { fChanged.push_back(item); }

    const std::vector<T>& GetAdded() const { return fAdded; }
    const std::vector<T>& GetRemoved() const { return fRemoved; }
    const std::vector<T>& GetChanged() const { return fChanged; }

    std::unique_ptr<LazyNotificationData> Clone() const override
    {
        return std::make_unique<ListLazyNotificationData>(*this);
    }

private:
    std::vector<T> fAdded;
    std::vector<T> fRemoved;
    std::vector<T> fChanged;
};
