#pragma once
// The data of the duplicate-spread signal: who sends it, the objects copied and the spreads
// they were copied onto, pairwise.

#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"
#include "module/interfaces/ids/DuplicateSignalIDs.h"

class ICommand;

class IDuplicateSpreadSignalData : public IVokUnknown {
public:
    static constexpr VokIID kIID = IID_IDUPLICATESPREADSIGNALDATA;

    /// sources holds spreads, or the one page that was duplicated; newSpreads the spreads that
    /// received them, in the same order. The command is not counted.
    virtual void Set(ICommand* command, const UIDList& sources, const UIDList& newSpreads) = 0;
    virtual void SetCommand(ICommand* command) = 0;
    /// nullptr until set.
    virtual ICommand* GetCommand() const = 0;
    virtual const UIDList* GetSourceSpreads() const = 0;
    virtual const UIDList* GetNewSpreads() const = 0;
    /// Whether the pages' margins and columns are copied too; true until set.
    virtual const bool16* GetFlag() const = 0;
    virtual void SetFlag(const bool16& copyMarginsAndColumns) = 0;
};
