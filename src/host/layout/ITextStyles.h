#pragma once
// The paragraph styles of a document, as far as plug-ins read them: a workspace's table of
// styles by name, a style's text attributes, and the style it is based on.

#include "host/base/VokString.h"
#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"

/// The class of the point-size attribute; its value is ITextAttrRealNumber.
inline constexpr ClassID kTextAttrPointSizeBoss{0x1b03};
/// The style every document's text starts from.
inline constexpr const char* kNormalParagraphStyleName = "NormalParagraphStyle";

/// On a workspace: its paragraph styles by name.
class IStyleNameTable : public IVokUnknown {
public:
    static constexpr VokIID kIID{0xca0c};

    /// kInvalidUID when no style has that name.
    virtual UID FindByName(const VokString& name) const = 0;
    /// Files the style under its name, replacing one of the same name. Undoable.
    virtual void AddStyle(const VokString& name, UID style) = 0;
};

/// A style's own attributes, by attribute class.
class ITextAttributes : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x21b};

    /// A counted reference to interface iid of the style's attribute of that class, made for
    /// the caller; nullptr when the style carries no such attribute.
    virtual IVokUnknown* QueryByClass(ClassID attribute, VokIID iid) const = 0;
    /// Gives the style an attribute of that class with one real value. Undoable.
    virtual void SetRealAttribute(ClassID attribute, VokReal value) = 0;
};

/// The value of an attribute that holds one real number.
class ITextAttrRealNumber : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x1b06};

    virtual VokReal GetRealNumber() const = 0;
    virtual void SetRealNumber(VokReal value) = 0;
};

/// The style whose attributes a style takes where it has none of its own.
class IBasedOnStyle : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x218};

    /// kInvalidUID for a style based on none.
    virtual UID GetBasedOn() const = 0;
    /// Undoable.
    virtual void SetBasedOn(UID style) = 0;
};
