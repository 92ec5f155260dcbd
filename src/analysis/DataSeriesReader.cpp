/*
 * Parses the bytes of a delimited table into a DataSeries in one pass, stopping at the first
 * fault. readDataSeries checks size and encoding before a SeriesReader walks the lines. The first
 * line not skipped fixes the delimiter and the number of fields, and as a header also the columns;
 * later rows are held to them. Times and counts go through one DecimalMarkChoice, so a mark chosen
 * in one column binds the others. Faults travel as TextFault and gain the file's name at the end.
 */
#include "analysis/DataSeriesReader.h"

#include "analysis/DataColumns.h"
#include "analysis/DecimalMark.h"
#include "analysis/DelimitedRow.h"
#include "analysis/QuotedText.h"
#include "analysis/TextCheck.h"

#include <algorithm>
#include <optional>

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t LeastRows = 3;

// A header names its columns: none of its fields is a number.
bool isHeader(const Row& row) {
    // An empty field is no number either, but a single number makes the row data: "1900,," is
    // data, "year,hare,lynx" a header.
    return std::none_of(row.fields.begin(), row.fields.end(),
                        [](const Field& field) { return isNumberWithEitherMark(field.text); });
}

// Tabs count as blanks even in a tab-separated file, so a line of tabs alone is skipped, whereas
// ";;" goes on as a row of empty fields.
bool isSkipped(std::string_view line) {
    const std::size_t first = line.find_first_not_of(" \t");
    return first == std::string_view::npos || line[first] == '#';
}

// Holds the state of a single pass, so an object reads its text once. text_ is only a view: the
// caller's bytes must outlive read().
class SeriesReader {
public:
    SeriesReader(std::string_view text, const std::string& name) : text_(text) {
        series_.name = name;
    }

    std::variant<DataSeries, TextFault> read() {
        int number = 1;
        // A text that ends in a line break gives one more, empty line, which isSkipped drops. The
        // number counts skipped lines too, so a fault names the line as it stands in the file.
        for (std::size_t begin = 0; begin <= text_.size(); ++number) {
            std::size_t end = text_.find('\n', begin);
            if (end == std::string_view::npos)
                end = text_.size();
            std::string_view line = text_.substr(begin, end - begin);
            if (line.ends_with('\r'))
                line.remove_suffix(1);
            if (!isSkipped(line))
                if (auto fault = readLine(line, number))
                    return *fault;
            begin = end + 1;
        }
        if (series_.points.size() < LeastRows)
            return TextFault{
                endOf(text_),
                {QT_TRANSLATE_NOOP("Phrase",
                                   "Needs at least three rows with a time and a count; has %1."),
                 {std::to_string(series_.points.size())}}};
        series_.timeUnit = columns_.timeUnit;
        series_.rabbitsName = columns_.rabbitsName;
        series_.foxesName = columns_.foxesName;
        series_.rabbitsUnit = columns_.rabbitsUnit;
        series_.foxesUnit = columns_.foxesUnit;
        // delimiter_ is set by now: there are no points unless readLine chose it.
        series_.form = TableForm{*delimiter_, marks_.mark(), marks_.doubtful()};
        return series_;
    }

private:
    std::optional<TextFault> readLine(std::string_view line, int number) {
        if (!delimiter_) {
            delimiter_ = delimiterOf(line);
            if (!delimiter_)
                return TextFault{
                    {number, 1},
                    {QT_TRANSLATE_NOOP("Phrase",
                                       "Needs three columns, the time, the prey and the predator, "
                                       "separated by commas, tabs or semicolons."),
                     {}}};
        }
        // The text was cut at line breaks first, so a quoted field cannot run over two lines; its
        // open quote is a fault here.
        auto split = splitRow(line, number, *delimiter_);
        if (const auto* fault = std::get_if<TextFault>(&split))
            return *fault;
        const Row& row = std::get<Row>(split);
        // Zero means that no row was taken yet, since firstRow refuses fewer than three fields.
        if (fieldCount_ == 0)
            return firstRow(row);
        return dataRow(row);
    }

    std::optional<TextFault> firstRow(const Row& row) {
        if (row.fields.size() < 3)
            return TextFault{
                {row.line, 1},
                {QT_TRANSLATE_NOOP("Phrase",
                                   "Has %1 columns where three are needed: the time, the prey "
                                   "and the predator."),
                 {std::to_string(row.fields.size())}}};
        // Must be set before dataRow, which compares the row with it.
        fieldCount_ = row.fields.size();
        if (!isHeader(row))
            return dataRow(row);
        auto columns = columnsOfHeader(row);
        if (const auto* fault = std::get_if<TextFault>(&columns))
            return *fault;
        columns_ = std::get<DataColumns>(columns);
        return std::nullopt;
    }

