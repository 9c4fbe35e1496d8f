#pragma once
// A document database with spreads, pages, layers, frames and guides, built from the real
// classes, for tests that need a document before the create-document command exists.
// Nothing it builds is in the undo history.

#include "host/base/Geometry.h"
#include "host/db/IDataBase.h"
#include "host/om/Boss.h"
#include "host/om/InterfacePtr.h"
#include "tests/support/AppFixture.h"

#include <memory>
#include <vector>

class ISpread;

class SpreadFixture {
public:
    /// A new document: the hidden layer that holds the pages and one document layer.
    SpreadFixture();
    /// Builds on a document made elsewhere (by the create-document command, say).
    explicit SpreadFixture(std::unique_ptr<IDataBase> document);
    ~SpreadFixture();
    SpreadFixture(const SpreadFixture&) = delete;
    SpreadFixture& operator=(const SpreadFixture&) = delete;

    IDataBase* DataBase() const { return fDataBase.get(); }
    UID Document() const { return fDocument; }
    /// The pages layer of the document's layer list.
    UID PagesLayer() const;
    /// The document layers other than the pages layer, in order.
    std::vector<UID> DocumentLayers() const;

    /// A document layer at the top, through the new-layer command: every spread and master
    /// spread gets its content and guide layer.
    UID AddDocumentLayer(const char* name);
    /// A spread at the end of the spread list, with the layers the spread-layers command gives
    /// it: child 0 the pages' content layer, then the other content layers, then the guide
    /// layers (behind the content while the document keeps guides in back). Pages are given by
    /// their rectangles in spread coordinates.
    UID AddSpread(const std::vector<VokRect>& pages);
    /// A master spread at the end of the document's masters, made like a spread.
    UID AddMasterSpread(const std::vector<VokRect>& pages);
    /// A page at the end of the spread's pages: bounds (0, 0, width, height) moved into place.
    UID AddPage(UID spread, const VokRect& inSpread);

    /// The spread layer of a document layer, its content layer or its guide layer.
    UID SpreadLayer(UID spread, UID documentLayer, bool guide) const;
    /// A frame on top of the layer's items: its bounds start at (0, 0) and its transform
    /// moves it into place in spread coordinates.
    UID AddFrame(UID spreadLayer, const VokRect& inSpread);
    /// A ruler guide of the layer's spread: horizontal at y = position from from to to, or vertical at x =
    /// position.
    UID AddGuide(UID spreadLayer, bool horizontal, VokReal position, VokReal from, VokReal to);
    /// Adds an object of that class under the parent's hierarchy, at the end.
    UID AddChild(UID parent, ClassID cls);

    InterfacePtr<ISpread> Spread(UID spread) const;

private:
    UID NewSpread(ClassID cls);

    std::unique_ptr<IDataBase> fDataBase;
    UID fDocument;
};

/// A test on a document of its own, made before the test and dropped before the undo history
/// is cleared.
class SpreadFixtureTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        fDoc = std::make_unique<SpreadFixture>();
    }
    void TearDown() override
    {
        fDoc.reset();
        AppTest::TearDown();
    }

    IDataBase* DB() const { return fDoc->DataBase(); }

    std::unique_ptr<SpreadFixture> fDoc;
};
