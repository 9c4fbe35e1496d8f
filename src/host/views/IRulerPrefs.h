#pragma once
// What rulers show on a workspace (the application's and each document's): whether they are
// shown, where their zero lies, and the measurement units they and other values may be given
// in. This host draws no rulers: the values are kept and stored for whoever reads them.

#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"
#include "host/scripting/ScriptInfo.h"
#include "host/units/IMeasurementSystemList.h"

class IRulersShownPrefs : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x801};
    virtual bool16 IsShown() const = 0;
    virtual void SetShown(bool16 shown) = 0;
};

/// Shows or hides the rulers of the workspace of its target: a document's, or the
/// application's for a target without a database.
inline constexpr ClassID kSetRulersShownCmdBoss{0x801};
class IRulersShownCmdData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x802};
    virtual void Set(const UIDRef& target, bool16 shown) = 0;
    virtual const UIDRef& GetTarget() const = 0;
    virtual bool16 GetShown() const = 0;
};

class IRulerCoordinatesPrefs : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x803};
    /// Rulers start at each spread (0), at each page (1) or at the spine (2).
    enum Mode : int32 { kSpreadOrigin = 0, kPageOrigin = 1, kSpineOrigin = 2 };
    virtual int32 GetMode() const = 0;
    virtual void SetMode(int32 mode) = 0;
};

/// Sets the ruler origin of its target's workspace; a mode other than the three is refused.
inline constexpr ClassID kSetRulerCoordinatesCmdBoss{0x802};
class IRulerCoordinatesCmdData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x804};
    virtual void Set(const UIDRef& target, int32 mode) = 0;
    virtual const UIDRef& GetTarget() const = 0;
    virtual int32 GetMode() const = 0;
};
