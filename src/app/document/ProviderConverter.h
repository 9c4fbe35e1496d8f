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

/// Merges the data of a retired implementation into the data of the one that took its place;
/// false when either is damaged.
using AppConversionFold = bool (*)(const std::vector<uint8>& retired, std::vector<uint8>& into);

/// A store that an object gave up for another of its implementations. It applies to an object
/// that holds data of retired when the file records a format of plugin before before; the data
/// goes into the first of into that the object holds, and the retired data is dropped.
struct ConversionFoldRule {
    PluginID plugin;
    VersionID before;
    ImplementationID retired;
    std::array<ImplementationID, 4> into{};
    AppConversionFold fold = nullptr;
};

/// The application's table of retired stores (app/resources).
std::span<const ConversionFoldRule> ConversionFoldTable();

namespace AppConversion {
/// Appends a reference to no object: the colour of a grid record that had none.
bool AppendNoColor(std::vector<uint8>& data);
/// Puts pixel scales of 1.0 after the page size a page-setup record begins with.
bool InsertUnitPixelScales(std::vector<uint8>& data);
/// Appends "no colour of its own" to a ruler guide's record, so that it keeps showing the
/// document's guide colour.
bool AppendNoGuideColor(std::vector<uint8>& data);
/// Drops the flag that a page's master record kept after the master's reference.
bool DropMasterItemsOverrideFlag(std::vector<uint8>& data);
/// Merges an object's former label store into its script object's labels: the former default
/// key becomes the key scripts read as `label`. Where both hold a key, the script object's
/// text stays.
bool FoldScriptLabels(const std::vector<uint8>& retired, std::vector<uint8>& into);
} // namespace AppConversion

class ProviderConverter final : public IDocumentConverter {
public:
    std::unique_ptr<FileConversion> BeginFile() const override;
};

/// The one converter of the program.
const IDocumentConverter& TheProgramConverter();
