#pragma once

#include <QWidget>

#include <functional>

namespace platform {

// Stands in for the platform's form: a window whose show and close-query
// handlers are public, so that a component placed on the form can keep the
// form's own handler and call it from its own.
class TForm : public QWidget {
    Q_OBJECT

public:
    explicit TForm(QWidget* parent = nullptr);
    ~TForm() override;

    // Each time the form is shown by the program (not when the desktop
    // merely restores it from being minimised).
    std::function<void(QObject* sender)> OnShow;
    // Before the form closes; setting canClose to false keeps it open.
    std::function<void(QObject* sender, bool& canClose)> OnCloseQuery;

signals:
    // Sent first thing in the destructor, while the handlers still exist:
    // the components of the form are destroyed after it, and must not touch
    // the form any more by then.
    void destroying();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};

} // namespace platform
