/*
 * Saves the defaults database as a document file and reads one back into the running session.
 * Restore opens the file as a second database, makes new presets in the live one, and copies
 * persistent data across slot by slot while translating UIDs. The old presets are deleted only
 * after all copying has succeeded.
 */
#include "app/session/StoredDefaults.h"

#include "app/resources/AppClassIDs.h"
#include "app/resources/DocumentClassIDs.h"
#include "host/convert/IConversionSignalData.h"
#include "host/db/IVokStream.h"
#include "host/om/Boss.h"
#include "host/om/InterfacePtr.h"
#include "host/styles/IGenStlEdtListMgr.h"
#include "module/interfaces/ids/PresetIDs.h"

#include <algorithm>
#include <map>
#include <system_error>

namespace {

/// Each persistent implementation of from goes into the same implementation of to; references
/// to objects of the map become their counterparts, others stay.
bool CopyStreams(const Boss& from, const Boss& to, const std::map<UID, UID>& map)
{
    for (int32 slot = 0; slot < from.CountImplementations(); ++slot) {
        if (!from.IsPersistentSlot(slot))
            continue;
        // Slots are matched by implementation ID, not by position, so the two bosses may list
        // their implementations in different orders. Data with no persistent counterpart in the
        // target is skipped.
        const ImplementationID impl = from.GetImplementationIDAt(slot);
        int32 target = -1;
        for (int32 t = 0; t < to.CountImplementations() && target < 0; ++t)
            if (to.GetImplementationIDAt(t) == impl && to.IsPersistentSlot(t))
                target = t;
        if (target < 0)
            continue;
        // The source writes its slot to memory and the target reads those bytes, so the copy needs
        // no knowledge of the fields. The UID map applies on reading only.
        IVokStream out = IVokStream::ForWriting();
        from.ReadWriteSlot(slot, out);
        IVokStream in = IVokStream::ForReading(out.TakeBytes());
        in.SetUIDMap([&](UID ref) {
            auto found = map.find(ref);
            return found == map.end() ? ref : found->second;
        });
        to.ReadWriteSlot(target, in);
        if (in.Failed())
            return false;
    }
    return true;
}

} // namespace

std::filesystem::path StoredDefaults::FilePath(const std::filesystem::path& settingsFolder)
{
    return settingsFolder / "defaults.quire";
}

DocumentFileResult StoredDefaults::Save(
    const IDocumentFiles& files, const ISession& session, const std::filesystem::path& file)
{
    IDataBase* db = session.GetDefaultsDataBase();
    if (!db)
        return {"the application has no defaults to save"};
    std::error_code error;
    // A bare file name has no parent folder to make. A folder that already exists is no error.
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), error);
    if (error)
        return "cannot make the settings folder " + file.parent_path().string() + ": " + error.message();
    DocumentFileResult result = files.Save(*db, file);
    // A failed save leaves the defaults marked as modified, so the changes still count as unsaved.
    if (result)
        db->SetModified(false);
    return result;
}

DocumentFileResult StoredDefaults::Restore(
    const IDocumentFiles& files, ISession& session, const std::filesystem::path& file)
{
    DocumentFileResult result;
    std::unique_ptr<IDataBase> stored = files.Open(file, result);
    if (!stored)
        return result;
    UID storedWorkspace = kInvalidUID;
    // The first workspace object found is taken. If there is none, the UID stays invalid and the
    // check below refuses the file.
    stored->ForEachObject([&](UID uid, Boss& boss) {
        if (storedWorkspace == kInvalidUID && boss.GetClass() == kSessionWorkspaceBoss)
            storedWorkspace = uid;
    });
    const UIDRef live = session.GetWorkspaceRef();
    IDataBase* db = live.GetDataBase();
    InterfacePtr<IGenStlEdtListMgr> storedList(stored.get(), storedWorkspace);
    InterfacePtr<IGenStlEdtListMgr> liveList(live);
    Boss* from = stored->FindBoss(storedWorkspace);
    Boss* to = db ? db->FindBoss(live.GetUID()) : nullptr;
    if (!storedList || !liveList || !from || !to)
        return file.string() + " holds no application defaults";

    // The stored presets, made afresh; the ones the workspace has now go.
    std::map<UID, UID> map;
    // Deletes the presets made so far and builds the error to return. It works from the map, so
    // each new preset must be entered there as soon as it exists.
    auto undoMade = [&](std::string text) {
        for (const auto& entry : map)
            db->DeleteObject(entry.second);
        return file.string() + ": " + std::move(text);
    };
    for (int32 i = 0; i < storedList->GetNumStyles(); ++i) {
        const UID uid = storedList->GetNthStyleRef(i).GetUID();
        const ClassID cls = stored->GetClass(uid);
        // Only presets are made: a damaged list could name any object of the file.
        if ((cls != kDocStyleBoss && cls != kDefaultDocStyleBoss) || map.contains(uid))
            return undoMade("its preset list names object " + std::to_string(uid.Get())
                + (map.contains(uid) ? " twice" : ", which is not a preset"));
        // All presets are made before any is filled. If stored preset 12 refers to 15, the map
        // must already hold the new UID of 15 when 12 is copied.
        const UID made = db->NewObject(cls);
        if (made != kInvalidUID)
            map[uid] = made;
        if (made == kInvalidUID)
            return undoMade("a preset cannot be made");
    }
    for (const auto& [old, made] : map) {
        Boss* source = stored->FindBoss(old);
        Boss* target = db->FindBoss(made);
        if (!source || !target || !CopyStreams(*source, *target, map))
            return undoMade("a preset cannot be read back");
    }
    // Collected before the workspace is copied, because that copy overwrites the live list with
    // the stored one.
    std::vector<UID> replaced;
    replaced.reserve(std::size_t(std::max(liveList->GetNumStyles(), 0)));
    for (int32 i = 0; i < liveList->GetNumStyles(); ++i)
        replaced.push_back(liveList->GetNthStyleRef(i).GetUID());
    if (!CopyStreams(*from, *to, map))
        return undoMade("the application's preferences cannot be read back");
    // By now the workspace lists the new presets, so nothing in its list points at the ones
    // deleted here.
    for (UID uid : replaced)
        db->DeleteObject(uid);
    // Defaults of an older format are repaired once their objects are the workspace's.
    ConversionServices::SendPhase2Signal(live, result.olderFormats, ProgramDocumentFormat().versions);
    // The defaults now match the file, so they do not count as changed.
    db->SetModified(false);
    return {};
}
