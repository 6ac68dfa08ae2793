#pragma once

#include "core/store/folders.h"
#include "platform/xls/workbook.h"

#include <QStringList>

#include <optional>

// What the workbook fillers share. docs/workbooks.md shows how a list is made.

namespace zumiro {

/// "[ROL]" is replaced wherever it stands in a text, "#ROL" only as a whole cell; both in any case.
struct XlsMarker {
    QString name;
    Value value;
};
using XlsMarkers = std::vector<XlsMarker>;

/// The records of a list: in the detail row, "#NUMEP" takes the field "NUMEP".
class XlsRecords {
public:
    using Record = std::vector<Value>;

    /// To be given its records with `add`.
    explicit XlsRecords(QStringList fields) : fields_(std::move(fields)) {}

    /// One record for each item, made only when its row is filled. The items must outlive this.
    template <class Item, class Maker>
    XlsRecords(QStringList fields, const std::vector<Item>& items, Maker recordOf)
        : fields_(std::move(fields)), count_(items.size())
    {
        make_ = [&items, recordOf](int index) {
            fetchRowsAhead(items, index);
            return recordOf(items[index]);
        };
    }
    template <class Item, class Maker>
    XlsRecords(QStringList, const std::vector<Item>&&, Maker) = delete;

    void add(Record record) { added_.push_back(std::move(record)); }

    const QStringList& fields() const { return fields_; }
    int size() const { return count_ + added_.size(); }
    /// An added record as it is; one that is made on demand is made into `made`.
    const Record& at(int index, Record& made) const
    {
        return index < count_ ? made = make_(index) : added_[index - count_];
    }

private:
    /// Lines that point to a taxpayer and a row of his (`owner`, `row`) point in the order of the tables,
    /// not of the list: ask for the rows of the lines ahead, since waiting for each in turn is most of the
    /// filling of a long list.
    template <class Item>
    static void fetchRowsAhead(const std::vector<Item>& items, std::size_t index)
    {
        constexpr std::size_t ahead = 8;
        if constexpr (requires(const Item& item) { item.owner, item.row; }) {
            if (index + ahead < items.size()) {
                __builtin_prefetch(items[index + ahead].owner);
                __builtin_prefetch(items[index + ahead].row);
            }
        }
    }

    QStringList fields_;
    int count_ = 0;
    std::function<Record(int)> make_;
    std::vector<Record> added_;
};

/// A workbook on its way from a template to a file. Everything acts on its active sheet.
class XlsDocument {
public:
    explicit XlsDocument(Folders folders) : folders_(std::move(folders)) {}
    /// Opens a template by name, such as "Grad.xls": the data folder's copy of one that the town hall
    /// may edit, otherwise the carried one.
    XlsDocument(Folders folders, const QString& templateName);

    /// Both throw Error when no workbook is open.
    xls::Workbook& workbook();
    xls::Sheet sheet() { return workbook().sheet(activeSheet_); }
    void selectSheet(int number) { activeSheet_ = number; }

    /// In one pass, so that no value is taken for a marker. A marker that is a whole cell becomes the
    /// value as it is: a number stays a number.
    void replace(const XlsMarkers& markers);

    /// Saves and closes the workbook.
    void saveAs(const QString& path);

protected:
    enum class WhenEmpty { BlankRow, NoRow };

    /// False when the file is missing.
    bool open(const QString& path);
    bool isOpen() const { return book_.has_value(); }
    void fillDetailRow(const XlsRecords& records, WhenEmpty whenEmpty);

    Folders folders_;

private:
    std::optional<xls::Workbook> book_;
    int activeSheet_ = 1;
};

} // namespace zumiro
