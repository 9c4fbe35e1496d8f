// Reads a file of custom page sizes. Each "PageSize" element, at any depth, is one entry:
// either its "name", "width" and "height" attributes, or the texts of its "Name", "Width",
// "Height", "Ppi" and "Intent" children. A child that is missing keeps the previous entry's
// value; an element with some of the three attributes but not all gives no entry. An entry without a name
// (none before it either), or without a positive width, height and resolution is left out, and so is one
// whose resolution would make pages beyond the page limits.

#include "host/base/UnicodeClass.h"
#include "host/om/CVokUnknown.h"
#include "host/om/InterfacePtr.h"
#include "host/pagesizes/IPageSizeData.h"
#include "host/session/ISession.h"
#include "host/units/IMeasurementSystemList.h"
#include "host/utils/IPageStructureUtils.h"
#include "host/utils/UtilsBoss.h"
#include "host/xml/CSAXContentHandler.h"
#include "module/interfaces/IPageSizes.h"
#include "module/interfaces/ids/PageSizeIDs.h"
#include "module/plugin/ImplementationRegistration.h"

#include <cmath>
#include <optional>

namespace {

const VokString kPageSizeElement("PageSize");
constexpr VokReal kDefaultPpi = 72.0;
constexpr int32 kDefaultIntent = IPageSizes::kIntentAll;

/// The length in points that the first unit accepting the text gives; nothing otherwise.
std::optional<VokReal> ParseMeasurement(const VokString& text)
{
    InterfacePtr<IMeasurementSystemList> units(GetExecutionContextSession());
    if (!units)
        return std::nullopt;
    for (int32 i = 0; i < units->CountUnits(); ++i) {
        InterfacePtr<IUnitOfMeasure> unit(units->QueryUnitAt(i));
        VokReal value = 0;
        if (unit && unit->ParseText(text, value, 0))
            return value;
    }
    return std::nullopt;
}

bool Usable(const std::optional<VokReal>& value)
{
    return value && std::isfinite(*value) && *value > 0;
}

/// Whether the pages of that size, at its pixel scales, stay within the page limits.
bool WithinPageLimits(const VokPageSize& size)
{
    InterfacePtr<IPageStructureUtils> limits = QueryUtils<IPageStructureUtils>();
    if (!limits)
        return false;
    const VokReal width = size.width * size.horizontalScale;
    const VokReal height = size.height * size.verticalScale;
    return width >= limits->GetMinPageWidth() - kRealTolerance
        && width <= limits->GetMaxPageWidth() + kRealTolerance
        && height >= limits->GetMinPageHeight() - kRealTolerance
        && height <= limits->GetMaxPageHeight() + kRealTolerance;
}

class PageSizePresetContentHandler final : public CSAXContentHandler {
public:
    using CSAXContentHandler::CSAXContentHandler;

    // The text of an element may come in pieces (around a comment, say): each piece adds to
    // what the element has given so far, and the whole is read again.
    void Characters(const VokString& text) override
    {
        fText += text.GetText();
        const VokString value(std::string(UnicodeClass::TrimWhiteSpace(fText)));
        const std::string& element = fCurrentElement.GetText();
        if (element == "Name")
            fName = value;
        else if (element == "Width")
            fWidth = ParseMeasurement(value);
        else if (element == "Height")
            fHeight = ParseMeasurement(value);
        else if (element == "Ppi")
            fPpi = value.GetAsDouble();
        else if (element == "Intent")
            fIntent = value.GetAsInteger();
    }

    void StartElement(const VokString& qualifiedName, const ISAXAttributes& attributes) override
    {
        if (qualifiedName == kPageSizeElement) {
            fPpi = kDefaultPpi;
            fIntent = kDefaultIntent;
            fFromAttributes.push_back(ReadAttributeForm(attributes));
        }
        fElementStack.push_back(fCurrentElement);
        fCurrentElement = qualifiedName;
        fText.clear();
    }

