#pragma once
// Preflight profiles: the checks a document is held to are named by its profile. This host
// runs no checks; it keeps each document's profile, stored with the document's workspace.

#include "host/base/VokString.h"
#include "host/om/IVokUnknown.h"

class IDataBase;

/// A profile; on a document's workspace it is the document's own.
class IPreflightProfile : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x10b06};

    virtual const VokString& GetName() const = 0;
    virtual void SetName(const VokString& name) = 0;
    /// A fixed profile is not swapped for another when the document's intent changes.
    virtual bool16 IsFixed() const = 0;
    virtual void SetFixed(bool16 fixed) = 0;
};

class IPreflightUtils : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x13a34};

    /// Counted; nullptr for a database without a document workspace.
    virtual IPreflightProfile* QueryDocumentProfile(IDataBase* db) const = 0;
    /// A new profile outside any document with the same name and flag; counted.
    virtual IPreflightProfile* CopyProfile(const IPreflightProfile* profile) const = 0;
    /// The document's profile takes the name and flag of the profile.
    virtual void SetDocumentProfile(IDataBase* db, const IPreflightProfile* profile) const = 0;
};

class IIntentProfileUtils : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x2210d};

    /// The name of the profile that documents of intent 2 are held to.
    virtual VokString GetProfileName() const = 0;
};
