/*
 * Converts one file's streams in two stages. Convert takes single streams through the step table,
 * and ConvertObject then folds the stores an object gave up into those that replaced them. Both
 * pick their rows by the formats the file recorded, and Converts answers beforehand whether a row
 * could apply at all. The AppConversion functions work on a stream's bytes through the same stream
 * class that reads and writes them elsewhere, so the stored form stays the same.
 */
#include "app/document/ProviderConverter.h"
#include "app/document/StoredDocument.h"

#include "host/convert/ConversionServices.h"

#include <algorithm>
#include <limits>
#include <map>
#include <optional>

namespace {

/// The provider's rewrite of the stream; what it leaves unread follows its output.
bool RewriteThroughProvider(IConversionProvider& provider, int32 step, StoredStream& stream, int32& rewrites)
{
    if (!provider.AffectsImplementation(stream.impl, stream.cls, step))
        return true;
    // The provider takes a 32-bit length, so a larger size is capped rather than wrapped to a
    // negative number.
    const int32 length = int32(std::min<std::size_t>(stream.data.size(), std::numeric_limits<int32>::max()));
    IVokStream in = IVokStream::ForReading(stream.data);
    IVokStream out = IVokStream::ForWriting();
    // The provider is told how many rewrites came before this one; the count goes up only for
    // steps that affect the stream.
    ConversionIteration iteration{.rewritesBefore = rewrites++};
    const ImplementationID impl
        = provider.RewriteImplementationData(stream.impl, stream.cls, step, length, &in, &out, iteration);
    if (in.Failed() || out.Failed())
        return false;
    std::vector<uint8> data = out.TakeBytes();
    const std::vector<uint8>& old = in.GetBytes();
    // A provider may rewrite just the front of a stream. If it reads 12 of 20 bytes and writes 16,
    // the 8 unread bytes follow and the result has 24.
    data.insert(data.end(), old.end() - std::ptrdiff_t(in.Remaining()), old.end());
    stream.data = std::move(data);
    // The provider may hand back another implementation ID. Later rows then test the new ID, and
    // the caller files the data under it.
    stream.impl = impl;
    return true;
}

/// Converts the streams of one file. The plug-ins' conversion providers are looked up once, when
/// the first stream needs one of them.
class ProviderFileConversion final : public IDocumentConverter::FileConversion {
public:
    bool Converts(std::span<const VersionID> documentFormats) override;
    bool Convert(StoredStream& stream, std::string& error) override;
    bool ConvertObject(ClassID cls, StoredObjectStreams& streams, std::span<const VersionID> documentFormats,
        std::string& error) override;

private:
    IConversionProvider* ProviderOf(PluginID plugin);

    std::optional<std::vector<InterfacePtr<IConversionProvider>>> fProviders;
};

IConversionProvider* ProviderFileConversion::ProviderOf(PluginID plugin)
{
    // An empty list of providers still counts as looked up, which is why this is an optional and
    // not a test for emptiness.
    if (!fProviders)
        fProviders = ConversionServices::QueryConversionProviders();
    auto it = std::find_if(fProviders->begin(), fProviders->end(),
        [&](const InterfacePtr<IConversionProvider>& p) { return p->GetPluginID() == plugin; });
    return it == fProviders->end() ? nullptr : it->get();
}

bool ProviderFileConversion::Converts(std::span<const VersionID> documentFormats)
{
    // The rows that Convert and ConvertObject would apply, as they test them.
    for (const ConversionStepRule& rule : ConversionStepTable())
        if (const VersionID* recorded = FindVersion(documentFormats, rule.plugin);
            recorded && !rule.from.IsNewerThan(*recorded) && rule.before.IsNewerThan(*recorded))
            return true;
    for (const ConversionFoldRule& rule : ConversionFoldTable())
        if (const VersionID* recorded = FindVersion(documentFormats, rule.plugin);
            recorded && rule.before.IsNewerThan(*recorded))
            return true;
    return false;
}

bool ProviderFileConversion::Convert(StoredStream& stream, std::string& error)
{
    int32 rewrites = 0;
    for (const ConversionStepRule& rule : ConversionStepTable()) {
        const VersionID* recorded = FindVersion(stream.documentFormats, rule.plugin);
        // The range includes from and excludes before: with from 3 and before 5, recorded formats
        // 3 and 4 are converted and 5 is not. The recorded format isn't raised after a step, so a
        // file at 3 also passes through a later row for [4, 6) only if that row's from is 3 or
        // lower.
        if (!recorded || rule.from.IsNewerThan(*recorded) || !rule.before.IsNewerThan(*recorded))
            continue;
        bool converted = true;
        if (rule.providerStep < 0) {
            // Streams of other implementations pass this row untouched and uncounted.
            if (std::find(rule.impls.begin(), rule.impls.end(), stream.impl) != rule.impls.end()) {
                converted = rule.rewrite(stream.data);
                ++rewrites;
            }
        } else if (IConversionProvider* provider = ProviderOf(rule.plugin)) {
            converted = RewriteThroughProvider(*provider, rule.providerStep, stream, rewrites);
        } else {
            // Without its provider the row cannot tell whether this stream is affected, so the
            // conversion fails instead of keeping data that may be old.
            error = "the plug-in that converts its format " + VersionText(*recorded) + " is missing";
            return false;
        }
        if (!converted) {
            error = "its data of format " + VersionText(*recorded) + " is damaged or ends early";
            return false;
        }
    }
    return true;
}

bool ProviderFileConversion::ConvertObject(
    ClassID, StoredObjectStreams& streams, std::span<const VersionID> documentFormats, std::string& error)
{
    for (const ConversionFoldRule& rule : ConversionFoldTable()) {
        auto retired = streams.find(rule.retired);
        if (retired == streams.end())
            continue;
        const VersionID* recorded = FindVersion(documentFormats, rule.plugin);
        if (!recorded || !rule.before.IsNewerThan(*recorded))
            continue;
        auto into = streams.end();
        // The order of into is the order of preference. Unused places in the array hold
        // kInvalidImpl and are skipped.
        for (ImplementationID impl : rule.into)
            if (impl != kInvalidImpl && (into = streams.find(impl)) != streams.end())
                break;
        if (into == streams.end()) {
            error = "its data of implementation " + HexID(rule.retired.Get()) + " has no place to go";
            return false;
        }
        if (!rule.fold(retired->second, into->second)) {
            error = "its data of format " + VersionText(*recorded) + " is damaged or ends early";
            return false;
        }
        // Erased only after the fold has read it; a retired stream left behind would match no
        // implementation of the class when the object is read.
        streams.erase(retired);
    }
    return true;
}

/// Labels in the stored form both stores share: a count, then key and text of each.
bool ReadLabels(const std::vector<uint8>& data, std::map<std::string, std::string>& labels)
{
    IVokStream in = IVokStream::ForReading(data);
    int32 count = 0;
    if (!in.XferCount(count, 2 * int32(sizeof(int32))))
        return false;
    for (int32 i = 0; i < count && !in.Failed(); ++i) {
        std::string key, text;
        in.XferString(key);
        in.XferString(text);
        // A key that occurs twice keeps its first text.
        if (!in.Failed())
            labels.emplace(std::move(key), std::move(text));
    }
    // Bytes left after the last label count as damage, just as an early end does.
    return !in.Failed() && in.Remaining() == 0;
}

} // namespace