    void EndElement(const VokString& qualifiedName) override
    {
        // An element in attribute form has given its entry already.
        if (qualifiedName == kPageSizeElement && !fFromAttributes.empty()) {
            const bool fromAttributes = fFromAttributes.back();
            fFromAttributes.pop_back();
            if (!fromAttributes)
                Append(fName, fWidth, fHeight, fPpi, fIntent);
        }
        fText.clear();
        if (fElementStack.empty()) {
            fCurrentElement.Clear();
            return;
        }
        fCurrentElement = fElementStack.back();
        fElementStack.pop_back();
    }

private:
    /// Whether the element is in attribute form: it carries a name, width or height attribute.
    /// Only one that carries all three gives an entry; one that lacks any gives none, rather than
    /// an entry of the previous element's values.
    bool ReadAttributeForm(const ISAXAttributes& attributes)
    {
        std::string name, width, height;
        const bool hasName = attributes.GetValue("name", name);
        const bool hasWidth = attributes.GetValue("width", width);
        const bool hasHeight = attributes.GetValue("height", height);
        if (!hasName || !hasWidth || !hasHeight)
            return hasName || hasWidth || hasHeight;
        std::string ppi = "72", intent = "-1";
        attributes.GetValue("ppi", ppi);
        attributes.GetValue("intent", intent);
        Append(VokString(name, false), ParseMeasurement(VokString(width, false)),
            ParseMeasurement(VokString(height, false)), VokString(ppi, false).GetAsDouble(),
            VokString(intent, false).GetAsInteger());
        return true;
    }

    void StartDocument() override
    {
        fNames.clear();
        fSizes.clear();
    }

    // The entries go to the lists once, at the end: handing the lists over at each entry
    // would make reading a long file take the square of its length.
    void EndDocument() override
    {
        InterfacePtr<IStringListData> names(this, IStringListData::kIID);
        InterfacePtr<IPageSizeList> sizes(this, IPageSizeList::kIID);
        if (!names || !sizes)
            return;
        names->SetStringList(fNames);
        sizes->SetPageSizes(fSizes);
        fNames.clear();
        fSizes.clear();
    }

    void Append(const VokString& name, const std::optional<VokReal>& width,
        const std::optional<VokReal>& height, VokReal ppi, int32 intent)
    {
        // A size with no name could not be chosen from the list.
        if (UnicodeClass::TrimWhiteSpace(name.View()).empty())
            return;
        if (!Usable(width) || !Usable(height) || !Usable(ppi))
            return;
        const VokPageSize size(*width, *height, VokPoint{ppi, ppi});
        if (!WithinPageLimits(size))
            return;
        InterfacePtr<IPageSizeIntentData> intents(this, IPageSizeIntentData::kIID);
        if (!intents)
            return;
        fNames.push_back(name);
        fSizes.push_back(size);
        intents->AddIntent(intent);
    }

    VokString fCurrentElement;
    /// The text the current element has given since it, or its last child, began or ended.
    std::string fText;
    std::vector<VokString> fElementStack;
    VokString fName;
    std::optional<VokReal> fWidth;
    std::optional<VokReal> fHeight;
    VokReal fPpi = kDefaultPpi;
    int32 fIntent = kDefaultIntent;
    /// For each open "PageSize" element, whether it gave its entry through its attributes.
    std::vector<bool> fFromAttributes;
    std::vector<VokString> fNames;
    std::vector<VokPageSize> fSizes;
};

class PageSizeList final : public CVokUnknown<IPageSizeList> {
public:
    using CVokUnknown::CVokUnknown;
    void SetPageSizes(const std::vector<VokPageSize>& sizes) override { fSizes = sizes; }
    const std::vector<VokPageSize>& GetPageSizes() const override { return fSizes; }

private:
    std::vector<VokPageSize> fSizes;
};

} // namespace

REGISTER_IMPLEMENTATION(PageSizePresetContentHandler, kPageSizePresetContentHandlerImpl);
REGISTER_IMPLEMENTATION(PageSizeList, kPageSizeListImpl);
