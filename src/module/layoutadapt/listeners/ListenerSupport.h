#pragma once
// What the model listeners share: the two flags with which a stretch of changes suspends
// part of their work, the scope guards that switch a host option off while pages are re-laid,
// and the refresh of master items that several listeners trigger.

#include "host/base/Types.h"
#include "host/db/UIDRef.h"
#include "host/items/ISpreadBindingLocation.h"
#include "host/m2m/IM2MMessageListener.h"
#include "host/om/InterfacePtr.h"

class IDataBase;
class IOptionFlag;

/// The message about a spread whose spine moved.
inline M2MMessageID BindingLocationMessage()
{
    return MessageOfInterface(ISpreadBindingLocation::kIID);
}

/// True between the suspend and the resume message: spreads do not arrange their pages.
bool& ArrangePagesSuspended();
/// True between the suspend and the resume message of a child: spread bounds are not recomputed.
bool& SpreadHierarchySuspended();
/// True while the end of a transaction restacks the document's spreads.
bool& RestackingSpreads();

/// While the document's workspace is in its alternate mode, switches its option flag off for
/// the guard's life and puts it back when it was on.
class WorkspaceFlagSuspender {
public:
    explicit WorkspaceFlagSuspender(const IVokUnknown* document);
    ~WorkspaceFlagSuspender();
    WorkspaceFlagSuspender(const WorkspaceFlagSuspender&) = delete;
    WorkspaceFlagSuspender& operator=(const WorkspaceFlagSuspender&) = delete;

private:
    bool fActive = false;
    bool16 fPrevious = kFalse;
    InterfacePtr<IOptionFlag> fOption;
};

/// Switches the session's option flag off for the guard's life; at its end the flag gets its
/// old value back and, when it was on, the database's page structure is brought up to date.
class SessionFlagSuspender {
public:
    explicit SessionFlagSuspender(IDataBase* db);
    ~SessionFlagSuspender();
    SessionFlagSuspender(const SessionFlagSuspender&) = delete;
    SessionFlagSuspender& operator=(const SessionFlagSuspender&) = delete;

private:
    int16 fPrevious = 1;
    IDataBase* fDataBase;
};

/// Refreshes the master items of every page of the document whose applied master is the
/// master spread, the last page first.
void RefreshPagesOfMaster(const UIDRef& masterSpread);
/// Refreshes the master items of each page of the helper's spread, the last page first.
void RefreshSpreadPagesMasterItems(IM2MMessageListener::MessageHelper& helper);
