/*
 * Turns a database into the records of a file and back. CaptureDocument writes the objects'
 * persistent implementations one after another and notes which plug-in formats they used.
 * RestoreDocument goes through stages that each rely on the one before: check the rows, split and
 * convert the streams, make the objects, read them, then check how they hang together. An object's
 * record is a run of streams, each with an implementation ID and a length in front, in strictly
 * ascending order of ID. Restoring needs stored.objects in ascending order of UID, because objects
 * are found by binary search. The first failure ends the work, and its text names the object or
 * plug-in concerned.
 */
#include "app/document/StoredDocument.h"
#include "app/document/DocumentStructure.h"
#include "app/swatches/DefaultSwatches.h"

#include "host/db/IVokStream.h"
#include "host/om/Boss.h"
#include "host/om/IObjectModel.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <exception>
#include <map>
#include <set>
#include <unordered_map>

std::string HexID(uint32 id)
{
    // Eight hex digits hold any 32-bit value. to_chars adds no terminating zero, so the end it
    // returns marks the length: 255 gives 0xff.
    char digits[8];
    const auto end = std::to_chars(std::begin(digits), std::end(digits), id, 16).ptr;
    return "0x" + std::string(digits, end);
}

std::string ObjectText(UID uid)
{
    return "object " + std::to_string(uid.Get());
}

std::string VersionText(const VersionID& v)
{
    return std::to_string(v.major) + "." + std::to_string(v.minor);
}

namespace {

std::string DataText(UID uid, ImplementationID impl)
{
    return "the data of implementation " + HexID(impl.Get()) + " of " + ObjectText(uid);
}

} // namespace

void AppendStoredStream(std::vector<uint8>& records, ImplementationID impl, std::span<const uint8> data)
{
    // Two 32-bit words, ID then length, laid down as they are in memory; SplitStoredRecord copies
    // them back the same way.
    const uint32 header[2] = {impl.Get(), uint32(data.size())};
    const auto* bytes = reinterpret_cast<const uint8*>(header);
    records.insert(records.end(), bytes, bytes + sizeof header);
    records.insert(records.end(), data.begin(), data.end());
}

DocumentFileResult SplitStoredRecord(
    UID uid, std::span<const uint8> record, std::vector<StoredStreamSpan>& out)
{
    // The spans put into out point into record, so its bytes must outlive them. A record of 20
    // bytes may hold a stream of 4 bytes (8 + 4 = 12) and an empty one (12 + 8 = 20); an empty
    // record gives no streams.
    out.clear();
    constexpr std::size_t kHeader = 8;
    for (std::size_t at = 0; at < record.size();) {
        if (record.size() - at < kHeader)
            return "the record of " + ObjectText(uid) + " ends within the ID and length of a stream";
        uint32 header[2];
        // Copied rather than read in place, since a stream of odd length leaves the next header
        // unaligned.
        std::memcpy(header, record.data() + at, kHeader);
        const ImplementationID impl{header[0]};
        at += kHeader;
        // Compared with what is left instead of adding the length to at, which a huge length could
        // overflow.
        if (header[1] > record.size() - at)
            return DataText(uid, impl) + " runs past the end of its object's record ("
                + std::to_string(header[1]) + " bytes, " + std::to_string(record.size() - at) + " left)";
        // Strict order rules out duplicates in one comparison and lets ReadObjects search the
        // streams by halves.
        if (!out.empty() && impl <= out.back().impl)
            return impl == out.back().impl ? DataText(uid, impl) + " is stored twice"
                                           : "the record of " + ObjectText(uid)
                    + " does not hold its streams in the order of their implementations";
        out.push_back({impl, record.subspan(at, header[1])});
        at += header[1];
    }
    return {};
}

