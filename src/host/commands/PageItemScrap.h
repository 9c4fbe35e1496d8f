#pragma once
// The host's scrap item of page items, spreads and pages: deletion through kDeleteItemsCmdBoss
// with the object alone as its item list. Classes that delete themselves otherwise derive.

#include "host/commands/IScrapItem.h"
#include "host/om/CVokUnknown.h"

class PageItemScrap : public CVokUnknown<IScrapItem> {
public:
    explicit PageItemScrap(Boss* boss)
        : CVokUnknown<IScrapItem>(boss)
    {
    }
    virtual ~PageItemScrap() = default;

    ICommand* GetDeleteCmd(bool16 withCleanup) override;
};
