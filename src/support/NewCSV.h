#pragma once

// The program's field splitter. Writing a text to SourceString splits it at
// the one-byte Separator, outside DQ quotes, into FieldList. It works on
// bytes: an ASCII separator or quote never matches a byte of a multi-byte
// UTF-8 character, and a Separator longer than one byte never matches at
// all. A DQ anywhere switches quoting on or off and is dropped; inside quotes
// a doubled DQ stands for one. No field is trimmed.

#include <string>
#include <vector>

class TNewCSV {
public:
    TNewCSV();

    const std::string& Separator() const { return separator_; }
    // Takes effect at the next split; the fields of the last split stay.
    void SetSeparator(const std::string& separator);

    const std::string& SourceString() const { return sourceString_; }
    // Splits s, also when it equals the current text.
    void SetSourceString(const std::string& s);

    const std::vector<std::string>& FieldList() const { return fieldList_; }
    // Changes nothing: the list belongs to the splitter.
    void SetFieldList(const std::vector<std::string>& list);

    char DQ() const { return dq_; }
    void SetDQ(char dq);

    // The number of fields of the last split (the lines of FieldList).
    int FieldCount() const { return fieldCount_; }

private:
    std::string separator_;
    std::string sourceString_;
    std::vector<std::string> fieldList_;
    char dq_ = '"';
    int fieldCount_ = 0;
};
