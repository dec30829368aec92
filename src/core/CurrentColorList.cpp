/*
 * Keeps the open colour list's lines with its file name, name separator and stamp, plus a log of
 * the inserts and removals made since the last open or save. Open reads into a local document and
 * takes it over only when the outcome is Opened, so a failed load changes nothing. Each edit
 * appends one log record. SaveOrRollBack first moves an entry to the front as a logged edit, then
 * writes; on success it takes the new stamp and clears the log, otherwise RollBack replays the log
 * backwards.
 */
#include "core/CurrentColorList.h"

#include <algorithm>
#include <utility>

ColorListLoad TCurrentColorList::Open(const std::string& fileName, const std::string& nameSeparator)
{
    platform::LargeTextDocument document;
    ColorListLoad load = LoadLargeColorList(fileName, nameSeparator, document);
    if (load.outcome != ColorListLoad::Outcome::Opened)
        return load;
    document_ = std::move(document);
    stamp_ = load.stamp;
    fileName_ = fileName;
    nameSeparator_ = nameSeparator;
    unsaved_.clear();
    return load;
}

void TCurrentColorList::Close()
{
    *this = TCurrentColorList();
}

void TCurrentColorList::AddFirst(const std::string& entry)
{
    document_.lines.insert(0, entry);
    unsaved_.push_back({true, 0, {}});
}

void TCurrentColorList::AddLast(const std::vector<std::string>& entries)
{
    for (const std::string& entry : entries) {
        // The size before push_back is the new line's index: with three lines the entry lands at
        // index 3, which a rollback erases.
        unsaved_.push_back({true, document_.lines.size(), {}});
        document_.lines.push_back(entry);
    }
}

std::optional<std::size_t> TCurrentColorList::IndexOf(const std::string& line, std::size_t preferred) const
{
    const platform::TextLines& lines = document_.lines;
    if (preferred < lines.size() && lines[preferred] == line)
        return preferred;
    const auto found = std::find(lines.begin(), lines.end(), std::string_view(line));
    if (found == lines.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - lines.begin());
}

bool TCurrentColorList::Delete(std::size_t index)
{
    platform::TextLines& lines = document_.lines;
    if (index >= lines.size())
        return false;
    // The text is copied before the erase, since a rollback needs it to put the line back.
    unsaved_.push_back({false, index, std::string(lines[index])});
    lines.erase(index);
    return true;
}

ColorListWriteCheck TCurrentColorList::CheckBeforeSave() const
{
    return CheckBeforeWrite(fileName_, stamp_);
}

bool TCurrentColorList::PutFirstEntryFirst()
{
    platform::TextLines& lines = document_.lines;
    const std::optional<std::size_t> from = ::PutFirstEntryFirst(lines, nameSeparator_);
    if (from && *from > 0) {
        // Logged as its removal and its insertion, so that a rollback puts it back.
        unsaved_.push_back({false, *from, std::string(lines.front())});
        unsaved_.push_back({true, 0, {}});
    }
    return from.has_value();
}

TStatus TCurrentColorList::SaveOrRollBack(WriteOver over)
{
    if (!PutFirstEntryFirst()) {
        RollBack();
        return TStatus::Failure(NoEntryToWriteText);
    }
    const platform::FileResult saved = over == WriteOver::VersionRead
                                           ? platform::saveLargeTextFileIfUnchanged(fileName_, document_, stamp_)
                                           : platform::saveLargeTextFile(fileName_, document_);
    if (saved.ok()) {
        // Later write checks compare against the bytes just written.
        stamp_ = saved.stamp;
        unsaved_.clear();
        return {};
    }
    RollBack();
    return saved;
}

void TCurrentColorList::RollBack()
{
    platform::TextLines& lines = document_.lines;
    // Backwards, because each record's index holds for the lines right after its own edit: an
    // insert at 0 followed by Delete(0) rolls back by reinserting the deleted line, then erasing
    // index 0.
    for (auto edit = unsaved_.rbegin(); edit != unsaved_.rend(); ++edit) {
        if (edit->inserted)
            lines.erase(edit->index);
        else
            lines.insert(edit->index, edit->line);
    }
    unsaved_.clear();
}
