#include "base/LineCuts.h"

#include <algorithm>

namespace platform {

std::size_t CountLines(std::string_view text)
{
    const std::size_t n = text.size();
    if (n == 0)
        return 0;
    // Every break but the CR of a CR LF ends a line.
    std::size_t lines = 0;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const bool lf = text[i] == '\n';
        const bool loneCr = text[i] == '\r' && text[i + 1] != '\n';
        lines += lf || loneCr;
    }
    // The last byte ends a line whether it is a break or not.
    return lines + 1;
}

std::vector<std::string_view> PiecesAtLineBreaks(std::string_view text, std::size_t parts)
{
    std::vector<std::string_view> pieces;
    const std::size_t n = text.size();
    std::size_t start = 0;
    for (std::size_t p = 1; p <= parts && start < n; ++p) {
        std::size_t end = n;
        if (p < parts) {
            const std::size_t at = text.find_first_of("\r\n", std::max(start, n / parts * p));
            // A CR LF is one break: the cut goes after its LF.
            const bool crLf = at != std::string_view::npos && text[at] == '\r' && at + 1 < n && text[at + 1] == '\n';
            end = at == std::string_view::npos ? n : at + (crLf ? 2 : 1);
        }
        pieces.push_back(text.substr(start, end - start));
        start = end;
    }
    return pieces;
}

} // namespace platform
