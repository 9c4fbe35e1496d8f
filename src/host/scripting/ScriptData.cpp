#include "host/scripting/ScriptData.h"

#include "host/scripting/IScript.h"
#include "host/scripting/ScriptErrors.h"
#include "host/scripting/ScriptUnits.h"

#include <cmath>
#include <limits>

ErrorCode ScriptData::GetBoolean(bool16& out) const
{
    const bool* value = IfBoolean();
    if (!value)
        return kScriptBadParameterError;
    out = *value ? kTrue : kFalse;
    return kNoError;
}

const bool* ScriptData::IfBoolean() const
{
    const Boolean* b = std::get_if<Boolean>(&fValue);
    return b ? &b->value : nullptr;
}

ErrorCode ScriptData::GetInt32(int32& out) const
{
    if (const int32* i = IfInt32()) {
        out = *i;
        return kNoError;
    }
    const VokReal* r = IfReal();
    if (!r)
        return kScriptBadParameterError;
    if (!std::isfinite(*r) || std::floor(*r) != *r || *r < VokReal(std::numeric_limits<int32>::min())
        || *r > VokReal(std::numeric_limits<int32>::max()))
        return kScriptBadValueError;
    out = int32(*r);
    return kNoError;
}

ErrorCode ScriptData::GetVokReal(VokReal& out) const
{
    VokReal value = 0;
    if (const VokReal* r = IfReal())
        value = *r;
    else if (const int32* i = IfInt32())
        value = *i;
    else if (const Unit* u = IfUnit())
        value = u->points;
    else
        return kScriptBadParameterError;
    if (!std::isfinite(value))
        return kScriptBadValueError;
    out = value;
    return kNoError;
}

void ScriptData::SetUnit(VokReal points, const ScriptInfo::RequestContext&, const IScript*, UnitType type)
{
    fValue = Unit{points, type};
}

ErrorCode ScriptData::GetUnit(
    VokReal& out, const ScriptInfo::RequestContext&, const IScript*, UnitType, bool16 asPlainReal) const
{
    if (const VokString* s = IfString()) {
        if (asPlainReal)
            return kScriptBadParameterError;
        std::optional<VokReal> points = ScriptUnits::ParseLength(s->View());
        if (!points)
            return kScriptBadParameterError;
        out = *points;
        return kNoError;
    }
    return GetVokReal(out);
}

ErrorCode ScriptData::GetEnumeration(ScriptID& out) const
{
    const ScriptID* code = IfEnumeration();
    if (!code)
        return kScriptBadParameterError;
    out = *code;
    return kNoError;
}

ErrorCode ScriptData::GetString(VokString& out) const
{
    const VokString* s = IfString();
    if (!s)
        return kScriptBadParameterError;
    out = *s;
    return kNoError;
}

ErrorCode ScriptData::GetList(List& out) const
{
    const List* l = IfList();
    if (!l)
        return kScriptBadParameterError;
    out = *l;
    return kNoError;
}

ErrorCode ScriptData::GetObject(InterfacePtr<IScript>& out) const
{
    if (const InterfacePtr<IScript>* o = IfObject()) {
        out = *o;
        return kNoError;
    }
    return kScriptBadParameterError;
}
