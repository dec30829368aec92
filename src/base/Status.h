#pragma once

// The outcome of an operation that can fail, as a value: what happened and,
// when it failed, the text the user reads. Nothing that answers with one
// shows a message; the window that asked turns a failure into its message
// box. std::optional stays for "a value or nothing".

#include <string>
#include <utility>

enum class StatusCode {
    Ok,
    Missing,      // the file (or a folder on its path) does not exist
    Unreadable,   // it exists but cannot be read (no permission, a folder, a device)
    NotText,      // it was read, but holds binary data (NUL bytes), not text
    NotWritable,  // no permission to write the file or to create files in its folder
    DiskFull,     // no space (or quota) left for the new contents
    NotEncodable, // the text holds a character the file's encoding cannot hold
    Changed,      // another program wrote the file while it was being saved; it keeps that version
    Failed,       // any other failure; the message says why
};

struct TStatus {
    StatusCode code = StatusCode::Ok;
    std::string message;  // for the user; empty when ok

    bool ok() const { return code == StatusCode::Ok; }
    static TStatus Failure(std::string message, StatusCode code = StatusCode::Failed)
    {
        return {code, std::move(message)};
    }
};
