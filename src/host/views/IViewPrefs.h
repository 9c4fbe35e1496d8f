#pragma once
// What a layout view shows a document with: its measurement units and increments, its preview
// mode, and the states of the context's toggles. This host has no view to redraw: the values
// are kept, stored with the workspace, for whoever reads them.

#include "host/base/IDs.h"
#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"
#include "host/units/IMeasurementSystemList.h"

/// On a workspace (the application's and each document's).
class ILayoutViewPrefs : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x1202};

    struct Values {
        ClassID horizontalUnit = kPointsUnitBoss;
        ClassID verticalUnit = kPointsUnitBoss;
        ClassID typeUnit = kPointsUnitBoss;
        ClassID textSizeUnit = kPointsUnitBoss;
        ClassID printUnit = kPointsUnitBoss;
        ClassID strokeUnit = kPointsUnitBoss;
        VokReal horizontalIncrement = 72.0;
        VokReal verticalIncrement = 72.0;
        VokReal keyIncrement = 1.0;
        VokReal pointsPerInch = 72.0;
        bool operator==(const Values&) const = default;
    };
    virtual const Values& GetValues() const = 0;
    virtual void SetValues(const Values& values) = 0;
    ClassID GetHorizontalUnit() const { return GetValues().horizontalUnit; }
    ClassID GetVerticalUnit() const { return GetValues().verticalUnit; }
    ClassID GetTuntUnit() const { return GetValues().typeUnit; }
    ClassID GetTsntUnit() const { return GetValues().textSizeUnit; }
    ClassID GetPdntUnit() const { return GetValues().printUnit; }
    ClassID GetSuntUnit() const { return GetValues().strokeUnit; }
    VokReal GetHorizontalCustomIncrement() const { return GetValues().horizontalIncrement; }
    VokReal GetVerticalCustomIncrement() const { return GetValues().verticalIncrement; }
    VokReal GetCursorKeyIncrement() const { return GetValues().keyIncrement; }
    VokReal GetPointsPerInch() const { return GetValues().pointsPerInch; }
};

/// Sets the view preferences of the workspace of its data's target: the document's, or the
/// application's for a target without a database.
inline constexpr ClassID kSetViewPrefsCmdBoss{0x1208};

class IViewPrefsCmdData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x10b02};

    /// kInvalidClass and -1.0 leave a value unchanged.
    virtual void Set(const UIDRef& target, ClassID horizontal, ClassID vertical, ClassID type,
        ClassID textSize, ClassID print, ClassID stroke, VokReal horizontalIncrement,
        VokReal verticalIncrement, VokReal keyIncrement, VokReal pointsPerInch)
        = 0;
    virtual const UIDRef& GetTarget() const = 0;
    /// The values applied to those of a workspace.
    virtual ILayoutViewPrefs::Values Apply(const ILayoutViewPrefs::Values& to) const = 0;
};

/// On a document's workspace: how its pages are previewed.
class IPreviewModePrefs : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x1080c};

    /// Colours shown in the screen's model, pixels as they will be shown.
    static constexpr int32 kScreenPreview = 2;
    /// The normal preview of a print document; the mode of a new document.
    static constexpr int32 kNormalPreview = 3;

    virtual int32 GetMode() const = 0;
    virtual void SetMode(int32 mode) = 0;
};

/// Sets the preview mode of the document its ITargetRefData names.
inline constexpr ClassID kSetPreviewModeCmdBoss{0x10815};

class IPreviewModeCmdData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x10b03};

    virtual void SetMode(int32 mode) = 0;
    virtual int32 GetMode() const = 0;
};

/// Sets up a document for its intent 2 (digital): the intent it is set up for is stored on the
/// document's workspace (IIntentTwoSetupData). Target: the document of the command's data.
inline constexpr ClassID kIntentTwoSetupCmdBoss{0x181e};

class IIntentTwoSetupCmdData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x10b04};

    virtual void Set(int32 intent) = 0;
    virtual int32 GetIntent() const = 0;
    virtual void SetTarget(const UIDRef& document) = 0;
    virtual const UIDRef& GetTarget() const = 0;
};

/// On a document's workspace: the intent the document was last set up for; 0 until set.
class IIntentTwoSetupData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x10b05};

    virtual int32 GetIntent() const = 0;
    virtual void SetIntent(int32 intent) = 0;
};

/// On the selection manager of the active context: on-off states that a window's controls show.
class IContextToggleState : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x277};

    /// Whether colours are shown in their CMYK values (1) or RGB values (0); 1 at start.
    static constexpr int32 kShowCMYKValuesToggle = 0x1b8c;

    /// 0 or 1; a toggle never used answers its start value.
    virtual int32 GetState(int32 toggle) const = 0;
    virtual void Toggle(int32 toggle) = 0;
};
