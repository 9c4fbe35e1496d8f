/*
 * Writes cleaned margins to each target page and, where the page overrides its master, decides
 * whether its columns must be spaced again. That decision compares the new margins with those in
 * effect before the write, so the order of reads and writes in Execute matters. The page list is
 * invalidated at the end, for columns only if some page was re-spaced.
 */
#include "host/cmd/Command.h"
#include "host/data/IInt32ValueData.h"
#include "host/om/InterfacePtr.h"
#include "module/commands/PageAttributeTargets.h"
#include "module/interfaces/IColumns.h"
#include "module/interfaces/IMargins.h"
#include "module/interfaces/IPageList.h"
#include "module/interfaces/MaxPageSide.h"
#include "module/interfaces/cmddata/IPageMarginsCmdData.h"
#include "module/interfaces/ids/PageAttributeCmdIDs.h"
#include "module/plugin/ImplementationRegistration.h"

#include <cmath>

namespace {

// kMarginUnchanged stays; a width below zero or beyond kMaxPageSide becomes 0.
VokReal CleanMargin(VokReal v)
{
    // Tested before the range check, so that the marker cannot be turned into 0.
    if (std::abs(v - kMarginUnchanged) < kRealTolerance)
        return kMarginUnchanged;
    if (v < -kRealTolerance || v > kMaxPageSide + kRealTolerance)
        return 0.0;
    return v;
}

// A side given a new width that differs from the one in effect.
bool SideChanged(VokReal now, VokReal before)
{
    // For example, 36 to 48 is a change, while 36 to 36 or a kMarginUnchanged side is not.
    return !RealEqual(now, kMarginUnchanged) && std::abs(now - before) >= kRealTolerance;
}

} // namespace

/// Sets the margins of pages; pages that take the margins as their own also re-space the
/// columns that the new margins squeeze or widen.
class SetPageMarginsCmd final : public Command {
public:
    explicit SetPageMarginsCmd(Boss* boss)
        : Command(boss)
    {
    }

    void Execute() override
    {
        InterfacePtr<IPageMarginsCmdData> data(this, IPageMarginsCmdData::kIID);
        if (!data)
            return;
        InterfacePtr<IInt32ValueData> master(this, IInt32ValueData::kIID);
        const UIDList pages = PageAttributeTargets::CollectTargetPages(*this, master ? master->Get() : -1);

        const bool16 overrides = data->GetOverridesMaster();
        VokReal l = 0, t = 0, r = 0, b = 0;
        data->GetMargins(&l, &t, &r, &b);
        l = CleanMargin(l);
        t = CleanMargin(t);
        r = CleanMargin(r);
        b = CleanMargin(b);

        bool columnsChanged = false;
        for (UID page : pages) {
            InterfacePtr<IMargins> margins(pages.GetDataBase(), page);
            InterfacePtr<IColumns> columns(pages.GetDataBase(), page);
            if (!margins || !columns)
                continue;
            VokReal oldL = 0, oldT = 0, oldR = 0, oldB = 0;
            // Read before SetMarginValues; afterwards the comparison below would no longer see the
            // old widths.
            margins->GetMarginValues(&oldL, &oldT, &oldR, &oldB, kTrue);
            margins->SetMarginValues(l, t, r, b);
            margins->SetOverridesMaster(overrides);
            if (!overrides)
                continue;

            const int32 direction = columns->GetColumnDirection(kTrue);
            // Only the sides that bound the columns along their direction count: for columns that
            // do not run down, a new top margin alone affects nothing.
            bool affected = direction == kColumnsDown ? SideChanged(t, oldT) || SideChanged(b, oldB)
                                                      : SideChanged(l, oldL) || SideChanged(r, oldR);
            if (!affected) {
                // The page overrides its master from here on. If its columns already do so too,
                // they stay as they are.
                if (columns->GetOverridesMaster() == overrides)
                    continue;
                // The page still shows its master's columns. It takes them over only if its own
                // count matches: 3 in effect against 1 of its own leaves it following the master,
                // 2 against 2 goes on.
                if (columns->CountColumns(kTrue) != columns->CountColumns(kFalse))
                    continue;
                affected = true;
            }
            std::vector<VokReal> edges;
            // The edges and gutter in effect are copied to the page before its override flag is
            // set, while they can still come from the master.
            columns->GetColumnEdges(edges, kTrue);
            columns->SetColumnEdges(edges);
            columns->SetGutterWidth(columns->GetGutterWidth(kTrue));
            columns->SetOverridesMaster(kTrue);
            columns->SetColumnDirection(direction);
            // Comes last, once the margins, edges, gutter and direction are in place.
            columns->SpaceColumnsEvenly();
            columnsChanged = true;
        }

        InterfacePtr<IPageList> pageList(PageAttributeTargets::QueryDocumentPageList(pages.GetDataBase()));
        if (pageList) {
            pageList->InvalidateMargins(UID(0));
            if (columnsChanged)
                pageList->InvalidateColumns(UID(0));
        }
    }

    void DoNotify() override
    {
        PageAttributeTargets::AnnounceOnDocument(
            GetItemList().GetDataBase(), kSetPageMarginsCmdBoss, IMargins::kIID, this);
    }

    VokString CreateName() override { return VokString("Set Page Margins"); }
};

REGISTER_IMPLEMENTATION(SetPageMarginsCmd, kSetPageMarginsCmdImpl);
