/*
 * Turns pages into text and text back into pages, using section names, absolute positions and
 * names prefixed by their section. Formatting groups the pages into runs and tries candidate
 * texts, keeping one that the parser reads back as the same pages where it can. Parsing splits the
 * text at the separator and reads each token first as a page name, then as a section or a range.
 * Both directions share the same token reader and an index of names built once per call. The
 * mutable fLastSectionPrefix carries the prefix of a found page to the lookup of a range's right
 * end, so it has to be cleared or restored around lookups that should not influence each other.
 */
#include "module/page/PageNames.h"

#include "host/om/InterfacePtr.h"
#include "host/prefs/Preferences.h"
#include "host/sections/IPageNumberingPrefs.h"
#include "host/sections/ISectionCollection.h"
#include "host/sections/ISectionInfo.h"
#include "module/interfaces/IPageList.h"

#include <algorithm>
#include <string_view>

namespace {

std::string Translated(const char* key)
{
    VokString text = VokString::Key(key);
    text.Translate();
    return text.GetText();
}

bool StartsWithPlus(std::string_view text)
{
    return !text.empty() && text.front() == '+';
}

std::string Stripped(std::string_view text)
{
    constexpr std::string_view kWhiteSpace = " \t\r\n\f\v";
    // For " 5 " both searches give position 1, so the substring has length 1. Text of white space
    // alone has no first position and gives an empty string.
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(kWhiteSpace);
    return std::string(text.substr(first, last - first + 1));
}

void Count(std::map<VokString, PageNameEntry>& names, const VokString& name, UID page)
{
    // The page that adds a name stays its firstPage; later pages with that name only raise the
    // count. Two pages called "1" leave the first of them with a count of 2.
    auto [entry, added] = names.try_emplace(name, PageNameEntry{page, 1});
    if (!added)
        ++entry->second.count;
}

InterfacePtr<ISectionInfo> SectionAt(const ISectionCollection* sections, int32 index)
{
    return InterfacePtr<ISectionInfo>(sections ? sections->QuerySectionAt(index) : nullptr);
}

} // namespace

int32 ResolvePageNameStyle(int32 style)
{
    // A concrete style passes through unchanged, so resolving a style twice does no harm. Without
    // preferences the default means section style.
    if (style != kPageNameStyleDefault)
        return style;
    InterfacePtr<IPageNumberingPrefs> prefs = QuerySessionPreferences<IPageNumberingPrefs>();
    return prefs && prefs->GetAbsoluteNumbering() ? kPageNameStyleAbsolute : kPageNameStyleSection;
}

