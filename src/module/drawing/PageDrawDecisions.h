#pragma once
// What the grids pass and the guides pass of the page draw handler share: the spread being
// drawn, whether each layer of lines is drawn for an event, and the clip that keeps lines out of
// listed frames.

#include "host/drawing/DrawEvents.h"
#include "host/drawing/IGraphicsPort.h"
#include "host/om/InterfacePtr.h"
#include "host/swatches/ISwatchPaint.h"

class IDocumentNode;
class ISpread;

namespace PageDrawing {

/// The spread drawn: the drawn object of kAfterSpreadDrawEvent, or the spread whose pages layer
/// is the drawn object of kSpreadLayerDrawEvent; nullptr otherwise.
InterfacePtr<ISpread> QueryDrawnSpread(ClassID event, const IVokUnknown* drawnObject);

bool16 ShouldDrawDocumentGrid(ClassID event, IGraphicsPort* port, const DrawEventData* data);
bool16 ShouldDrawBaselineGrid(ClassID event, IGraphicsPort* port, const DrawEventData* data);
bool16 ShouldDrawPageGuides(ClassID event, IGraphicsPort* port, const DrawEventData* data);

/// Narrows the port's clip to the spread outside the frames listed under the exclusion list
/// iid of the spread and of the masters its pages show; the port is untouched when none is.
/// spreadToPort maps spread coordinates to those the port is drawing in.
void ClipOutListedFrames(
    IGraphicsPort* port, const ISpread* spread, VokIID list, const VokMatrix& spreadToPort = {});

/// The document grid and the baseline grid of the drawn spread, and the page frames over them.
void DrawGridsPass(IGraphicsPort* port, const DrawEventData* data, ClassID event);

/// The document of the object's database; nullptr outside a document.
InterfacePtr<IDocumentNode> DocumentOf(const IVokUnknown* object);
/// The swatch's colour, black when it names none.
RGBColor SwatchRGB(const UIDRef& swatch);
inline void SetColor(IGraphicsPort* port, const RGBColor& c)
{
    port->SetRGBColor(c.red, c.green, c.blue);
}

/// Positions within a tolerance of the area's edge still count as inside it.
inline constexpr VokReal kEdgeTolerance = 1e-8;

} // namespace PageDrawing
