#pragma once

#include <QWidget>

#include <functional>

namespace platform {

// Stands in for the platform's form: a window that announces its shows and
// asks before it closes.
class TForm : public QWidget {
    Q_OBJECT

public:
    explicit TForm(QWidget* parent = nullptr);
    ~TForm() override;

    // Before the form closes; setting canClose to false keeps it open. A
    // callback rather than a signal because the handler answers through
    // canClose.
    std::function<void(QObject* sender, bool& canClose)> OnCloseQuery;

signals:
    // Each time the form is shown by the program (not when the desktop
    // merely restores it from being minimised).
    void shown();
    // Sent first thing in the destructor, while the handlers still exist:
    // the components of the form are destroyed after it, and must not touch
    // the form any more by then.
    void destroying();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};

} // namespace platform