    std::optional<TextFault> dataRow(const Row& row) {
        if (row.fields.size() != fieldCount_) {
            // With too few fields the place is the row's end, with too many the first field beyond
            // the count: fields[3] where three are expected and five come.
            const int column =
                row.fields.size() < fieldCount_ ? row.endColumn : row.fields[fieldCount_].column;
            return TextFault{
                {row.line, column},
                {QT_TRANSLATE_NOOP("Phrase", "Has %1 fields where the first row has %2."),
                 {std::to_string(row.fields.size()), std::to_string(fieldCount_)}}};
        }
        DataPoint point;
        if (auto fault = readTime(row.fields[columns_.time], row.line, point.time))
            return fault;
        for (auto [column, count] :
             {std::pair{columns_.rabbits, &point.rabbits}, std::pair{columns_.foxes, &point.foxes}})
            if (auto fault = readCount(row.fields[column], row.line, *count))
                return fault;
        // A row with a time alone leaves no point but has already moved lastTime_: after "1900,,",
        // a row "1900,3,4" is refused.
        if (point.rabbits || point.foxes)
            series_.points.push_back(point);
        return std::nullopt;
    }

    std::optional<TextFault> readTime(const Field& field, int line, double& time) {
        if (field.text.empty())
            return TextFault{{line, field.column},
                             {QT_TRANSLATE_NOOP("Phrase", "The time is missing."), {}}};
        const auto number = marks_.read(field.text, line);
        if (const auto* reason = std::get_if<Phrase>(&number))
            return TextFault{{line, field.column}, *reason};
        time = std::get<double>(number);
        if (lastTime_ && !(time > *lastTime_))
            return TextFault{{line, field.column},
                             {QT_TRANSLATE_NOOP("Phrase", "The time %1 does not come after %2."),
                              {excerpt(field.text), excerpt(lastTimeText_)}}};
        lastTime_ = time;
        // Kept as written, so that the message quotes the file's own text and not a number
        // formatted anew.
        lastTimeText_ = field.text;
        return std::nullopt;
    }

    std::optional<TextFault> readCount(const Field& field, int line, std::optional<double>& count) {
        if (field.text.empty())
            return std::nullopt;
        const auto number = marks_.read(field.text, line);
        if (const auto* reason = std::get_if<Phrase>(&number))
            return TextFault{{line, field.column}, *reason};
        const double value = std::get<double>(number);
        if (value < 0)
            return TextFault{{line, field.column},
                             {QT_TRANSLATE_NOOP("Phrase", "The count %1 is below zero."),
                              {excerpt(field.text)}}};
        // A count of -0 is no count below zero; it is kept as the zero it is.
        count = value == 0 ? 0.0 : value;
        return std::nullopt;
    }

    std::string_view text_;
    std::optional<char> delimiter_;
    DecimalMarkChoice marks_;
    std::size_t fieldCount_ = 0;
    DataColumns columns_;
    DataSeries series_;
    std::optional<double> lastTime_;
    std::string lastTimeText_;
};

} // namespace

DataSeriesReading readDataSeries(std::string_view bytes, const std::string& name) {
    const auto refused = [&](const TextFault& fault) {
        return DataError{name, fault.place.line, fault.place.column, fault.reason};
    };
    if (bytes.size() > MaxDataFileBytes)
        return dataTooLarge(name);
    // The mark must go before the split, or its bytes would stick to the first field and a
    // header's "time" would match no name.
    if (bytes.starts_with(ByteOrderMark))
        bytes.remove_prefix(ByteOrderMark.size());
    if (const auto fault = firstTextFault(bytes))
        return refused(*fault);
    auto read = SeriesReader(bytes, name).read();
    if (const auto* fault = std::get_if<TextFault>(&read))
        return refused(*fault);
    return std::get<DataSeries>(std::move(read));
}

DataError dataTooLarge(const std::string& name) {
    // The limit is spelled out in the sentence, so a change to MaxDataFileBytes has to be made
    // here too.
    return {name, 1, 1, {QT_TRANSLATE_NOOP("Phrase", "The file is larger than 100 MB."), {}}};
}
