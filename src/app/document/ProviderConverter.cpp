#include "app/document/ProviderConverter.h"
#include "app/document/StoredDocument.h"

#include "host/convert/ConversionServices.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace {

/// The provider's rewrite of the stream; what it leaves unread follows its output.
bool RewriteThroughProvider(IConversionProvider& provider, int32 step, StoredStream& stream, int32& rewrites)
{
    if (!provider.AffectsImplementation(stream.impl, stream.cls, step))
        return true;
    const int32 length = int32(std::min<std::size_t>(stream.data.size(), std::numeric_limits<int32>::max()));
    IVokStream in = IVokStream::ForReading(stream.data);
    IVokStream out = IVokStream::ForWriting();
    ConversionIteration iteration{.rewritesBefore = rewrites++};
    const ImplementationID impl
        = provider.RewriteImplementationData(stream.impl, stream.cls, step, length, &in, &out, iteration);
    if (in.Failed() || out.Failed())
        return false;
    std::vector<uint8> data = out.TakeBytes();
    const std::vector<uint8>& old = in.GetBytes();
    data.insert(data.end(), old.end() - std::ptrdiff_t(in.Remaining()), old.end());
    stream.data = std::move(data);
    stream.impl = impl;
    return true;
}

/// Converts the streams of one file. The plug-ins' conversion providers are looked up once, when
/// the first stream needs one of them.
class ProviderFileConversion final : public IDocumentConverter::FileConversion {
public:
    bool Convert(StoredStream& stream, std::string& error) override;

private:
    IConversionProvider* ProviderOf(PluginID plugin);

    std::optional<std::vector<InterfacePtr<IConversionProvider>>> fProviders;
};

IConversionProvider* ProviderFileConversion::ProviderOf(PluginID plugin)
{
    if (!fProviders)
        fProviders = ConversionServices::QueryConversionProviders();
    auto it = std::find_if(fProviders->begin(), fProviders->end(),
        [&](const InterfacePtr<IConversionProvider>& p) { return p->GetPluginID() == plugin; });
    return it == fProviders->end() ? nullptr : it->get();
}

bool ProviderFileConversion::Convert(StoredStream& stream, std::string& error)
{
    int32 rewrites = 0;
    for (const ConversionStepRule& rule : ConversionStepTable()) {
        const VersionID* recorded = FindVersion(stream.documentFormats, rule.plugin);
        if (!recorded || rule.from.IsNewerThan(*recorded) || !rule.before.IsNewerThan(*recorded))
            continue;
        bool converted = true;
        if (rule.providerStep < 0) {
            if (std::find(rule.impls.begin(), rule.impls.end(), stream.impl) != rule.impls.end()) {
                converted = rule.rewrite(stream.data);
                ++rewrites;
            }
        } else if (IConversionProvider* provider = ProviderOf(rule.plugin)) {
            converted = RewriteThroughProvider(*provider, rule.providerStep, stream, rewrites);
        } else {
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

} // namespace

bool AppConversion::AppendNoColor(std::vector<uint8>& data)
{
    IVokStream out = IVokStream::ForWriting();
    UID none = kInvalidUID;
    out.XferReference(none);
    const std::vector<uint8>& bytes = out.GetBytes();
    data.insert(data.end(), bytes.begin(), bytes.end());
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
    data.insert(data.end() - std::ptrdiff_t(in.Remaining()), bytes.begin(), bytes.end());
    return true;
}

std::unique_ptr<IDocumentConverter::FileConversion> ProviderConverter::BeginFile() const
{
    return std::make_unique<ProviderFileConversion>();
}

const IDocumentConverter& TheProgramConverter()
{
    static const ProviderConverter converter;
    return converter;
}
