#include "support/NewCSV.h"

TNewCSV::TNewCSV() : m_separator(",")
{
    // A first split leaves a new splitter in the state every later one
    // starts from: one empty field.
    SetSourceString("one,two,three");
    SetSourceString("");
}

void TNewCSV::SetSeparator(const std::string& separator)
{
    m_separator = separator;
}

void TNewCSV::SetDQ(char dq)
{
    m_dq = dq;
}

void TNewCSV::SetFieldList(const std::vector<std::string>&)
{
}

void TNewCSV::SetSourceString(const std::string& s)
{
    m_fieldCount = 0;
    m_fieldList.clear();
    m_sourceString = s;
    const bool canSplit = m_separator.size() == 1;
    const char separator = canSplit ? m_separator[0] : '\0';
    std::string field;
    bool inQuotes = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == m_dq) {
            if (inQuotes && i + 1 < s.size() && s[i + 1] == m_dq) {
                field += m_dq;
                ++i;
            } else {
                inQuotes = !inQuotes;
            }
        } else if (canSplit && c == separator && !inQuotes) {
            m_fieldList.push_back(std::move(field));
            field.clear();
        } else {
            field += c;
        }
    }
    m_fieldList.push_back(std::move(field));
    m_fieldCount = static_cast<int>(m_fieldList.size());
}
