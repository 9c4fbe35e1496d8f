#include "host/drawing/PortPath.h"

#include <algorithm>
#include <cmath>
#include <iterator>

VokRect PortPath::Bounds() const
{
    bool any = false;
    VokRect box;
    auto add = [&](const VokPoint& p) {
        if (!any) {
            box = {p.x, p.y, p.x, p.y};
            any = true;
            return;
        }
        box.left = std::min(box.left, p.x);
        box.top = std::min(box.top, p.y);
        box.right = std::max(box.right, p.x);
        box.bottom = std::max(box.bottom, p.y);
    };
    for (const PortPathElement& e : fElements) {
        switch (e.kind) {
        case PortPathElement::Kind::kCurveTo:
            add(e.points[0]);
            add(e.points[1]);
            add(e.points[2]);
            break;
        case PortPathElement::Kind::kMoveTo:
        case PortPathElement::Kind::kLineTo:
            add(e.points[0]);
            break;
        case PortPathElement::Kind::kClose:
            break;
        }
    }
    return any ? box : kZeroRect;
}

bool PortPath::IsFinite() const
{
    return std::all_of(fElements.begin(), fElements.end(), [](const PortPathElement& e) {
        return std::all_of(std::begin(e.points), std::end(e.points),
            [](const VokPoint& p) { return std::isfinite(p.x) && std::isfinite(p.y); });
    });
}

int32 PortPath::CountSubpaths() const
{
    return int32(std::count_if(fElements.begin(), fElements.end(),
        [](const PortPathElement& e) { return e.kind == PortPathElement::Kind::kMoveTo; }));
}

void PortPath::MoveTo(const VokPoint& p)
{
    fElements.push_back({PortPathElement::Kind::kMoveTo, {p}});
    fCurrent = p;
    fSubpathStart = p;
}

void PortPath::LineTo(const VokPoint& p)
{
    if (!fCurrent) {
        MoveTo(p);
        return;
    }
    fElements.push_back({PortPathElement::Kind::kLineTo, {p}});
    fCurrent = p;
}

void PortPath::CurveTo(const VokPoint& c1, const VokPoint& c2, const VokPoint& end)
{
    if (!fCurrent)
        MoveTo(c1);
    fElements.push_back({PortPathElement::Kind::kCurveTo, {c1, c2, end}});
    fCurrent = end;
}

void PortPath::Close()
{
    if (!fCurrent)
        return;
    fElements.push_back({PortPathElement::Kind::kClose, {}});
    fCurrent = fSubpathStart;
}

void PortPath::Clear()
{
    fElements.clear();
    fCurrent.reset();
}