DocumentFileResult CaptureDocument(const IDataBase& db, const DocumentFormat& format, StoredDocument& out)
{
    out = {};
    if (!db.FindBoss(db.GetRootUID()))
        return {"the document has no root object"};
    if (db.GetNextUID().Get() > kStoredUIDLimit)
        return {"the document has used more UIDs than a file can hold"};
    out.root = db.GetRootUID();
    out.next = db.GetNextUID();

    // Every stream is written into the records in turn, its length filled in once all are.
    struct Length {
        // Offset of the length field itself; end is the offset just past the stream's data.
        std::size_t at;
        std::size_t end;
    };
    std::vector<Length> lengths;
    IVokStream stream = IVokStream::ForWriting(std::move(out.records));
    // The persistent slots of each class, ascending by implementation, found at its first object.
    using Slots = std::vector<std::pair<ImplementationID, int32>>;
    std::unordered_map<ClassID, Slots> classSlots;
    std::set<PluginID> plugins;
    std::string error;
    db.ForEachObject([&](UID uid, Boss& boss) {
        const std::size_t first = stream.GetBytes().size();
        // Objects of a class share their slots, so the checks below run once for each class and an
        // error names the first object met.
        const auto [known, isNew] = classSlots.try_emplace(boss.GetClass());
        Slots& slots = known->second;
        if (isNew) {
            for (int32 slot = 0; slot < boss.CountImplementations(); ++slot)
                if (boss.IsPersistentSlot(slot))
                    slots.emplace_back(boss.GetImplementationIDAt(slot), slot);
            // Pairs compare by implementation first, which gives the ascending order that
            // SplitStoredRecord demands.
            std::sort(slots.begin(), slots.end());
            for (std::size_t i = 0; i < slots.size() && error.empty(); ++i) {
                const ImplementationID impl = slots[i].first;
                const PluginID plugin = TheObjectModel().GetImplementationPlugin(impl);
                if (i > 0 && slots[i - 1].first == impl)
                    error = ObjectText(uid) + " holds implementation " + HexID(impl.Get()) + " twice";
                else if (!format.Find(plugin))
                    error = DataText(uid, impl) + " belongs to plug-in " + HexID(plugin.Get())
                        + ", which has no file format";
                plugins.insert(plugin);
            }
        }
        for (const auto& [impl, slot] : slots) {
            uint32 id = impl.Get();
            // A placeholder of the right size; the true length is known only after the slot has
            // been written.
            uint32 length = 0;
            stream.XferUInt32(id);
            stream.XferUInt32(length);
            const std::size_t at = stream.GetBytes().size();
            // The stream may have failed already at an earlier slot. Comparing before and after
            // puts the blame on the slot that caused it.
            const bool failed = stream.Failed();
            boss.ReadWriteSlot(slot, stream);
            if (stream.Failed() && !failed && error.empty())
                error = DataText(uid, impl) + " holds a number that is not finite, which no file can hold";
            // For a stream starting at 100, the ID is at 100, the length at 104 and the data at
            // 108. If the data ends at 118, the length is 118 - 104 - 4 = 10.
            lengths.push_back({at - sizeof length, stream.GetBytes().size()});
        }
        // An object without persistent implementations still gets a row, with a record of size 0,
        // so that it is made again on restoring.
        out.objects.push_back({uid, boss.GetClass(), first, stream.GetBytes().size() - first});
    });
    out.records = stream.TakeBytes();
    // After an error out is of no use: its lengths are still zero and its formats empty.
    if (!error.empty())
        return error;
    for (const Length& l : lengths) {
        const uint32 length = uint32(l.end - l.at - sizeof(uint32));
        std::memcpy(out.records.data() + l.at, &length, sizeof length);
    }
    // The set yields each plug-in once. A plug-in without a format has already ended the capture
    // with an error, so Find has an answer for those that get here.
    for (PluginID plugin : plugins)
        out.formats.push_back(*format.Find(plugin));
    return {};
}

