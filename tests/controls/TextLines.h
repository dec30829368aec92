#pragma once

// Finds the lines of dark text painted on a light control, so tests can
// tell how a caption was laid out without knowing the font.

#include <QImage>
#include <QRect>

#include <vector>

// The bounding box of each line of dark pixels inside area: rows with at
// least one dark pixel, grouped into runs separated by blank rows.
inline std::vector<QRect> TextLineBoxes(const QImage& image, QRect area)
{
    std::vector<QRect> lines;
    QRect current;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        int left = -1;
        int right = -1;
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 110) {
                if (left < 0)
                    left = x;
                right = x;
            }
        }
        if (left >= 0) {
            const QRect row(left, y, right - left + 1, 1);
            current = current.isNull() ? row : current.united(row);
        } else if (!current.isNull()) {
            lines.push_back(current);
            current = QRect();
        }
    }
    if (!current.isNull())
        lines.push_back(current);
    return lines;
}
