#pragma once
// One value of a script: what a script hands to a provider and what a provider hands back.
// Getters answer kNoError, or an error code and leave the out value as it was:
// kScriptBadParameterError for a value of another kind, kScriptBadValueError for a number
// that is not finite or does not fit.

#include "host/base/VokString.h"
#include "host/om/InterfacePtr.h"
#include "host/scripting/IScript.h"
#include "host/scripting/ScriptInfo.h"

#include <variant>
#include <vector>

class ScriptData {
public:
    enum class Type : int32 {
        kEmpty = 0,
        kBoolean = 1,
        kInt32 = 2,
        kReal = 3,
        kEnumeration = 4,
        kString = 5,
        kUnit = 6,
        kList = 7,
        kObject = 8,
    };
    /// Which way a length runs, for units that differ by direction.
    enum UnitType : int32 { kHorizontalUnit = 0, kVerticalUnit = 1 };
    /// A length in points.
    struct Unit {
        VokReal points = 0;
        UnitType type = kHorizontalUnit;
    };
    using List = std::vector<ScriptData>;

    ScriptData() = default;

    Type GetType() const { return Type(fValue.index()); }
    bool IsEmpty() const { return GetType() == Type::kEmpty; }
    void Clear() { fValue = std::monostate{}; }

    void SetBoolean(bool16 value) { fValue = Boolean{value != kFalse}; }
    ErrorCode GetBoolean(bool16& out) const;
    void SetInt32(int32 value) { fValue = value; }
    /// Also takes a real that is a whole number within int32.
    ErrorCode GetInt32(int32& out) const;
    void SetVokReal(VokReal value) { fValue = value; }
    /// Also takes an int32 and a unit (its points).
    ErrorCode GetVokReal(VokReal& out) const;
    /// A length in points, as a script of the context sees it.
    void SetUnit(
        VokReal points, const ScriptInfo::RequestContext& context, const IScript* target, UnitType type);
    /// Also takes a number (points) and a string with a unit ("210mm", "8.5in", "3p").
    /// With asPlainReal only numbers are taken.
    ErrorCode GetUnit(VokReal& out, const ScriptInfo::RequestContext& context, const IScript* target,
        UnitType type, bool16 asPlainReal = kFalse) const;
    void SetEnumeration(ScriptID code) { fValue = code; }
    ErrorCode GetEnumeration(ScriptID& out) const;
    void SetString(const VokString& text) { fValue = text; }
    ErrorCode GetString(VokString& out) const;
    void SetList(List items) { fValue = std::move(items); }
    ErrorCode GetList(List& out) const;
    /// An empty reference makes the empty object.
    void SetObject(InterfacePtr<IScript> object) { fValue = std::move(object); }
    /// Takes the empty object too (out empty).
    ErrorCode GetObject(InterfacePtr<IScript>& out) const;

    /// For engines that convert values back: the stored alternative, no conversion.
    const bool* IfBoolean() const;
    const int32* IfInt32() const { return std::get_if<int32>(&fValue); }
    const VokReal* IfReal() const { return std::get_if<VokReal>(&fValue); }
    const Unit* IfUnit() const { return std::get_if<Unit>(&fValue); }
    const ScriptID* IfEnumeration() const { return std::get_if<ScriptID>(&fValue); }
    const VokString* IfString() const { return std::get_if<VokString>(&fValue); }
    const List* IfList() const { return std::get_if<List>(&fValue); }
    const InterfacePtr<IScript>* IfObject() const { return std::get_if<InterfacePtr<IScript>>(&fValue); }

private:
    struct Boolean {
        bool value;
    };
    // The order of the alternatives is that of Type.
    std::variant<std::monostate, Boolean, int32, VokReal, ScriptID, VokString, Unit, List,
        InterfacePtr<IScript>>
        fValue;
};
