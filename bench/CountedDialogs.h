#pragma once

// The benchmarks' dialogs: every message is answered and counted, so that a
// timed road a message would interrupt can be reported as an error.

#include "desktop/Dialogs.h"

#include <QString>
#include <QStringList>

#include <optional>

class CountedDialogs final : public platform::DialogService {
public:
    int shown = 0;

    platform::MsgResult messageBox(const QString&, const QString&, platform::MsgIcon,
                                   platform::MsgButtons) override
    {
        ++shown;
        return platform::MsgResult::Yes;
    }
    std::optional<QString> inputQuery(const QString&, const QString&, const QString&) override
    {
        ++shown;
        return std::nullopt;
    }
    std::optional<platform::FileDialogAnswer> openFile(const platform::FileDialogRequest&) override
    {
        ++shown;
        return std::nullopt;
    }
    std::optional<platform::FileDialogAnswer> saveFile(const platform::FileDialogRequest&) override
    {
        ++shown;
        return std::nullopt;
    }
    std::optional<TColor> chooseColor(TColor, const QStringList&) override
    {
        ++shown;
        return std::nullopt;
    }
    void showError(const QString&) override { ++shown; }
};