void SortByDocumentOrder(UIDList& pages, const PageSequence& order)
{
    if (pages.Length() < 2)
        return;
    std::vector<std::pair<int32, UID>> indexed;
    bool ordered = true;
    // Starting at -1 lets a first page that is not in the document, with index -1, count as being
    // in order.
    int32 previous = -1;
    for (UID page : pages) {
        const int32 index = order.FindPageIndex(page);
        ordered = ordered && index >= previous;
        previous = index;
        indexed.emplace_back(index, page);
    }
    if (ordered)
        return;
    // A stable sort keeps equal indices in the order they came, so pages that share an index, such
    // as unknown ones, do not trade places. Indices 4, 2, 5 become 2, 4, 5.
    std::stable_sort(
        indexed.begin(), indexed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (int32 i = 0; i < pages.Length(); ++i)
        pages.UIDs()[std::size_t(i)] = indexed[std::size_t(i)].second;
}

void PageNaming::FormatPageName(
    UID page, VokString& out, bool16 withSection, bool16 absolute, int32 form, bool16 styled) const
{
    // Without sections the output is left untouched, so the helpers below return an empty name.
    if (fSections)
        fSections->GetPageName(page, out, withSection, absolute, form, styled);
}

VokString PageNaming::SectionName(UID page) const
{
    VokString name;
    FormatPageName(page, name, kTrue, kFalse, int32(PageNameForm::kSection), kTrue);
    return name;
}

VokString PageNaming::AbsoluteName(UID page) const
{
    VokString name;
    FormatPageName(page, name, kFalse, kTrue, int32(PageNameForm::kAbsolute), kTrue);
    return name;
}

// The prefix is that of the section whose prefix the page's name carries, as in the name index,
// so that a lookup with or without the index finds the same page.
VokString PageNaming::PrefixedName(UID page) const
{
    return PrefixedName(page, SectionName(page));
}

// This overload takes a section name the caller already has, which spares formatting it a second
// time for each page of the index.
VokString PageNaming::PrefixedName(UID page, const VokString& sectionName) const
{
    if (!fSections)
        return {};
    VokString prefix;
    if (InterfacePtr<ISectionInfo> info = SectionAt(fSections, PrefixedSectionBefore(page)))
        info->GetSectionPrefix(prefix);
    // With ":" as the colon text, page "3" under prefix "A" becomes "A:3". A page with no prefix
    // before it becomes ":3", so the colon is present either way.
    return VokString(prefix.GetText() + Translated("kColon") + sectionName.GetText());
}

std::vector<std::string> PageNaming::NamesToWrite(UID page, const std::string& callersName, int32 style) const
{
    // The order is one of preference: the caller's own form comes first and the "+" form last.
    // Repeated texts are dropped, so no candidate is tried twice.
    std::vector<std::string> names{callersName};
    auto add = [&](const std::string& name) {
        if (std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    };
    if (style == kPageNameStyleAbsolute) {
        add(AbsoluteName(page).GetText());
    } else {
        add(SectionName(page).GetText());
        add(PrefixedName(page).GetText());
    }
    // The page's position after "+" names it whatever its section calls it.
    add("+" + AbsoluteName(page).GetText());
    return names;
}

void PageNaming::FormatPageRange(const UIDList& pages, VokString& out, bool16 withSection, bool16 absolute,
    int32 form, bool16 sortFirst, bool16 styled) const
{
    // Sorting works on this copy; the caller's list keeps its order.
    UIDList order = pages;
    if (sortFirst)
        SortByDocumentOrder(order, fPages);
    const RangeWords words{Translated("kComma"), Translated("kDash"), Translated("kColon")};
    const std::string allPages = Translated("kAllPagesString");
    // The text is read back in the style its names are written in.
    const int32 style
        = absolute || form == int32(PageNameForm::kAbsolute) ? kPageNameStyleAbsolute : kPageNameStyleSection;
    // Each candidate text is looked up again, and without the index every such lookup would format
    // the names of all pages.
    const std::unique_ptr<PageNameIndex> index = order.IsEmpty() ? nullptr : BuildPageNameIndex();
    auto name = [&](UID page) {
        VokString text;
        FormatPageName(page, text, withSection, absolute, form, styled);
        return text.GetText();
    };
    // Without sections no page has a name to read back: the caller's names stand.
    auto readsBack = [&](const std::string& piece, int32 from, int32 to) {
        return !fSections || ReadsBack(piece, words, style, index.get(), from, to);
    };
    // A page alone: the first of its names that reads back as that page.
    auto single = [&](UID page) {
        const int32 at = fPages.FindPageIndex(page);
        const std::vector<std::string> names = NamesToWrite(page, name(page), style);
        // A page outside the sequence has no index to compare with, so its first name is taken
        // unchecked.
        if (at < 0)
            return names.front();
        for (const std::string& candidate : names)
            if (readsBack(candidate, at, at))
                return candidate;
        // When nothing reads back, the "+" form is written anyway, so the page is never dropped
        // from the text.
        return names.back();
    };

    // Text already in the output is kept, and the new pages are joined to it with the separator.
    std::string text = out.GetText();
    for (int32 i = 0; i < order.Length(); ++i) {
        // A run: document indices that rise by exactly one.
        const int32 start = i;
        // The test for a known page is needed because an unknown one at -1 followed by the page at
        // index 0 would otherwise look like a run. Indices 2, 3, 4, 7 give one run of three and a
        // single page.
        while (i + 1 < order.Length() && fPages.FindPageIndex(order[i]) >= 0
            && fPages.FindPageIndex(order[i + 1]) == fPages.FindPageIndex(order[i]) + 1)
            ++i;
        if (!text.empty())
            text += words.comma;
        if (i == start) {
            text += single(order[i]);
            continue;
        }
        const UID first = order[start];
        const UID last = order[i];
        const int32 from = fPages.FindPageIndex(first);
        const int32 to = fPages.FindPageIndex(last);
        const int32 length = i - start + 1;
        const int32 section = PrefixedSectionBefore(first);
        std::string whole;
        if (section != -1 && section == PrefixedSectionBefore(last)) {
            InterfacePtr<ISectionInfo> info = SectionAt(fSections, section);
            // An equal length does not prove that the run starts where the section does; the later
            // readsBack check compares both ends.
            if (info && info->CountSectionPages(kTrue) == length) {
                VokString prefix;
                info->GetSectionPrefix(prefix);
                whole = fSections->CountSections() == 1 ? allPages : prefix.GetText();
            }
        } else if (length == fPages.CountPages()) {
            whole = allPages;
        }
        std::string piece;
        if (!whole.empty() && readsBack(whole, from, to))
            piece = whole;
        // Every page, even where one section's prefix (an empty one) spans them all.
        else if (length == fPages.CountPages() && readsBack(allPages, from, to))
            piece = allPages;
        for (const std::string& left :
            piece.empty() ? NamesToWrite(first, name(first), style) : std::vector<std::string>()) {
            // For each left name all right names are tried, so plain names are preferred. If "1-5"
            // is read as other pages, "1-A:5" may follow before the left name changes.
            for (const std::string& right : NamesToWrite(last, name(last), style)) {
                const std::string candidate = left + words.dash + right;
                if (readsBack(candidate, from, to)) {
                    piece = candidate;
                    break;
                }
            }
            if (!piece.empty())
                break;
        }
        if (piece.empty()) {
            // No text of the run reads back as it: its pages one by one.
            for (int32 k = start; k <= i; ++k)
                piece += (k > start ? words.comma : std::string()) + single(order[k]);
        }
        text += piece;
    }
    out = VokString(text);
}

// Returns the first and last document index of a token, both inclusive, or a pair of -1 with a
// failing status. A single page gives the same index twice.
std::pair<int32, int32> PageNaming::ReadToken(const std::string& token, const RangeWords& words, int32 style,
    int32* status, const PageNameIndex* names) const
{
    int32 asName = kPageRangeOK;
    // The same status goes through both name lookups, so a unique prefixed match resets an
    // ambiguity reported by the first one.
    UID page = Find(token, style, &asName, names);
    if (page == kInvalidUID)
        page = StartsWithPlus(token) ? Find(token.substr(1), kPageNameStyleAbsolute, &asName, names)
                                     : Find(token, kPageNameStylePrefixed, &asName, names);
    // A page can come back together with an ambiguous status, so callers have to test the status
    // before using the indices.
    if (page != kInvalidUID) {
        *status = asName;
        const int32 at = fPages.FindPageIndex(page);
        return {at, at};
    }

    // A token that is a name several pages share may still be a range.
    int32 asRange = kPageRangeOK;
    const Range range = FindRange(token, words, style, &asRange, names);
    // The lookups for the two ends may leave a prefix behind, which must not complete a range in a
    // following token.
    fLastSectionPrefix.Clear();
    const int32 first = fPages.FindPageIndex(range.first);
    const int32 last = fPages.FindPageIndex(range.last);
    // A range that runs backwards, such as index 7 to index 3, counts as not found. If either
    // reading met a shared name, the result is ambiguous instead.
    if (first < 0 || last < 0 || first > last || asRange != kPageRangeOK) {
        *status = asName == kPageRangeAmbiguous || asRange == kPageRangeAmbiguous ? kPageRangeAmbiguous
                                                                                  : kPageRangeNotFound;
        return {-1, -1};
    }
    *status = kPageRangeOK;
    return {first, last};
}

bool PageNaming::ReadsBack(const std::string& piece, const RangeWords& words, int32 style,
    const PageNameIndex* index, int32 first, int32 last) const
{
    // The separator would split the piece; an empty one is a syntax error.
    if (!words.comma.empty() && piece.find(words.comma) != std::string::npos)
        return false;
    const std::string token = Stripped(piece);
    if (token.empty())
        return false;
    // Read as a token of its own: what an earlier token left behind does not count.
    const VokString kept = fLastSectionPrefix;
    fLastSectionPrefix.Clear();
    int32 status = kPageRangeOK;
    const std::pair<int32, int32> read = ReadToken(token, words, style, &status, index);
    fLastSectionPrefix = kept;
    return status == kPageRangeOK && read.first == first && read.second == last;
}

UID PageNaming::FindPageByName(
    const VokString& name, int32 style, int32* status, const PageNameIndex* index) const
{
    return Find(name.GetText(), style, status, index);
}

// The status is written only for a shared name or a successful indexed match. A name that is not
// found leaves it as it was and is reported by kInvalidUID alone.
UID PageNaming::Find(const std::string& asked, int32 style, int32* status, const PageNameIndex* index) const
{
    // A caller that does not ask how the lookup went may pass no status.
    int32 unasked = kPageRangeOK;
    if (!status)
        status = &unasked;
    std::string name = asked;
    style = ResolvePageNameStyle(style);
    // A leading "+" overrides the requested style: "+12" asks for absolute name "12" even in
    // section style.
    if (StartsWithPlus(name)) {
        name.erase(0, 1);
        style = kPageNameStyleAbsolute;
    }
    if (style < kPageNameStyleSection || style > kPageNameStylePrefixed)
        return kInvalidUID;
    const VokString key(name);

    // Without an index the names of every page are formatted and compared. In section style a page
    // matches by its own name or by its prefixed one, and with several matches the first is
    // returned as ambiguous.
    if (!index) {
        UIDList matches;
        for (int32 i = 0; i < fPages.CountPages(); ++i) {
            const UID page = fPages.GetPageUIDAt(i);
            const VokString own = style == kPageNameStyleAbsolute ? AbsoluteName(page)
                : style == kPageNameStylePrefixed                 ? PrefixedName(page)
                                                                  : SectionName(page);
            if (own == key || (style == kPageNameStyleSection && PrefixedName(page, own) == key))
                matches.Append(page);
        }
        if (matches.Length() > 1)
            *status = kPageRangeAmbiguous;
        return matches.First();
    }

    const auto& names = style == kPageNameStyleSection ? index->sectionNames
        : style == kPageNameStyleAbsolute              ? index->absoluteNames
                                                       : index->prefixedNames;
    auto found = names.find(key);
    if (found == names.end() || found->second.count < 1)
        return kInvalidUID;
    // The entry is copied because a prefixed entry may replace it below, while the index itself
    // stays constant.
    PageNameEntry entry = found->second;
    if (entry.count > 1)
        *status = kPageRangeAmbiguous;
    if (style == kPageNameStyleSection && entry.count > 1) {
        // A name that several sections share may still be unique with its section's prefix.
        auto prefixed = index->prefixedNames.find(key);
        if (prefixed == index->prefixedNames.end())
            return kInvalidUID;
        entry = prefixed->second;
        style = kPageNameStylePrefixed;
    }
    if (entry.count == 1) {
        if (style == kPageNameStylePrefixed) {
            // The search runs from the end because a prefix may itself contain the colon text.
            // With ":" as that text, "A:3" splits at 1 and leaves "A", while ":3" splits at 0 and
            // leaves an empty prefix.
            const std::size_t colon = name.rfind(Translated("kColon"));
            fLastSectionPrefix
                = VokString(colon != std::string::npos && colon > 0 ? name.substr(0, colon) : "");
        }
        *status = kPageRangeOK;
    }
    return entry.firstPage;
}

PageNaming::Range PageNaming::SectionRange(const std::string& token) const
{
    if (token == Translated("kAllPagesString")) {
        if (fPages.CountPages() == 0)
            return {};
        return {fPages.GetPageUIDAt(0), fPages.GetPageUIDAt(fPages.CountPages() - 1)};
    }
    if (!fSections)
        return {};
    // The first section that matches wins, and within a section its name is tested before its
    // prefix. The name counts pages with kFalse and the prefix with kTrue, so the two can cover
    // different spans.
    for (int32 i = 0; i < fSections->CountSections(); ++i) {
        InterfacePtr<ISectionInfo> info = SectionAt(fSections, i);
        if (!info)
            continue;
        VokString name;
        VokString prefix;
        info->GetSectionName(name);
        info->GetSectionPrefix(prefix);
        int32 count = 0;
        if (!name.IsEmpty() && name.GetText() == token)
            count = info->CountSectionPages(kFalse);
        else if (!prefix.IsEmpty() && prefix.GetText() == token)
            count = info->CountSectionPages(kTrue);
        else
            continue;
        const UID first = info->GetFirstPageUID();
        // A section that starts at index 4 and counts 3 pages ends at 4 - 1 + 3 = 6.
        return {first, fPages.GetPageUIDAt(fPages.FindPageIndex(first) - 1 + count)};
    }
    return {};
}

PageNaming::Range PageNaming::SectionPages(UID page) const
{
    // Ranges with an open end stay within the section that holds the named page. A page in no
    // section gives an empty range.
    InterfacePtr<ISectionInfo> info = SectionAt(fSections, GetSectionIndexOfPage(page, kFalse));
    if (!info)
        return {};
    const int32 start = fPages.FindPageIndex(info->GetFirstPageUID());
    return {info->GetFirstPageUID(), fPages.GetPageUIDAt(start - 1 + info->CountSectionPages(kFalse))};
}

PageNaming::Range PageNaming::FindRange(const std::string& token, const RangeWords& words, int32 style,
    int32* status, const PageNameIndex* names) const
{
    const std::string& dash = words.dash;
    std::vector<std::size_t> dashes;
    // An empty dash text finds no dashes, which also avoids a search that never moves on. Each
    // search resumes after the previous dash, so matches do not overlap.
    for (std::size_t at = dash.empty() ? std::string::npos : token.find(dash); at != std::string::npos;
         at = token.find(dash, at + dash.size()))
        dashes.push_back(at);
    // Taking the smaller length keeps substr within bounds when the token is shorter than the
    // dash, and keeps the unsigned subtraction below from wrapping.
    const std::string afterLeading = token.substr(std::min(dash.size(), token.size()));
    const std::string beforeTrailing = token.substr(0, token.size() - std::min(dash.size(), token.size()));
    const bool leading = !dashes.empty() && dashes.front() == 0;
    const bool trailing = !dashes.empty() && dashes.back() + dash.size() == token.size();
    // A range end in section style may also be written with its section's prefix.
    // Each end is looked up with a status of its own: one end found does not make the other's
    // shared name unique.
    auto lookUp = [&](const std::string& part, int32* partStatus) {
        if (part.empty())
            return kInvalidUID;
        int32 own = kPageRangeOK;
        UID found = Find(part, style, &own, names);
        if (found == kInvalidUID && style == kPageNameStyleSection)
            found = Find(part, kPageNameStylePrefixed, &own, names);
        // Only trouble is passed on, so a successful lookup cannot erase a failure noted earlier.
        if (own != kPageRangeOK)
            *partStatus = own;
        return found;
    };
    // A probe leaves the prefix that completes a range's right end as it was.
    auto isName = [&](const std::string& name) {
        const VokString kept = fLastSectionPrefix;
        int32 probe = kPageRangeOK;
        const bool found = lookUp(name, &probe) != kInvalidUID;
        fLastSectionPrefix = kept;
        return found;
    };
    // A section's name or prefix, or the all-pages text, names the section whatever dashes it
    // holds: a run over a section is written as its prefix, and "B-" must read back as it.
    const Range whole = SectionRange(token);
    if (dashes.empty() || (whole.first != kInvalidUID && whole.last != kInvalidUID))
        return whole;
    enum class Form { kFromSectionStart, kSectionPages, kBetween } form = Form::kBetween;
    // "-5" runs from the start of the section of page 5, and "5-" to the end of that section. With
    // more dashes, the outer one counts as an open end only if the rest is a name; otherwise the
    // token is split between two names.
    if (leading && (dashes.size() == 1 || isName(afterLeading)))
        form = Form::kFromSectionStart;
    else if (trailing && (dashes.size() == 1 || isName(beforeTrailing)))
        form = Form::kSectionPages;

    Range range;
    switch (form) {
    case Form::kFromSectionStart: {
        const UID end = lookUp(afterLeading, status);
        if (end != kInvalidUID)
            range = {SectionPages(end).first, end};
        break;
    }
    case Form::kSectionPages: {
        const UID start = lookUp(beforeTrailing, status);
        if (start != kInvalidUID)
            range = {start, SectionPages(start).last};
        break;
    }
    case Form::kBetween: {
        // Split at the middle dash, so that names with dashes of their own stay whole.
        const std::size_t middle = dashes[(dashes.size() + 1) / 2 - 1];
        const std::string left = Stripped(std::string_view(token).substr(0, middle));
        const std::string right = Stripped(std::string_view(token).substr(middle + dash.size()));
        // The left end has to be looked up first, since a prefixed match leaves the prefix that
        // the right end may need.
        range.first = lookUp(left, status);
        // A right end that its own name leaves unknown or shared is read with the left end's
        // prefix.
        int32 rightStatus = kPageRangeOK;
        range.last = lookUp(right, &rightStatus);
        // In "A:1-3" the left end leaves "A", so an unknown or shared "3" is tried again as "A:3".
        // The status starts afresh, because the failure of the bare name no longer matters.
        if (range.last == kInvalidUID && !right.empty() && style == kPageNameStyleSection
            && !fLastSectionPrefix.IsEmpty()) {
            rightStatus = kPageRangeOK;
            range.last = Find(std::string(fLastSectionPrefix.GetText()).append(words.colon).append(right),
                kPageNameStylePrefixed, &rightStatus, names);
        }
        // The left end's status stays in place unless the right end has trouble of its own.
        if (rightStatus != kPageRangeOK)
            *status = rightStatus;
        break;
    }
    }
    return range;
}

// Pages are appended in the order of the tokens and repeated ones are kept. Empty text succeeds
// and adds nothing.
int32 PageNaming::ParsePageRange(const VokString& text, UIDList* out, int32 style) const
{
    fLastSectionPrefix.Clear();
    const RangeWords words{Translated("kComma"), Translated("kDash"), Translated("kColon")};
    const std::string& comma = words.comma;
    style = ResolvePageNameStyle(style);
    const std::unique_ptr<PageNameIndex> index = BuildPageNameIndex();
    const PageNameIndex* names = index.get();
    int32 status = kPageRangeOK;
    // Read through a view, so that a long text is not copied again at each name.
    const std::string& whole = text.GetText();
    std::string_view rest = whole;

    while (!rest.empty() && status == kPageRangeOK) {
        const std::size_t separator = comma.empty() ? std::string::npos : rest.find(comma);
        // A separator at the front means a leading one or two in a row: after "1" is taken from
        // "1,,2", the rest is ",2", which is a syntax error.
        if (separator == 0) {
            status = kPageRangeSyntaxError;
            break;
        }
        std::string token = Stripped(rest.substr(0, separator));
        rest = separator == std::string::npos ? std::string_view() : rest.substr(separator + comma.size());
        if (token.empty()) {
            // White space alone is an empty token; at the very end it is a trailing separator.
            if (!rest.empty())
                status = kPageRangeSyntaxError;
            break;
        }

        const auto [first, last] = ReadToken(token, words, style, &status, names);
        if (status != kPageRangeOK)
            break;
        // Both ends belong to the range, so a single page passes through this loop once.
        for (int32 i = first; i <= last; ++i)
            out->Append(fPages.GetPageUIDAt(i));
    }

    // A failure empties the whole list, including pages it held before the call, so the caller
    // gets no partial result.
    if (status != kPageRangeOK)
        out->Clear();
    fLastSectionPrefix.Clear();
    return status;
}

// Walks the sections and keeps the last one that starts at or before the page. Stopping at the
// first later start relies on the sections being listed in page order.
int32 PageNaming::GetSectionIndexOfPage(UID page, bool16 prefixedOnly) const
{
    if (!fSections)
        return -1;
    const int32 p = fPages.FindPageIndex(page);
    if (p < 0)
        return -1;
    const std::unique_ptr<UIDList> uids = fSections->QuerySectionUIDs();
    IDataBase* db = uids->GetDataBase();
    UID chosen = kInvalidUID;
    for (int32 i = 0; i < uids->Length(); ++i) {
        InterfacePtr<ISectionInfo> info(db, (*uids)[i]);
        if (!info)
            continue;
        const int32 start = fPages.FindPageIndex(info->GetFirstPageUID());
        // A section whose page has gone holds no pages.
        if (i > 0 && start < 0)
            continue;
        if (prefixedOnly) {
            VokString prefix;
            info->GetSectionPrefix(prefix);
            if (prefix.IsEmpty())
                continue;
            // The first section with a prefix is accepted even if it starts after the page;
            // PrefixedSectionBefore rejects that case.
            if (chosen != kInvalidUID && start > p)
                break;
        } else if (start > p) {
            break;
        }
        chosen = (*uids)[i];
    }
    // With prefixedOnly, 0 stands for the first section when none has a prefix, so the section at
    // the returned index may have an empty one.
    if (chosen == kInvalidUID)
        return prefixedOnly ? 0 : -1;
    // The UID is turned into an index by the collection, since the callers use the result with
    // QuerySectionAt.
    return fSections->GetSectionIndex(chosen);
}

int32 PageNaming::PrefixedSectionBefore(UID page) const
{
    const int32 section = GetSectionIndexOfPage(page, kTrue);
    InterfacePtr<ISectionInfo> info = SectionAt(fSections, section);
    // Gives -1 for a section that begins after the page, so a page never carries a prefix from
    // further on in the document.
    if (!info || fPages.FindPageIndex(info->GetFirstPageUID()) > fPages.FindPageIndex(page))
        return -1;
    return section;
}

void PageNaming::GetSectionMarker(UID page, VokString& out) const
{
    InterfacePtr<ISectionInfo> info = SectionAt(fSections, GetSectionIndexOfPage(page, kFalse));
    if (info) {
        info->GetSectionMarker(out);
        return;
    }
    out = VokString(Translated("Section"));
}

std::unique_ptr<PageNameIndex> PageNaming::BuildPageNameIndex() const
{
    auto index = std::make_unique<PageNameIndex>();
    // Pages are visited in document order, so firstPage of a shared name is its earliest page. The
    // section name is formatted once and reused for the prefixed one.
    for (int32 i = 0; i < fPages.CountPages(); ++i) {
        const UID page = fPages.GetPageUIDAt(i);
        const VokString sectionName = SectionName(page);
        Count(index->sectionNames, sectionName, page);
        Count(index->absoluteNames, AbsoluteName(page), page);
        Count(index->prefixedNames, PrefixedName(page, sectionName), page);
    }
    return index;
}
