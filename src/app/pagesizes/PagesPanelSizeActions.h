#pragma once
// The action component of the Pages panel's page-size menu.

#include "host/menus/IActionManager.h"

class IPagesPanelSizeChoice : public IActionComponent {
public:
    /// The index, in the panel's page-size list, of the entry last picked; -1 before any.
    virtual int32 GetChosenEntry() const = 0;
};
