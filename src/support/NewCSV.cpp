/*
 * SetSourceString does all the work: it clears the last split, scans the text byte by byte,
 * toggling quoting on each DQ and cutting at unquoted separators, then counts the fields. The
 * setters only store values for the next split.
 */
#include "support/NewCSV.h"

TNewCSV::TNewCSV() : separator_(",")
{
    // A first split leaves a new splitter in the state every later one
    // starts from: one empty field.
    SetSourceString("one,two,three");
    // Splitting the empty text leaves one empty field and FieldCount 1.
    SetSourceString("");
}

void TNewCSV::SetSeparator(const std::string& separator)
{
    separator_ = separator;
}

void TNewCSV::SetDQ(char dq)
{
    dq_ = dq;
}

void TNewCSV::SetFieldList(const std::vector<std::string>&)
{
}

void TNewCSV::SetSourceString(const std::string& s)
{
    fieldCount_ = 0;
    fieldList_.clear();
    sourceString_ = s;
    // With any other separator length the whole text becomes one field, quotes still removed.
    const bool canSplit = separator_.size() == 1;
    const char separator = canSplit ? separator_[0] : '\0';
    std::string field;
    bool inQuotes = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == dq_) {
            // Example: a"b""c"d gives ab"cd, since only the pair inside quotes yields a quote.
            if (inQuotes && i + 1 < s.size() && s[i + 1] == dq_) {
                field += dq_;
                ++i;
            } else {
                inQuotes = !inQuotes;
            }
        } else if (canSplit && c == separator && !inQuotes) {
            fieldList_.push_back(std::move(field));
            field.clear();
        } else {
            field += c;
        }
    }
    // The last field is always added: "a," gives "a" and "".
    fieldList_.push_back(std::move(field));
    fieldCount_ = static_cast<int>(fieldList_.size());
}
