/*
 * Holds a story's text, keeps a record of which characters were last recomposed, and starts such
 * recompositions for the containers in a database that pass a check. A container has no text of
 * its own: it asks its own object for the text model and clamps each requested range to that
 * model's length. Text and grid alignment are persistent and call PreDirty before they change,
 * while the composition record is neither stored nor marked dirty.
 */
#include "app/resources/TextClassIDs.h"
#include "host/db/IDataBase.h"
#include "host/db/IVokStream.h"
#include "host/om/CVokUnknown.h"
#include "host/om/HostImplementations.h"
#include "host/om/InterfacePtr.h"
#include "host/text/AttributeChecker.h"
#include "host/text/IDocumentTextRecompose.h"
#include "host/text/IGridAlignmentAttr.h"
#include "host/text/ITextContainer.h"
#include "host/text/ITextModel.h"

#include <algorithm>

namespace {

class TextModel final : public CVokUnknown<ITextModel> {
public:
    using CVokUnknown::CVokUnknown;

    void SetText(const std::string& text) override
    {
        PreDirty();
        fText = text;
    }
    // Counted anew on each call by walking the bytes. "né" takes three bytes and gives 2; a letter
    // followed by a separate combining accent also gives 2.
    int32 GetLength() const override
    {
        // Characters, not bytes: continuation bytes of UTF-8 do not count.
        return int32(
            std::count_if(fText.begin(), fText.end(), [](char c) { return (uint8(c) & 0xC0) != 0x80; }));
    }

    void ReadWrite(IVokStream* s, ImplementationID) { s->XferString(fText); }

private:
    std::string fText;
};

/// Keeps the record of its compositions in memory: they are layout, not document data.
class TextContainer final : public CVokUnknown<ITextContainer> {
public:
    using CVokUnknown::CVokUnknown;

    // The reference returned belongs to the caller, who has to release it; the callers here do so
    // by putting it in an InterfacePtr.
    ITextModel* QueryTextModel() const override
    {
        return static_cast<ITextModel*>(QueryInterface(ITextModel::kIID));
    }
    // Both ends are inclusive. With ten characters, a request for -3 to 99 is recorded as 0 to 9.
    void Recompose(int32 first, int32 last) override
    {
        InterfacePtr<ITextModel> text(QueryTextModel());
        const int32 length = text ? text->GetLength() : 0;
        first = std::max(first, 0);
        last = std::min(last, length - 1);
        // An empty or absent text has length 0, which makes last -1 at most, so the call ends here
        // and neither the count nor the last range changes.
        if (first > last)
            return;
        ++fCount;
        fFirst = first;
        fLast = last;
    }
    int32 CountRecompositions() const override { return fCount; }
    void GetLastRecomposed(int32* first, int32* last) const override
    {
        if (first)
            *first = fFirst;
        if (last)
            *last = fLast;
    }

private:
    int32 fCount = 0;
    // -1 in both ends means that nothing has been recomposed yet, as a recorded range starts at 0
    // or later.
    int32 fFirst = -1;
    int32 fLast = -1;
};

class GridAlignmentAttr final : public CVokUnknown<IGridAlignmentAttr> {
public:
    using CVokUnknown::CVokUnknown;

    int32 GetAlignment() const override { return fAlignment; }
    void SetAlignment(int32 alignment) override
    {
        PreDirty();
        fAlignment = alignment;
    }
    bool16 GetAlignFlag() const override { return fFlag; }
    void SetAlignFlag(bool16 flag) override
    {
        PreDirty();
        fFlag = flag;
    }

    // Alignment comes before the flag in the stored data, and the same order serves reading and
    // writing.
    void ReadWrite(IVokStream* s, ImplementationID)
    {
        s->XferInt32(fAlignment);
        s->XferBool16(fFlag);
    }

private:
    int32 fAlignment = 0;
    bool16 fFlag = kFalse;
};

class DocumentTextRecompose final : public CVokUnknown<IDocumentTextRecompose> {
public:
    using CVokUnknown::CVokUnknown;

    // Works in two passes, first choosing the containers and then recomposing each over its whole
    // text. kInvalidUID as the story stands for all stories.
    void RecomposeMatching(const AttributeChecker& checker, UID story) override
    {
        IDataBase* db = ::GetDataBase(this);
        if (!db)
            return;
        // Collected first: composing may not change the set of objects being walked.
        std::vector<InterfacePtr<ITextContainer>> matching;
        db->ForEachObject([&](UID uid, Boss&) {
            if (story != kInvalidUID && uid != story)
                return;
            // Objects without a text container give a null pointer here and drop out. The pointers
            // kept in the vector hold their references until the second pass is over.
            InterfacePtr<ITextContainer> container(db, uid, ITextContainer::kIID);
            if (container && checker.Test(container.get()))
                matching.push_back(std::move(container));
        });
        for (const auto& container : matching) {
            InterfacePtr<ITextModel> text(container->QueryTextModel());
            // For an empty text the last index is -1, which Recompose turns into no work.
            if (text)
                container->Recompose(0, text->GetLength() - 1);
        }
    }
};

} // namespace

HOST_PERSIST_IMPLEMENTATION(TextModel, kTextModelImpl);
HOST_IMPLEMENTATION(TextContainer, kTextContainerImpl);
HOST_PERSIST_IMPLEMENTATION(GridAlignmentAttr, kGridAlignmentAttrImpl);
HOST_IMPLEMENTATION(DocumentTextRecompose, kDocumentTextRecomposeImpl);
