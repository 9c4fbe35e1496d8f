#pragma once
// The layout windows open on documents. This application draws none: a window is a layout
// view that the finder on the utility boss answers for its document while it is open, the
// one opened last in front.

#include "host/db/IDataBase.h"
#include "host/om/InterfacePtr.h"
#include "host/views/ILayoutControl.h"

/// A window closes before its document does.
class LayoutWindow {
public:
    /// Opens a window in front on the document of db, its view showing the first spread.
    explicit LayoutWindow(IDataBase* db);
    ~LayoutWindow();
    LayoutWindow(const LayoutWindow&) = delete;
    LayoutWindow& operator=(const LayoutWindow&) = delete;

    ILayoutControl* View() const { return fView.get(); }

private:
    InterfacePtr<ILayoutControl> fView;
};
