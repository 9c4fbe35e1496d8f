#pragma once
// A document to draw, and drawings of its spreads through a recording port with the
// application's draw manager, so that a test can read what was drawn, in what order, in which
// colour and width.

#include "host/drawing/CGraphicsPort.h"
#include "host/drawing/DrawEvents.h"
#include "host/drawing/IDrawOptions.h"
#include "host/platform/Region.h"
#include "host/prefs/Preferences.h"
#include "host/swatches/ISwatchPaint.h"
#include "tests/support/AppFixture.h"
#include "tests/support/SpreadFixture.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class IDocumentNode;

/// How one drawing is set up.
struct DrawSetup {
    /// A screen port, a port as for print and export, or one of those without drawing options.
    enum class Port { kScreen, kPlain, kWithoutOptions };
    Port port = Port::kScreen;
    /// Drawn for output: kDrawOutputFlag, on a plain port unless another is asked for.
    bool output = false;
    uint32 flags = 0;
    VokReal zoom = 1.0;
    /// With a view: its screen mode and scale (0 for the zoom).
    bool view = false;
    int32 screenMode = 0;
    VokReal viewScale = 0;
    std::map<DrawOptionID, int32> options{};
    /// In window pixels; the whole spread without one.
    std::optional<Platform::PixelRect> updateRegion{};
    /// Called on every draw event; true takes it over.
    std::function<bool(ClassID event, DrawEventData* data)> onEvent{};
};

/// A facing-pages spread (pages of 612 x 792 points either side of the spine at x = 0) unless
/// the test builds others.
class DrawingTest : public AppTest {
protected:
    void SetUp() override;
    void TearDown() override;

    IDataBase* DB() const { return fDoc->DataBase(); }
    InterfacePtr<IDocumentNode> Document() const;
    template <class T> InterfacePtr<T> Prefs() const { return QueryPreferences<T>(Document().get()); }
    /// The layer of the document's first layer in the spread: its content or its guides.
    UID Layer(UID spread, bool guide = false) const;
    UID Page(UID spread, int32 index) const;
    /// Gives the page margins of its own (left, top, right, bottom as for a right-hand page) and,
    /// when edges are given, columns of its own.
    void OwnMargins(UID page, const VokRect& margins, const std::vector<VokReal>& edges = {}) const;
    RGBColor ColorOf(const UIDRef& swatch) const;

    /// The calls of one drawing of the spread.
    std::vector<PortCall> Draw(UID spread, const DrawSetup& setup = {}) const;
    /// The calls of one drawing of an object's shape alone, in its own coordinates.
    std::vector<PortCall> DrawShape(UID object, const DrawSetup& setup = {}) const;

    std::unique_ptr<SpreadFixture> fDoc;
    UID fSpread = kInvalidUID;

private:
    std::vector<PortCall> Run(UID object, const DrawSetup& setup, bool wholeSpread) const;
};

/// The calls that stroke, fill or clip, in the colour given.
std::vector<PortCall> Painted(const std::vector<PortCall>& calls, PortOp op, const RGBColor& color);
std::vector<PortCall> Painted(const std::vector<PortCall>& calls, PortOp op);
/// The index of the first call of op in that colour at or after from; -1 when none.
int32 FindCall(const std::vector<PortCall>& calls, PortOp op, const RGBColor& color, int32 from = 0);
inline bool SameColor(const PortColor& a, const RGBColor& b)
{
    return a == PortColor{b.red, b.green, b.blue};
}