namespace {

// Checks the rows that name objects, formats and the root, before anything is made.
DocumentFileResult CheckRows(const StoredDocument& stored, const DocumentFormat& format)
{
    std::set<PluginID> plugins;
    for (const VersionID& v : stored.formats) {
        if (!plugins.insert(v.plugin).second)
            return "the format of plug-in " + HexID(v.plugin.Get()) + " is recorded twice";
        const VersionID* ours = format.Find(v.plugin);
        if (!ours)
            return "it holds data of plug-in " + HexID(v.plugin.Get()) + ", which this program does not have";
        if (v.IsNewerThan(*ours))
            return "it was saved by a newer version of plug-in " + HexID(v.plugin.Get()) + " (format "
                + VersionText(v) + "; this program reads up to " + VersionText(*ours) + ")";
    }

    // UIDs up to and including kFollowMasterColorUID are reserved, so objects start just above it.
    // The next UID must be higher still, which leaves room for at least one object.
    const uint32 firstUID = kFollowMasterColorUID.Get() + 1;
    if (stored.next.Get() <= firstUID || stored.next.Get() > kStoredUIDLimit)
        return "its next UID " + std::to_string(stored.next.Get()) + " is out of range";
    std::set<UID> uids;
    for (const StoredDocument::Object& o : stored.objects) {
        if (o.uid.Get() < firstUID)
            return ObjectText(o.uid) + " has a reserved UID";
        if (o.uid >= stored.next)
            return ObjectText(o.uid) + " is not below the next UID " + std::to_string(stored.next.Get());
        if (!uids.insert(o.uid).second)
            return ObjectText(o.uid) + " is stored twice";
        // Class problems are found here so that an unusable file is refused before a database
        // exists.
        if (!TheObjectModel().IsClassDefined(o.cls))
            return ObjectText(o.uid) + " has class " + HexID(o.cls.Get())
                + ", which this program does not know";
        if (!TheObjectModel().CanCreate(o.cls))
            return ObjectText(o.uid) + " has class " + HexID(o.cls.Get())
                + ", which this program cannot make";
    }
    if (!uids.contains(stored.root))
        return "its root " + ObjectText(stored.root) + " is missing";
    return {};
}

// The streams of every object, ascending by implementation: those of stored.objects[i] are
// spans[first[i]] up to spans[first[i + 1]]. They lie in the records, or in converted.
struct GatheredStreams {
    std::vector<StoredStreamSpan> spans;
    std::vector<std::size_t> first;
    // Owns the converted bytes that spans points into, so it must stay unchanged once the spans
    // are taken.
    std::map<UID, StoredObjectStreams> converted;
};

// The first pass splits the records and converts single streams. The second, run only when there
// is a conversion, folds whole objects and takes the spans afresh.
DocumentFileResult GatherStreams(
    const StoredDocument& stored, const DocumentFormat& format, GatheredStreams& out)
{
    std::unordered_map<PluginID, VersionID> recorded;
    for (const VersionID& v : stored.formats)
        recorded.emplace(v.plugin, v);
    std::unique_ptr<IDocumentConverter::FileConversion> conversion
        = format.converter ? format.converter->BeginFile() : nullptr;
    // Streams whose formats need no conversion are read where they lie.
    if (conversion && !conversion->Converts(stored.formats))
        conversion.reset();

    std::vector<StoredStreamSpan> split;
    // Neighbouring streams often share a plug-in, so the last format found is kept to save a
    // lookup.
    PluginID lastPlugin = kInvalidPlugin;
    VersionID lastFormat{};
    out.first.reserve(stored.objects.size() + 1);
    for (const StoredDocument::Object& o : stored.objects) {
        out.first.push_back(out.spans.size());
        if (DocumentFileResult splitted = SplitStoredRecord(o.uid, stored.Record(o), split); !splitted)
            return splitted;
        StoredObjectStreams* mine = nullptr;
        if (conversion && !split.empty())
            mine = &out.converted.emplace_hint(out.converted.end(), o.uid, StoredObjectStreams())->second;
        for (const StoredStreamSpan& s : split) {
            const PluginID plugin = TheObjectModel().GetImplementationPlugin(s.impl);
            // A stream whose implementation has no known plug-in is let through, since a
            // conversion may rename or fold it. If it is still there at the end, ReadObjects
            // refuses it.
            if (plugin != kInvalidPlugin && plugin != lastPlugin) {
                auto v = recorded.find(plugin);
                if (v == recorded.end())
                    return DataText(o.uid, s.impl) + " has no recorded format";
                lastPlugin = plugin;
                lastFormat = v->second;
            }
            if (!conversion) {
                out.spans.push_back(s);
                continue;
            }
            // The bytes are copied because a conversion edits them, while the records stay as the
            // file had them.
            StoredStream stream{
                o.uid, o.cls, s.impl, {}, std::vector<uint8>(s.data.begin(), s.data.end()), stored.formats};
            if (plugin != kInvalidPlugin)
                stream.format = lastFormat;
            std::string error;
            if (!conversion->Convert(stream, error))
                return DataText(o.uid, s.impl) + " cannot be converted: " + error;
            // A conversion can change the implementation ID, so two streams that differed in the
            // file may meet here.
            if (!mine->emplace(stream.impl, std::move(stream.data)).second)
                return DataText(o.uid, stream.impl) + " is stored twice";
        }
    }
    // The closing entry gives the last object an end. Objects with 2, 0 and 3 streams make first
    // 0, 2, 2, 5.
    out.first.push_back(out.spans.size());
    if (!conversion)
        return {};
    out.spans.clear();
    auto converted = out.converted.begin();
    for (std::size_t i = 0; i < stored.objects.size(); ++i) {
        const StoredDocument::Object& o = stored.objects[i];
        out.first[i] = out.spans.size();
        // Objects without streams have no entry in converted and keep an empty range. Both
        // sequences ascend by UID, so one iterator keeps pace with the rows.
        if (converted == out.converted.end() || converted->first != o.uid)
            continue;
        std::string error;
        if (!conversion->ConvertObject(o.cls, converted->second, stored.formats, error))
            return ObjectText(o.uid) + " cannot be converted: " + error;
        // Taken after the object's folds, because a fold may replace the bytes or erase a stream.
        for (const auto& [impl, data] : converted->second)
            out.spans.push_back({impl, data});
        ++converted;
    }
    out.first.back() = out.spans.size();
    return {};
}

// Reads every persistent implementation of every made object from exactly its stream.
DocumentFileResult ReadObjects(IDataBase& db, const StoredDocument& stored, const GatheredStreams& streams)
{
    DocumentFileResult result;
    std::vector<uint8> buffer;
    std::vector<bool> read;
    db.ForEachObject([&](UID uid, Boss& boss) {
        if (!result)
            return;
        const auto object = std::lower_bound(stored.objects.begin(), stored.objects.end(), uid,
            [](const StoredDocument::Object& o, UID u) { return o.uid < u; });
        std::span<const StoredStreamSpan> mine;
        // An object that the rows do not list keeps an empty span, so its first persistent slot is
        // reported as missing.
        if (object != stored.objects.end() && object->uid == uid) {
            const auto i = std::size_t(object - stored.objects.begin());
            mine
                = std::span(streams.spans).subspan(streams.first[i], streams.first[i + 1] - streams.first[i]);
        }
        read.assign(mine.size(), false);
        for (int32 slot = 0; slot < boss.CountImplementations() && result; ++slot) {
            if (!boss.IsPersistentSlot(slot))
                continue;
            const ImplementationID impl = boss.GetImplementationIDAt(slot);
            const auto data = std::lower_bound(mine.begin(), mine.end(), impl,
                [](const StoredStreamSpan& s, ImplementationID i) { return s.impl < i; });
            const auto at = std::size_t(data - mine.begin());
            // A stream already read counts as missing too: two slots with the same implementation
            // cannot share one stream.
            if (data == mine.end() || data->impl != impl || read[at]) {
                result = DataText(uid, impl) + " is missing";
                return;
            }
            read[at] = true;
            buffer.assign(data->data.begin(), data->data.end());
            IVokStream stream = IVokStream::ForReading(std::move(buffer));
            UID outside = kInvalidUID;
            // References pass through unchanged; the map only notes the first one at or beyond the
            // next UID. With next 50, a reference to 49 passes here even if no such object exists.
            stream.SetUIDMap([&](UID ref) {
                if (ref >= stored.next && outside == kInvalidUID)
                    outside = ref;
                return ref;
            });
            boss.ReadWriteSlot(slot, stream);
            // Failure is tested first, since after it neither the bytes left nor the references
            // noted mean much.
            if (stream.Failed())
                result = DataText(uid, impl) + " is damaged or ends early";
            else if (stream.Remaining() > 0)
                result = DataText(uid, impl) + " has " + std::to_string(stream.Remaining())
                    + (stream.Remaining() == 1 ? " byte" : " bytes") + " left over";
            else if (outside != kInvalidUID)
                result = DataText(uid, impl) + " refers to object " + std::to_string(outside.Get())
                    + ", beyond the document's UIDs";
            // The buffer is used again for the next stream.
            buffer = stream.TakeBytes();
        }
        if (!result)
            return;
        // Streams that no slot asked for are refused rather than silently lost at the next save.
        if (const auto unread = std::find(read.begin(), read.end(), false); unread != read.end())
            result = DataText(uid, mine[std::size_t(unread - read.begin())].impl)
                + " belongs to no implementation of its class";
    });
    return result;
}

} // namespace

