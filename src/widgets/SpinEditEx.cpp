#include "widgets/SpinEditEx.h"

#include <QKeyEvent>
#include <QRegularExpressionValidator>

#include <algorithm>
#include <limits>
#include <optional>

namespace platform {

namespace {

// A sign and decimal digits, blanks around them allowed; a number too large
// for an int saturates, since it is clamped to the range anyway.
std::optional<long long> ParseInteger(const QString& text)
{
    const QString t = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+'))) {
        negative = t[i] == QLatin1Char('-');
        ++i;
    }
    if (i == t.size())
        return std::nullopt;
    constexpr long long Limit = static_cast<long long>(std::numeric_limits<int>::max()) + 1;
    long long n = 0;
    for (; i < t.size(); ++i) {
        const char16_t ch = t[i].unicode();
        if (ch < u'0' || ch > u'9')
            return std::nullopt;
        n = std::min(Limit, n * 10 + (ch - u'0'));
    }
    return negative ? -n : n;
}

} // namespace

TSpinEditEx::TSpinEditEx(QWidget* parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Sized for its digits like a spin box, not stretched like a line edit.
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[+-]?[0-9]*")), this));
    setText(QStringLiteral("0"));
    connect(this, &QLineEdit::textChanged, this, &TSpinEditEx::changed);
}

void TSpinEditEx::SetMinValue(int v)
{
    min_ = v;
    max_ = std::max(max_, v);
}

void TSpinEditEx::SetMaxValue(int v)
{
    max_ = v;
    min_ = std::min(min_, v);
}

void TSpinEditEx::setRange(int min, int max)
{
    min_ = min;
    max_ = std::max(min, max);
}

int TSpinEditEx::Value() const
{
    const std::optional<long long> n = ParseInteger(text());
    if (!n)
        return null_;
    return static_cast<int>(std::clamp<long long>(*n, min_, max_));
}

void TSpinEditEx::SetValue(int v)
{
    SetText(QString::number(std::clamp(v, min_, max_)));
}

void TSpinEditEx::SetText(const QString& newText)
{
    if (newText == text())
        return;
    // While the user types, a text set in answer (a limit applied from
    // a receiver of changed()) keeps the cursor where the typing left it, not at the end.
    const bool editing = hasFocus();
    const int cursor = cursorPosition();
    setText(newText);
    if (editing)
        setCursorPosition(std::min(cursor, static_cast<int>(text().size())));
}

void TSpinEditEx::Step(int delta)
{
    const long long next = static_cast<long long>(Value()) + delta;
    SetValue(static_cast<int>(std::clamp<long long>(next, min_, max_)));
}

void TSpinEditEx::keyPressEvent(QKeyEvent* event)
{
    pressedKeys_.Pressed(event);
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        if (event->key() == Qt::Key_Up) {
            Step(1);
            event->accept();
            return;
        }
        if (event->key() == Qt::Key_Down) {
            Step(-1);
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void TSpinEditEx::keyReleaseEvent(QKeyEvent* event)
{
    QLineEdit::keyReleaseEvent(event);
    if (pressedKeys_.Released(event))
        emit keyReleased(event->key());
}

void TSpinEditEx::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    pressedKeys_.Clear();
}

bool TSpinEditEx::event(QEvent* event)
{
    // The hint is the edit's description, and its name unless it has one.
    if (event->type() == QEvent::ToolTipChange) {
        setAccessibleDescription(toolTip());
        if (accessibleName().isEmpty())
            setAccessibleName(toolTip());
    }
    return QLineEdit::event(event);
}

QSize TSpinEditEx::sizeHint() const
{
    // Room for four digits rather than a line edit's seventeen characters.
    QSize size = QLineEdit::sizeHint();
    const int digits = fontMetrics().horizontalAdvance(QStringLiteral("-0000"));
    QMargins margins = textMargins();
    size.setWidth(digits + margins.left() + margins.right() + 16);
    return size;
}

} // namespace platform
