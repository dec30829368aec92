#include "mainwindow/NewListLink.h"

#include "mainwindow/main.h"
#include "newlist/newformunit.h"
#include "widgets/Panel.h"

TNewListLink::TNewListLink(TMainForm& form)
    : form_(form)
    , dialog_(std::make_unique<TNewListForm>(*this))
{
}

TNewListLink::~TNewListLink() = default;

void TNewListLink::ShowDialog()
{
    dialog_->show();
    dialog_->raise();
    dialog_->activateWindow();
}

std::string TNewListLink::ColorListFile() const
{
    return form_.Unit().ColorListFile();
}

std::string TNewListLink::ConfigDir() const
{
    return form_.Unit().ConfigDir;
}

std::string TNewListLink::IniFileName() const
{
    return form_.Unit().IniFileName;
}

std::string TNewListLink::NameSeparator() const
{
    return form_.Unit().NameSeparator;
}

std::string TNewListLink::ValueSeparator() const
{
    return form_.Unit().ValueSeparator;
}

StackColorValues TNewListLink::StackColors() const
{
    StackColorValues colors{};
    for (std::size_t i = 0; i < colors.size(); ++i)
        colors[i] = form_.pStack[i]->Color();
    return colors;
}

void TNewListLink::OpenColorList(const std::string& fileName)
{
    form_.OpenColorList(fileName, form_.RVKColorComboBoxEX, form_.Unit().CurrentList);
}

void TNewListLink::RefreshListEditor()
{
    form_.RefreshListEditor();
}
