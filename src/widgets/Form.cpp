#include "widgets/Form.h"

#include "desktop/AccessibleWindow.h"

#include <QCloseEvent>
#include <QShowEvent>

namespace platform {

TForm::TForm(QWidget* parent)
    : QWidget(parent)
{
    MarkAsAccessibleWindow(this);
}

TForm::~TForm()
{
    emit destroying();
}

void TForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        emit shown();
}

void TForm::closeEvent(QCloseEvent* event)
{
    // A component watching the form may have refused already; the form's
    // own handler gets that answer and may change it.
    bool canClose = event->isAccepted();
    if (OnCloseQuery)
        OnCloseQuery(this, canClose);
    if (canClose)
        event->accept();
    else
        event->ignore();
}

} // namespace platform
