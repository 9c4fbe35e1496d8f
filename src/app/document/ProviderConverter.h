#pragma once
// The program's document converter: it brings each stream of an older file up to date
// through the steps of the application's conversion table, asking the plug-ins' conversion
// providers for their own steps.

#include "app/document/DocumentFiles.h"

#include <array>
#include <span>

/// A rewrite the application makes itself; false when the data is too short for it.
using AppConversionRewrite = bool (*)(std::vector<uint8>& data);

/// One row of the conversion table. It applies to a stream when the file records a format of
/// plugin in [from, before); rows apply in table order.
struct ConversionStepRule {
    PluginID plugin;
    VersionID from;
    VersionID before;
    /// The plug-in provider's step, which itself says which implementations it rewrites...
    int32 providerStep = -1;
    /// ...or, when providerStep is -1, the application's rewrite of the data of impls.
    AppConversionRewrite rewrite = nullptr;
    std::array<ImplementationID, 2> impls{};
};

/// The application's conversion table (app/resources).
std::span<const ConversionStepRule> ConversionStepTable();

namespace AppConversion {
/// Appends a reference to no object: the colour of a grid record that had none.
bool AppendNoColor(std::vector<uint8>& data);
/// Puts pixel scales of 1.0 after the page size a page-setup record begins with.
bool InsertUnitPixelScales(std::vector<uint8>& data);
} // namespace AppConversion

class ProviderConverter final : public IDocumentConverter {
public:
    std::unique_ptr<FileConversion> BeginFile() const override;
};

/// The one converter of the program.
const IDocumentConverter& TheProgramConverter();
