// Paragraph styles: the workspace's table of them, their attributes and what they are based on.
#include "app/items/ItemClassIDs.h"
#include "host/db/IVokStream.h"
#include "host/layout/ITextStyles.h"
#include "host/om/CVokUnknown.h"
#include "host/om/HostImplementations.h"
#include "host/om/IObjectModel.h"
#include "host/om/InterfacePtr.h"

#include <map>

namespace {

/// Stream: a count, then name and style reference in name order.
class StyleNameTable final : public CVokUnknown<IStyleNameTable> {
public:
    explicit StyleNameTable(Boss* boss)
        : CVokUnknown<IStyleNameTable>(boss)
    {
    }

    UID FindByName(const VokString& name) const override
    {
        auto it = fStyles.find(name.GetText());
        // Names are compared exactly as stored, and an unknown one gives kInvalidUID.
        return it == fStyles.end() ? kInvalidUID : it->second;
    }
    void AddStyle(const VokString& name, UID style) override
    {
        PreDirty();
        // A name holds one style, so adding it again points it to the new UID. PreDirty is called
        // even when the UID is the same.
        fStyles[name.GetText()] = style;
    }

    void ReadWrite(IVokStream* s, ImplementationID)
    {
        int32 n = int32(fStyles.size());
        // A name takes at least its length, a reference four bytes.
        if (!s->XferCount(n, 2 * int32(sizeof(int32)))) {
            fStyles.clear();
            return;
        }
        if (s->IsWriting()) {
            for (const auto& [storedName, storedStyle] : fStyles) {
                // The transfer calls take references they can also read into, and a map's keys are
                // const, so writing goes through copies.
                std::string name = storedName;
                UID style = storedStyle;
                s->XferString(name);
                s->XferReference(style);
            }
            return;
        }
        // Entries gather in a local map, so fStyles is not touched until the outcome of the whole
        // read is known.
        std::map<std::string, UID> read;
        // The loop stops at the first failure instead of running through the rest of the count.
        for (int32 i = 0; i < n && !s->Failed(); ++i) {
            std::string name;
            UID style;
            s->XferString(name);
            s->XferReference(style);
            // Should a name occur twice in the stream, the later entry wins, as with AddStyle.
            read[name] = style;
        }
        // A failed read leaves an empty table, neither the entries read so far nor those held
        // before.
        fStyles = s->Failed() ? std::map<std::string, UID>{} : std::move(read);
    }

private:
    std::map<std::string, UID> fStyles;
};

/// Stream: a count, then attribute class and value in class order.
class TextAttributes final : public CVokUnknown<ITextAttributes> {
public:
    explicit TextAttributes(Boss* boss)
        : CVokUnknown<ITextAttributes>(boss)
    {
    }

    // Builds a new attribute object on each call and fills it from the stored number. Setting a
    // number on the result does not reach fValues; that takes SetRealAttribute.
    IVokUnknown* QueryByClass(ClassID attribute, VokIID iid) const override
    {
        auto it = fValues.find(attribute);
        // An attribute that was not set gives nullptr, which keeps it apart from one set to 0.
        if (it == fValues.end())
            return nullptr;
        // The class ID is both the map's key and the class to create, so it must name a class that
        // offers ITextAttrRealNumber.
        InterfacePtr<ITextAttrRealNumber> value(
            static_cast<ITextAttrRealNumber*>(CreateObject(attribute, ITextAttrRealNumber::kIID)));
        if (!value)
            return nullptr;
        value->SetRealNumber(it->second);
        return value->QueryInterface(iid);
    }
    void SetRealAttribute(ClassID attribute, VokReal value) override
    {
        // Marks the object dirty without comparing values, so setting an equal number counts as a
        // change too.
        PreDirty();
        fValues[attribute] = value;
    }

    void ReadWrite(IVokStream* s, ImplementationID)
    {
        int32 n = int32(fValues.size());
        // Entries have a fixed size here, an ID and a real, so the minimum passed is also the
        // exact size.
        if (!s->XferCount(n, int32(sizeof(uint32) + sizeof(VokReal)))) {
            fValues.clear();
            return;
        }
        if (s->IsWriting()) {
            for (const auto& [storedClass, storedValue] : fValues) {
                ClassID cls = storedClass;
                VokReal value = storedValue;
                s->XferID(cls);
                s->XferReal(value);
            }
            return;
        }
        // As in the name table, the read is kept apart until it has succeeded, and a failure
        // leaves no attributes.
        std::map<ClassID, VokReal> read;
        for (int32 i = 0; i < n && !s->Failed(); ++i) {
            ClassID cls;
            VokReal value = 0;
            s->XferID(cls);
            s->XferReal(value);
            read[cls] = value;
        }
        fValues = s->Failed() ? std::map<ClassID, VokReal>{} : std::move(read);
    }

private:
    std::map<ClassID, VokReal> fValues;
};

// Carries one number to the caller of QueryByClass. It is not registered as persistent, so its
// setter has no need of PreDirty.
class TextAttrRealNumber final : public CVokUnknown<ITextAttrRealNumber> {
public:
    explicit TextAttrRealNumber(Boss* boss)
        : CVokUnknown<ITextAttrRealNumber>(boss)
    {
    }

    VokReal GetRealNumber() const override { return fValue; }
    void SetRealNumber(VokReal value) override { fValue = value; }

private:
    VokReal fValue = 0;
};

/// Stream: the reference.
class BasedOnStyle final : public CVokUnknown<IBasedOnStyle> {
public:
    explicit BasedOnStyle(Boss* boss)
        : CVokUnknown<IBasedOnStyle>(boss)
    {
    }

    UID GetBasedOn() const override { return fBasedOn; }
    void SetBasedOn(UID style) override
    {
        // Only the direct reference is compared and stored; the chain of styles behind it is not
        // followed here.
        if (style == fBasedOn)
            return;
        PreDirty();
        fBasedOn = style;
    }

    void ReadWrite(IVokStream* s, ImplementationID) { s->XferReference(fBasedOn); }

private:
    UID fBasedOn;
};

} // namespace

HOST_PERSIST_IMPLEMENTATION(StyleNameTable, kStyleNameTableImpl);
HOST_PERSIST_IMPLEMENTATION(TextAttributes, kTextAttributesImpl);
HOST_IMPLEMENTATION(TextAttrRealNumber, kTextAttrRealNumberImpl);
HOST_PERSIST_IMPLEMENTATION(BasedOnStyle, kBasedOnStyleImpl);
