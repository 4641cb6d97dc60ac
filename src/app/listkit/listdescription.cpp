// The rows of a list that one output writes.
#include "listdescription.h"

namespace club::listkit {

namespace {

// The chosen rows of another row source, renumbered from 0.
class ChosenRows : public RowSource {
public:
    ChosenRows(std::shared_ptr<const RowSource> all, std::vector<int> chosen) : all_(std::move(all)), chosen_(std::move(chosen)) {}

    int rowCount() const override { return int(chosen_.size()); }
    QString cell(int row, int column, Output output) const override { return all_->cell(at(row), column, output); }
    QString subgroup(int row) const override { return all_->subgroup(at(row)); }
    QColor rowColour(int row) const override { return all_->rowColour(at(row)); }
    // The selection was made for one output in rowsFor, so a second pass through rowsFor keeps all
    // these rows and returns the list as it is.
    bool inOutput(int, Output) const override { return true; }
    bool htmlHeading(int row) const override { return all_->htmlHeading(at(row)); }
    int htmlSpan(int row, int column) const override { return all_->htmlSpan(at(row), column); }
    QString htmlLink(int row, int column) const override { return all_->htmlLink(at(row), column); }
    PrintCell printCell(int row, int column) const override { return all_->printCell(at(row), column); }

private:
    // With chosen_ {0, 2, 5}, row 1 reads source row 2. The row must lie from 0 to rowCount() - 1,
    // as nothing checks it here.
    int at(int row) const { return chosen_[size_t(row)]; }
    // Shared ownership keeps the source alive when the description it came from is gone.
    std::shared_ptr<const RowSource> all_;
    std::vector<int> chosen_;
};

} // namespace

ListDescription rowsFor(const ListDescription& list, Output output)
{
    const int n = list.rowCount();
    std::vector<int> chosen;
    chosen.reserve(size_t(n));
    for (int r = 0; r < n; ++r)
        if (list.rows->inOutput(r, output))
            chosen.push_back(r);
    // A list with null rows counts 0 and also returns here, so ChosenRows always has a source to
    // read.
    if (int(chosen.size()) == n)
        return list;
    ListDescription out = list;
    // Only the copy gets the new source. When no row was chosen, its hasRows() is false.
    out.rows = std::make_shared<ChosenRows>(list.rows, std::move(chosen));
    return out;
}

} // namespace club::listkit