bool AppConversion::FoldScriptLabels(const std::vector<uint8>& retired, std::vector<uint8>& into)
{
    // The key the former store gave the label that scripts see.
    constexpr const char* kFormerDefaultKey = "Label";
    std::map<std::string, std::string> former, labels;
    if (!ReadLabels(retired, former) || !ReadLabels(into, labels))
        return false;
    // Labels without text are dropped, and emplace leaves existing keys alone. Former labels a=x
    // and b with no text, folded into a=y, leave just a=y.
    for (auto& [key, text] : former)
        if (!text.empty())
            labels.emplace(key == kFormerDefaultKey ? std::string() : key, std::move(text));
    IVokStream out = IVokStream::ForWriting();
    int32 count = int32(labels.size());
    out.XferCount(count, 2 * int32(sizeof(int32)));
    for (const auto& [storedKey, storedText] : labels) {
        std::string key = storedKey, text = storedText;
        out.XferString(key);
        out.XferString(text);
    }
    // Replaced only once both stores have been read, so a failed fold leaves into as it was.
    into = out.TakeBytes();
    return true;
}

bool AppConversion::AppendNoColor(std::vector<uint8>& data)
{
    IVokStream out = IVokStream::ForWriting();
    UID none = kInvalidUID;
    out.XferReference(none);
    const std::vector<uint8>& bytes = out.GetBytes();
    data.insert(data.end(), bytes.begin(), bytes.end());
    return true;
}

bool AppConversion::AppendNoGuideColor(std::vector<uint8>& data)
{
    IVokStream out = IVokStream::ForWriting();
    bool16 own = kFalse;
    VokReal none = 0;
    out.XferBool16(own);
    for (int32 i = 0; i < 3; ++i)
        out.XferReal(none);
    const std::vector<uint8>& bytes = out.GetBytes();
    data.insert(data.end(), bytes.begin(), bytes.end());
    return true;
}

bool AppConversion::DropMasterItemsOverrideFlag(std::vector<uint8>& data)
{
    IVokStream in = IVokStream::ForReading(data);
    UID master = kInvalidUID;
    bool16 overrides = kFalse;
    in.XferReference(master);
    // The flag starts where the reference ended: with 10 bytes in all and 6 remaining, that is
    // offset 4.
    const std::size_t flagAt = data.size() - in.Remaining();
    // The value is not used. Reading it proves that the flag is present, so the erase below stays
    // within the data.
    in.XferBool16(overrides);
    if (in.Failed())
        return false;
    data.erase(
        data.begin() + std::ptrdiff_t(flagAt), data.begin() + std::ptrdiff_t(flagAt + sizeof overrides));
    return true;
}

bool AppConversion::InsertUnitPixelScales(std::vector<uint8>& data)
{
    IVokStream in = IVokStream::ForReading(data);
    VokPageSize size;
    in.XferPageSize(size);
    if (in.Failed())
        return false;
    IVokStream scales = IVokStream::ForWriting();
    VokReal one = 1.0;
    scales.XferReal(one);
    scales.XferReal(one);
    const std::vector<uint8>& bytes = scales.GetBytes();
    // Counting back from the end by what is unread gives the place just after the page size; the
    // rest of the record moves behind the scales.
    data.insert(data.end() - std::ptrdiff_t(in.Remaining()), bytes.begin(), bytes.end());
    return true;
}

std::unique_ptr<IDocumentConverter::FileConversion> ProviderConverter::BeginFile() const
{
    // Each file gets its own conversion, so the provider list found for one is not kept for the
    // next and the shared converter can stay const.
    return std::make_unique<ProviderFileConversion>();
}

const IDocumentConverter& TheProgramConverter()
{
    static const ProviderConverter converter;
    return converter;
}
