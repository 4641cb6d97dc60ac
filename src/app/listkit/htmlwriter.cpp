// The HTML page of a list description, written through the kit's one HTML writer (htmlpage.h).
#include "htmlpage.h"
#include "listwriters.h"

#include <algorithm>

namespace club::listkit {

namespace {

// The number of columns the page writes.
int htmlColumns(const ListDescription& list)
{
    int n = 0;
    for (const Column& col : list.columns)
        n += col.inHtml() ? 1 : 0;
    return n;
}

// Row `r` in the columns the page writes, cell by cell; a cell that spans columns joins those of
// them that are written. One cell is filled for each column in turn.
void htmlWriteRow(HtmlPage& page, const ListDescription& list, int r, HtmlRow start, bool italic)
{
    page.beginRow(start);
    HtmlCell c;
    const int n = int(list.columns.size());
    for (int k = 0; k < n;) {
        const int span = std::clamp(list.rows->htmlSpan(r, k), 1, n - k);
        const Column& col = list.columns[size_t(k)];
        if (col.inHtml()) {
            int colspan = 0;
            for (int j = k; j < k + span; ++j)
                colspan += list.columns[size_t(j)].inHtml() ? 1 : 0;
            c.text = list.rows->cell(r, k, Output::Html);
            c.align = col.alignInHtml();
            c.span = colspan;
            c.link = list.rows->htmlLink(r, k);
            page.cell(c, italic);
        }
        k += span;
    }
    page.endRow();
}

void writeRows(HtmlPage& page, const ListDescription& all)
{
    const ListDescription list = rowsFor(all, Output::Html);
    const int n = list.rowCount();
    int written = 0; // rows written so far, for the alternating shading
    for (int r = 0; r < n; ++r) {
        if (!list.subgroupWord.isEmpty() && (r == 0 || list.rows->subgroup(r) != list.rows->subgroup(r - 1))) {
            HtmlCell c;
            c.text = list.subgroupWord + QLatin1Char(' ') + list.rows->subgroup(r);
            c.span = htmlColumns(list);
            page.headingRow({c});
        }
        if (list.rows->htmlHeading(r)) {
            htmlWriteRow(page, list, r, HtmlRow::Heading, page.headingItalic());
        } else {
            htmlWriteRow(page, list, r, written % 2 == 1 ? HtmlRow::Shaded : HtmlRow::Plain, page.listItalic());
            ++written;
        }
    }
}

} // namespace

QByteArray htmlList(const ListDescription& list, const TAlgemeen& settings)
{
    HtmlPage page(settings);
    const int columns = htmlColumns(list);
    if (list.htmlLinks)
        page.styleLinks();
    page.begin(list.documentTitle.isEmpty() ? list.title : list.documentTitle);
    page.beginTable();
    page.titleRow(list.title, columns);
    if (!list.subtitle.isEmpty())
        page.subtitleRow(list.subtitle, columns);
    std::vector<HtmlCell> headings;
    for (const Column& col : list.columns)
        if (col.inHtml())
            headings.push_back({col.heading, col.alignInHtml()});
    page.columnHeadings(headings);
    writeRows(page, list);
    page.endTable();
    page.footer(list.htmlFooter);
    page.end();
    return page.bytes();
}

} // namespace club::listkit
