#include "host/scripting/CScript.h"

#include "host/db/IDataBase.h"
#include "host/db/IVokStream.h"
#include "host/scripting/IScriptSupportUtils.h"
#include "host/scripting/ScriptWorkspace.h"
#include "host/utils/UtilsBoss.h"

IDataBase* CScript::GetDataBase(const ScriptInfo::RequestContext&) const
{
    return fBoss->GetDataBase();
}

bool16 CScript::IsObjectType(ScriptID type, const ScriptInfo::RequestContext&) const
{
    return GetObjectTypeID() == type ? kTrue : kFalse;
}

bool16 CScript::HasBeenDeleted(const ScriptInfo::RequestContext&) const
{
    IDataBase* db = fBoss->GetDataBase();
    if (!db || fBoss->GetUID() == kInvalidUID)
        return kFalse;
    if (ScriptWorkspace::IsClosed(db))
        return kTrue;
    return db->FindBoss(fBoss->GetUID()) == fBoss ? kFalse : kTrue;
}

VokString CScript::GetScriptLabel(std::string_view key) const
{
    auto it = fLabels.find(key);
    return it == fLabels.end() ? VokString{} : VokString{it->second};
}

void CScript::SetScriptLabel(const VokString& text, std::string_view key)
{
    auto it = fLabels.find(key);
    const bool present = it != fLabels.end();
    if (text.IsEmpty() ? !present : present && it->second == text.GetText())
        return;
    PreDirty();
    if (text.IsEmpty())
        fLabels.erase(it);
    else
        fLabels.insert_or_assign(std::string(key), text.GetText());
}

void CScript::GetTags(ScriptLabelTags& out) const
{
    out.assign(fLabels.begin(), fLabels.end());
}

void CScript::SetTags(const ScriptLabelTags& tags)
{
    std::map<std::string, std::string, std::less<>> labels;
    for (const auto& [key, text] : tags)
        if (!text.empty())
            labels.insert_or_assign(key, text);
    if (labels == fLabels)
        return;
    PreDirty();
    fLabels = std::move(labels);
}

void CScript::ReadWrite(IVokStream* stream, ImplementationID)
{
    int32 count = int32(fLabels.size());
    // Each label holds at least two strings, each at least its length.
    constexpr int32 kLeastLabelBytes = 2 * int32(sizeof(int32));
    if (!stream->XferCount(count, kLeastLabelBytes))
        return;
    if (stream->IsWriting()) {
        for (const auto& [storedKey, storedText] : fLabels) {
            std::string key = storedKey, text = storedText;
            stream->XferString(key);
            stream->XferString(text);
        }
        return;
    }
    fLabels.clear();
    for (int32 i = 0; i < count && !stream->Failed(); ++i) {
        std::string key, text;
        stream->XferString(key);
        stream->XferString(text);
        if (!stream->Failed())
            fLabels.insert_or_assign(std::move(key), std::move(text));
    }
}

IVokUnknown* COwnedScript::QueryParentObject(VokIID iid, const ScriptInfo::RequestContext& context) const
{
    InterfacePtr<IScriptSupportUtils> utils = QueryUtils<IScriptSupportUtils>();
    InterfacePtr<IScript> owner = utils ? utils->QueryScriptOwner(this, context) : InterfacePtr<IScript>();
    return owner ? owner->QueryInterface(iid) : nullptr;
}