// stored is taken by value and stays alive to the end, as the spans in streams may point into its
// records.
std::unique_ptr<IDataBase> RestoreDocument(
    StoredDocument stored, const DocumentFormat& format, std::string name, DocumentFileResult& result)
{
    result = CheckRows(stored, format);
    GatheredStreams streams;
    if (result)
        result = GatherStreams(stored, format, streams);
    if (!result)
        return nullptr;
    // Kept aside until the end, because the assignments to result below would overwrite it.
    std::vector<VersionID> older;
    for (const VersionID& v : stored.formats)
        if (const VersionID* ours = format.Find(v.plugin); ours && ours->IsNewerThan(v))
            older.push_back(v);

    auto db = CreateDataBase(std::move(name));
    DBChangesMonitorDisabler quiet(db.get());
    // A restored workspace takes its swatches from the file, not new default ones.
    DefaultSwatchesSuppressor storedSwatches;
    try {
        // The whole set of objects is made before the first is read, so ReadObjects can visit them
        // in a single pass.
        for (const StoredDocument::Object& o : stored.objects)
            if (!db->RestoreObject(o.uid, o.cls)) {
                result = ObjectText(o.uid) + " cannot be made";
                return nullptr;
            }
        result = ReadObjects(*db, stored, streams);
        // Set before the structure check, which looks up the document's layer list through the
        // root.
        db->SetRootUID(stored.root);
        if (result)
            result = CheckDocumentStructure(*db);
    } catch (const std::exception& e) {
        // An exception from making, reading or checking the objects becomes an ordinary error, and
        // the database is dropped below.
        result = std::string("its objects cannot be read: ") + e.what();
    }
    if (!result)
        return nullptr;
    // CheckRows has made sure that this lies above the UIDs of the stored objects, so numbering
    // goes on where the file left off.
    db->SetNextUID(stored.next);
    db->SetModified(false);
    result.olderFormats = std::move(older);
    return db;
}
