#pragma once
// A tree of keys and values, as settings are exported: every node has a key, a value written
// as text, a kind and children in the order they were added.

#include "host/base/VokString.h"
#include "host/om/IVokUnknown.h"

#include <memory>
#include <vector>

class IKeyTreeNode {
public:
    static constexpr VokIID kIID{0x13d02};
    enum Kind : int32 { kString = 0, kInt32 = 1, kBool = 2, kGroup = 3, kReal = 4, kMeasurement = 5 };

    const VokString& GetKey() const { return fKey; }
    const VokString& GetValue() const { return fValue; }
    Kind GetKind() const { return fKind; }
    /// The unit of a measurement; 0 otherwise.
    int32 GetUnit() const { return fUnit; }
    void SetUnit(int32 unit) { fUnit = unit; }
    int32 CountChildren() const { return int32(fChildren.size()); }
    IKeyTreeNode* GetChild(int32 index) const
    {
        return index >= 0 && index < CountChildren() ? fChildren[std::size_t(index)].get() : nullptr;
    }
    /// The first child of that key; nullptr when none has it.
    IKeyTreeNode* FindChild(std::string_view key) const;

    /// Appends a child and answers it; it belongs to this node. With replace, an existing child
    /// of the same key takes the value instead. visible is kept for whoever shows the tree.
    IKeyTreeNode* AddChild(
        const VokString& key, const VokString& value, int32 kind, bool16 replace, bool16 visible);

private:
    VokString fKey;
    VokString fValue;
    Kind fKind = kGroup;
    int32 fUnit = 0;
    bool16 fVisible = kTrue;
    std::vector<std::unique_ptr<IKeyTreeNode>> fChildren;
};

class IKeyTree : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x13d01};
    virtual IKeyTreeNode* GetRootNode() = 0;
};

/// The class of the key-tree boss; its interface is IKeyTree.
inline constexpr ClassID kKeyTreeBoss{0x13d01};

/// Writes typed values into a key tree (utilities 0x13d06): each write adds one child to
/// node; the last argument is the child's visibility.
class IKeyTreeWriterUtils : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x13d06};
    virtual void WriteString(IKeyTreeNode* node, const VokString& key, const VokString& value, bool16 visible)
        = 0;
    virtual void WriteInt32(IKeyTreeNode* node, const VokString& key, int32 value, bool16 visible) = 0;
    virtual void WriteBool(IKeyTreeNode* node, const VokString& key, bool16 value, bool16 visible) = 0;
    /// precision -1 writes every digit a double needs.
    virtual void WriteReal(IKeyTreeNode* node, const VokString& key, VokReal value, int32 precision,
        bool16 trimZeros, bool16 asPercent, bool16 visible)
        = 0;
    /// A length in points, with the unit it is to be shown in.
    virtual void WriteMeasurement(
        IKeyTreeNode* node, const VokString& key, VokReal points, int32 unit, bool16 visible)
        = 0;
};
