// The key tree and its writer.

#include "host/styles/IKeyTree.h"

#include "host/om/CVokUnknown.h"
#include "host/om/HostImplementations.h"
#include "host/styles/StyleIDs.h"

#include <cstdio>

// Scans in insertion order, so among children with the same key the oldest wins. The tree keeps
// ownership of the node returned.
IKeyTreeNode* IKeyTreeNode::FindChild(std::string_view key) const
{
    for (const auto& child : fChildren)
        if (child->fKey.View() == key)
            return child.get();
    return nullptr;
}

IKeyTreeNode* IKeyTreeNode::AddChild(
    const VokString& key, const VokString& value, int32 kind, bool16 replace, bool16 visible)
{
    // Without replace no look-up happens and a second child with the same key is appended. With
    // it, the first match keeps its place and its own children; only value, kind and visibility
    // are overwritten.
    IKeyTreeNode* child = replace ? FindChild(key.View()) : nullptr;
    if (!child) {
        // Nodes are allocated one by one, so pointers handed out earlier stay valid when the
        // vector grows.
        fChildren.push_back(std::make_unique<IKeyTreeNode>());
        child = fChildren.back().get();
        child->fKey = key;
    }
    child->fValue = value;
    child->fKind = Kind(kind);
    child->fVisible = visible;
    return child;
}

namespace {

class KeyTree final : public CVokUnknown<IKeyTree> {
public:
    explicit KeyTree(Boss* boss)
        : CVokUnknown<IKeyTree>(boss)
    {
    }
    IKeyTreeNode* GetRootNode() override { return &fRoot; }

private:
    // Held by value: each node pointer obtained from the tree dies with it.
    IKeyTreeNode fRoot;
};

std::string RealText(VokReal value, int32 precision, bool16 trimZeros)
{
    char text[64];
    // A negative precision asks for 17 significant digits, enough to read the same double back.
    if (precision < 0)
        std::snprintf(text, sizeof text, "%.17g", value);
    else
        std::snprintf(text, sizeof text, "%.*f", int(precision), value);
    std::string out = text;
    // Only zeros after a point may go: 100 at precision 0 stays "100", 12.500 becomes "12.5", and
    // 3.00 becomes "3." and then "3".
    if (trimZeros && out.find('.') != std::string::npos) {
        while (out.back() == '0')
            out.pop_back();
        if (out.back() == '.')
            out.pop_back();
    }
    return out;
}

// Turns typed values into text children of a node. Each write appends, even under a key already
// present, and a null node makes it do nothing.
class KeyTreeWriterUtils final : public CVokUnknown<IKeyTreeWriterUtils> {
public:
    explicit KeyTreeWriterUtils(Boss* boss)
        : CVokUnknown<IKeyTreeWriterUtils>(boss)
    {
    }
    void WriteString(
        IKeyTreeNode* node, const VokString& key, const VokString& value, bool16 visible) override
    {
        if (node)
            node->AddChild(key, value, IKeyTreeNode::kString, kFalse, visible);
    }
    void WriteInt32(IKeyTreeNode* node, const VokString& key, int32 value, bool16 visible) override
    {
        if (node)
            node->AddChild(key, VokString(std::to_string(value)), IKeyTreeNode::kInt32, kFalse, visible);
    }
    void WriteBool(IKeyTreeNode* node, const VokString& key, bool16 value, bool16 visible) override
    {
        if (node)
            node->AddChild(key, VokString(value ? "true" : "false"), IKeyTreeNode::kBool, kFalse, visible);
    }
    void WriteReal(IKeyTreeNode* node, const VokString& key, VokReal value, int32 precision, bool16 trimZeros,
        bool16 asPercent, bool16 visible) override
    {
        if (!node)
            return;
        // Scaling comes before rounding, so precision counts decimals of the percentage: 0.125 at
        // precision 1 gives "12.5%". The sign is added last because trimming looks at the final
        // character.
        std::string text = RealText(asPercent ? value * 100.0 : value, precision, trimZeros);
        if (asPercent)
            text += "%";
        node->AddChild(key, VokString(std::move(text)), IKeyTreeNode::kReal, kFalse, visible);
    }
    void WriteMeasurement(
        IKeyTreeNode* node, const VokString& key, VokReal points, int32 unit, bool16 visible) override
    {
        if (!node)
            return;
        // The text stays in points at full precision; the unit is only recorded beside it, with no
        // conversion.
        IKeyTreeNode* child = node->AddChild(
            key, VokString(RealText(points, -1, kFalse)), IKeyTreeNode::kMeasurement, kFalse, visible);
        child->SetUnit(unit);
    }
};

} // namespace

HOST_IMPLEMENTATION(KeyTree, kKeyTreeImpl);
HOST_IMPLEMENTATION(KeyTreeWriterUtils, kKeyTreeWriterUtilsImpl);
