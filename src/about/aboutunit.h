#pragma once

// The about box: the product's name and version, a short description, and
// buttons that open the home page and a mail to the author; a second tab
// names the free tools the program is built with. The main window makes a
// new one for each showing, shows it modally and frees it once closed; it
// keeps nothing between uses.

#include <QDialog>

class QLabel;
class QPushButton;
class QTabWidget;
class QTextBrowser;
class QWidget;

class TAboutForm : public QDialog {
    Q_OBJECT

public:
    explicit TAboutForm(QWidget* parent);
    ~TAboutForm() override;

    // Controls, named as the form names them.
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QLabel* BCLabel1 = nullptr;
    QTextBrowser* RichMemo2 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label4 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QWidget* TabSheet2 = nullptr;
    QLabel* Label17 = nullptr;
    QTextBrowser* RichMemo1 = nullptr;
    QPushButton* btnIdeSite = nullptr;
    QPushButton* btnCMakeSite = nullptr;
    QPushButton* btnCompilerSite = nullptr;
    QWidget* Panel1 = nullptr;
    QPushButton* BtnOK = nullptr;

    // Each opens its address through the desktop; a link that cannot be
    // opened is not reported.
    void Button1Click();
    void Button2Click();
    void btnIdeSiteClick();
    void btnCompilerSiteClick();
    void btnCMakeSiteClick();

private:
    void BuildView();
    void BuildProductPage();
    void BuildSoftwarePage();
    void ConnectHandlers();
    void FormCreate();
};
