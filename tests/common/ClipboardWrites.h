#pragma once

// Counts the changes of the clipboard that this program makes while the
// counter lives. On X each one is a new owner of the CLIPBOARD selection,
// and a desktop clipboard manager records every one in its history.

#include <QClipboard>
#include <QGuiApplication>
#include <QObject>

class ClipboardWrites {
public:
    ClipboardWrites()
    {
        connection_ = QObject::connect(QGuiApplication::clipboard(), &QClipboard::changed,
                                       [this](QClipboard::Mode mode) { count_ += mode == QClipboard::Clipboard; });
    }
    ~ClipboardWrites() { QObject::disconnect(connection_); }
    ClipboardWrites(const ClipboardWrites&) = delete;
    ClipboardWrites& operator=(const ClipboardWrites&) = delete;

    int count() const { return count_; }
    void reset() { count_ = 0; }

private:
    QMetaObject::Connection connection_;
    int count_ = 0;
};
