#include "base/TextFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <random>
#include <system_error>

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr const char* NotTextReason = "it is not a text file (it holds NUL bytes)";

std::string systemReason(int err)
{
    switch (err) {
    case ENOENT:
        return "it does not exist";
    case ENOTDIR:
        return "a part of the path is not a folder";
    case EACCES:
    case EPERM:
        return "permission denied";
    case EROFS:
        return "the file system is read-only";
    case ENOSPC:
    case EDQUOT:
        return "the disk is full";
    case EISDIR:
        return "it is a folder";
    case ELOOP:
        return "too many symbolic links";
    case ENAMETOOLONG:
        return "the name is too long";
    default:
        return std::generic_category().message(err);
    }
}

FileResult failure(StatusCode status, const char* action, const std::string& fileName,
                   const std::string& reason)
{
    return {{status, std::string("Cannot ") + action + " \"" + fileName + "\": " + reason + "."}};
}

FileResult readFailure(const std::string& fileName, int err)
{
    StatusCode status = StatusCode::Failed;
    switch (err) {
    case ENOENT:
    case ENOTDIR:
        status = StatusCode::Missing;
        break;
    case EACCES:
    case EPERM:
    case EISDIR:
    case ELOOP:
    case EIO:
    case ENXIO:
        status = StatusCode::Unreadable;
        break;
    default:
        break;
    }
    return failure(status, "read", fileName, systemReason(err));
}

FileResult saveFailure(const std::string& fileName, int err)
{
    StatusCode status = StatusCode::Failed;
    std::string reason = systemReason(err);
    switch (err) {
    case ENOENT:
        status = StatusCode::Missing;
        reason = "the folder does not exist";
        break;
    case ENOTDIR:
        status = StatusCode::Missing;
        break;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
        status = StatusCode::NotWritable;
        break;
    case ENOSPC:
    case EDQUOT:
        status = StatusCode::DiskFull;
        break;
    case EFBIG:
        reason = "the file is too large";
        break;
    default:
        break;
    }
    return failure(status, "save", fileName, reason);
}

// Closes a descriptor on every way out of a scope.
class FdGuard {
public:
    explicit FdGuard(int fd) : fd_(fd) {}
    ~FdGuard()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FdGuard(const FdGuard&) = delete;
    FdGuard& operator=(const FdGuard&) = delete;
    int get() const { return fd_; }
    void reset(int fd)
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = fd;
    }
    // Closes now and reports the result (a delayed write error can show here).
    int close()
    {
        const int rc = ::close(fd_);
        fd_ = -1;
        return rc;
    }

private:
    int fd_;
};

// FNV-1a over the bytes taken eight at a time, the last few (fewer than
// eight) one at a time: a file of hundreds of megabytes hashes in a fraction
// of the time a byte at a time takes, and a text shorter than eight bytes
// has its plain FNV-1a hash. Fed in pieces of any size, it gives the hash of
// the whole.
class BytesHash {
public:
    void add(std::string_view bytes)
    {
        if (pendingSize_ > 0) {
            const std::size_t take = std::min(bytes.size(), sizeof pending_ - pendingSize_);
            std::memcpy(pending_ + pendingSize_, bytes.data(), take);
            pendingSize_ += take;
            bytes.remove_prefix(take);
            if (pendingSize_ < sizeof pending_)
                return;
            addWord(pending_);
            pendingSize_ = 0;
        }
        while (bytes.size() >= sizeof pending_) {
            addWord(bytes.data());
            bytes.remove_prefix(sizeof pending_);
        }
        std::memcpy(pending_, bytes.data(), bytes.size());
        pendingSize_ = bytes.size();
    }

    std::uint64_t value() const
    {
        std::uint64_t hash = hash_;
        for (std::size_t i = 0; i < pendingSize_; ++i)
            hash = (hash ^ static_cast<unsigned char>(pending_[i])) * Prime;
        return hash;
    }

private:
    static constexpr std::uint64_t Prime = 1099511628211ULL;

    void addWord(const char* bytes)
    {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes, sizeof word);
        hash_ = (hash_ ^ word) * Prime;
    }

    std::uint64_t hash_ = 14695981039346656037ULL;
    char pending_[8] = {};
    std::size_t pendingSize_ = 0;
};

std::uint64_t bytesHash(std::string_view bytes)
{
    BytesHash hash;
    hash.add(bytes);
    return hash.value();
}

FileStamp stampOf(std::uint64_t size, std::uint64_t hash, const struct stat& st)
{
    return {size, static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec, hash};
}

FileStamp stampOf(std::string_view bytes, const struct stat& st)
{
    return stampOf(bytes.size(), bytesHash(bytes), st);
}

// Opens a plain file for reading; anything else is refused as a read would be.
FileResult openForReading(const std::string& fileName, FdGuard& fd, struct stat& st)
{
    // O_NONBLOCK: opening a named pipe must not wait for a writer.
    fd.reset(::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (fd.get() < 0)
        return readFailure(fileName, errno);
    if (::fstat(fd.get(), &st) != 0)
        return readFailure(fileName, errno);
    if (S_ISDIR(st.st_mode))
        return readFailure(fileName, EISDIR);
    // A device or pipe could block or never end; only plain files are text files.
    if (!S_ISREG(st.st_mode))
        return failure(StatusCode::Unreadable, "read", fileName, "it is not a regular file");
    return {};
}

// The stamp of what the file holds now, read a piece at a time rather than
// whole, for a comparison that needs nothing else of the bytes.
FileResult stampOfFile(const std::string& fileName, FileStamp& stamp)
{
    FdGuard fd(-1);
    struct stat st {};
    if (FileResult opened = openForReading(fileName, fd, st); !opened.ok())
        return opened;
    constexpr std::size_t Piece = 1 << 20;
    const std::unique_ptr<char[]> buffer(new char[Piece]);
    BytesHash hash;
    std::uint64_t size = 0;
    for (;;) {
        const ssize_t got = ::read(fd.get(), buffer.get(), Piece);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return readFailure(fileName, errno);
        }
        if (got == 0)
            break;
        hash.add(std::string_view(buffer.get(), static_cast<std::size_t>(got)));
        size += static_cast<std::uint64_t>(got);
    }
    stamp = stampOf(size, hash.value(), st);
    return {};
}

FileResult readWholeFile(const std::string& fileName, std::string& bytes, FileStamp& stamp)
{
    bytes.clear();
    FdGuard fd(-1);
    struct stat st {};
    if (FileResult opened = openForReading(fileName, fd, st); !opened.ok())
        return opened;
    try {
        // Files under /proc report a size of 0 and still have contents, so
        // read on until the end whatever the size said.
        std::size_t used = 0;
        bytes.resize(static_cast<std::size_t>(st.st_size) + 1);
        for (;;) {
            if (used == bytes.size())
                bytes.resize(bytes.size() * 2);
            const ssize_t got = ::read(fd.get(), bytes.data() + used, bytes.size() - used);
            if (got < 0) {
                if (errno == EINTR)
                    continue;
                const int err = errno;
                bytes.clear();
                return readFailure(fileName, err);
            }
            if (got == 0)
                break;
            used += static_cast<std::size_t>(got);
        }
        bytes.resize(used);
        stamp = stampOf(bytes, st);
    } catch (const std::bad_alloc&) {
        bytes.clear();
        bytes.shrink_to_fit();
        return failure(StatusCode::Failed, "read", fileName, "it is too large to load");
    }
    return {};
}

std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The file a save really replaces: symbolic links are followed to the end,
// even to a target that does not exist yet.
bool resolveLinks(const std::string& fileName, std::string& target)
{
    target = fileName;
    for (int depth = 0; depth < 40; ++depth) {
        struct stat st {};
        if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return true;
        char link[PATH_MAX];
        const ssize_t len = ::readlink(target.c_str(), link, sizeof link);
        if (len < 0 || static_cast<std::size_t>(len) >= sizeof link)
            return true;  // let the open below report what is wrong
        const std::string text(link, static_cast<std::size_t>(len));
        target = text.front() == '/' ? text : folderOf(target) + text;
    }
    return false;
}

int writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t put = ::write(fd, bytes.data(), bytes.size());
        if (put < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(put));
    }
    return 0;
}

// Puts a save's new contents into a file a piece at a time, counting and
// hashing them on the way, so that a large file is never whole in memory as
// bytes. The first error stops it.
class ContentsSink {
public:
    explicit ContentsSink(int fd) : fd_(fd) {}

    void put(std::string_view bytes)
    {
        if (error_ != 0)
            return;
        hash_.add(bytes);
        size_ += bytes.size();
        if (buffer_.size() + bytes.size() > Piece)
            flush();
        if (bytes.size() >= Piece)
            error_ = error_ != 0 ? error_ : writeAll(fd_, bytes);
        else
            buffer_.append(bytes);
    }

    // The contents are all put: the rest is written. 0, or the first error.
    int finish()
    {
        flush();
        return error_;
    }

    std::uint64_t size() const { return size_; }
    std::uint64_t hash() const { return hash_.value(); }

private:
    static constexpr std::size_t Piece = 1 << 20;

    void flush()
    {
        if (error_ == 0 && !buffer_.empty())
            error_ = writeAll(fd_, buffer_);
        buffer_.clear();
    }

    int fd_;
    int error_ = 0;
    std::string buffer_;
    BytesHash hash_;
    std::uint64_t size_ = 0;
};

// Puts the whole of a save's contents into the sink; called once for each
// file they go to.
using WriteContents = std::function<void(ContentsSink&)>;

// The temporary file of a save is ".hh-" + the saving process's id + "-" +
// 16 lower-case hex digits drawn at random + ".tmp". It does not hold the
// target's name, so a target whose name is as long as the system allows
// still saves.
constexpr std::string_view kTemporaryPrefix = ".hh-";
constexpr std::string_view kTemporarySuffix = ".tmp";
constexpr std::size_t kRandomDigits = 16;

std::string temporaryName(const std::string& folder)
{
    static std::mt19937_64 random{std::random_device{}()};
    std::uint64_t bits = random();
    std::string digits(kRandomDigits, '0');
    for (std::size_t i = kRandomDigits; i-- > 0; bits >>= 4)
        digits[i] = "0123456789abcdef"[bits & 0xF];
    return folder + std::string(kTemporaryPrefix) + std::to_string(::getpid()) + "-" + digits +
           std::string(kTemporarySuffix);
}

// A run of decimal digits as std::to_string writes it (no sign, no leading
// zero) of at most maxDigits digits.
bool isPlainDecimal(std::string_view digits, std::size_t maxDigits)
{
    if (digits.empty() || digits.size() > maxDigits || (digits.size() > 1 && digits.front() == '0'))
        return false;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

// The process id written in a temporary name; 0 when it is none.
pid_t processId(std::string_view digits)
{
    if (!isPlainDecimal(digits, 10))
        return 0;
    const unsigned long long pid = std::stoull(std::string(digits));
    return pid > 0 && pid <= static_cast<unsigned long long>(INT_MAX) ? static_cast<pid_t>(pid) : 0;
}

// The owner of a name of the form temporaryName gives; 0 otherwise.
pid_t temporaryOwner(std::string_view name)
{
    if (!name.starts_with(kTemporaryPrefix) || name.size() < kTemporaryPrefix.size() + kTemporarySuffix.size() ||
        name.substr(name.size() - kTemporarySuffix.size()) != kTemporarySuffix)
        return 0;
    const std::string_view middle =
        name.substr(kTemporaryPrefix.size(), name.size() - kTemporaryPrefix.size() - kTemporarySuffix.size());
    const std::size_t dash = middle.find('-');
    if (dash == std::string_view::npos || middle.size() - dash - 1 != kRandomDigits)
        return 0;
    for (const char c : middle.substr(dash + 1)) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return 0;
    }
    return processId(middle.substr(0, dash));
}

// A save that was killed leaves its temporary file, as large as the file it
// was writing, for nobody to remove. Removes every plain file of the folder
// whose name is one of our temporary names and whose process is gone, so
// that they do not pile up beside the user's files. A process that still
// runs, or whose id a running process now has, keeps its file.
void removeStaleTemporaries(const std::string& folder)
{
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (dir == nullptr)
        return;
    const pid_t self = ::getpid();
    while (const dirent* entry = ::readdir(dir)) {
        const pid_t owner = temporaryOwner(entry->d_name);
        if (owner == 0 || owner == self)
            continue;
        if (::kill(owner, 0) == 0 || errno != ESRCH)
            continue;  // alive, or alive and someone else's (EPERM)
        struct stat st {};
        if (::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
            continue;
        ::unlinkat(::dirfd(dir), entry->d_name, 0);  // a failure leaves it for the next save
    }
    ::closedir(dir);
}

// Creates a new file beside the target; the name differs per process and call.
int createTemporary(const std::string& target, std::string& tempName)
{
    const std::string folder = folderOf(target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempName = temporaryName(folder);
        // 0666: the process's umask then gives new files their usual mode.
        const int fd = ::open(tempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

void syncFolder(const std::string& target)
{
    const std::string folder = folderOf(target);
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);  // makes the rename itself durable; nothing to do if it fails
        ::close(fd);
    }
}

// The folder of a path as the user knows it: without the final "/", "/"
// for the root and "." for a bare name.
std::string shownFolder(const std::string& folder)
{
    if (folder.empty())
        return ".";
    return folder.size() > 1 ? folder.substr(0, folder.size() - 1) : folder;
}

// A save refused because no file may be created in the folder: the file
// itself may well be writable, so the folder is what the user must hear of.
FileResult folderFailure(const std::string& fileName, const std::string& folder, int err)
{
    FileResult result = saveFailure(fileName, err);
    if (err == EACCES || err == EPERM)
        result.message = "Cannot save \"" + fileName + "\": the folder \"" + shownFolder(folder) +
                           "\" cannot be written (" + systemReason(err) + ").";
    return result;
}

// Gives the new file the old one's extended attributes (user attributes,
// access control lists); false when one of them cannot be read or set. A
// file system without extended attributes has none to keep.
bool copyExtendedAttributes(const std::string& target, int fd)
{
    const ssize_t size = ::listxattr(target.c_str(), nullptr, 0);
    if (size <= 0)
        return size == 0 || errno == ENOTSUP;
    std::string names(static_cast<std::size_t>(size), '\0');
    const ssize_t listed = ::listxattr(target.c_str(), names.data(), names.size());
    if (listed < 0)
        return false;
    names.resize(static_cast<std::size_t>(listed));
    // The names follow each other, each ending in a NUL.
    for (std::size_t at = 0, end = 0; (end = names.find('\0', at)) != std::string::npos; at = end + 1) {
        const char* name = names.c_str() + at;
        const ssize_t length = ::getxattr(target.c_str(), name, nullptr, 0);
        if (length < 0)
            return false;
        std::string value(static_cast<std::size_t>(length), '\0');
        const ssize_t got = ::getxattr(target.c_str(), name, value.data(), value.size());
        if (got < 0 || ::fsetxattr(fd, name, value.data(), static_cast<std::size_t>(got), 0) != 0)
            return false;
    }
    return true;
}

// Gives the new file (fd) the old one's owner, group and extended
// attributes; false when a new file cannot be the same file to its users:
// another name links to the old one, or the saving user may not give away
// the owner or the group (only root may give a file away), or an
// attribute cannot be copied.
bool newFileCanTakeOver(const std::string& target, const struct stat& old, int fd)
{
    if (old.st_nlink > 1)
        return false;
    struct stat fresh {};
    if (::fstat(fd, &fresh) != 0)
        return false;
    // A folder with the set-group-id bit gives new files its own group.
    if ((fresh.st_uid != old.st_uid || fresh.st_gid != old.st_gid) && ::fchown(fd, old.st_uid, old.st_gid) != 0)
        return false;
    return copyExtendedAttributes(target, fd);
}

// Reserves the blocks for size bytes in the file without changing its
// contents or size, so that a full disk shows before the old bytes change.
// 0, or the error; a file system that cannot reserve goes on without.
int reserveSpace(int fd, std::uint64_t size)
{
    if (size == 0 || ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(size)) == 0)
        return 0;
    return errno == EOPNOTSUPP || errno == ENOSYS ? 0 : errno;
}

// The name a temporary file takes once it holds the whole new contents of a
// save into the existing file: ".saved" for ".tmp", so that no later save
// takes it for a stale temporary file.
std::string keptCopyName(const std::string& tempName)
{
    return tempName.substr(0, tempName.size() - kTemporarySuffix.size()) + ".saved";
}

// A save into the existing file that failed after its first byte changed.
FileResult keptCopyFailure(const std::string& fileName, const std::string& copyName, int err)
{
    FileResult result = saveFailure(fileName, err);
    result.message += " The file may be incomplete; its new contents are whole in \"" + copyName + "\".";
    return result;
}

// Writes bytes into the existing target, whose new contents are already
// whole and on disk in tempName. perms: the mode it is to have (the old one,
// with the owner's write bit when forced); only its owner may change it.
FileResult overwriteInPlace(const std::string& fileName, const std::string& target, const std::string& tempName,
                            const WriteContents& write, std::uint64_t size, mode_t perms)
{
    const std::string copyName = keptCopyName(tempName);
    if (::rename(tempName.c_str(), copyName.c_str()) != 0) {
        const int err = errno;
        ::unlink(tempName.c_str());
        return saveFailure(fileName, err);
    }
    syncFolder(target);
    FdGuard fd(::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    int err = fd.get() < 0 ? errno : reserveSpace(fd.get(), size);
    struct stat now {};
    if (err == 0 && ::fstat(fd.get(), &now) != 0)
        err = errno;
    if (err == 0 && (now.st_mode & 07777) != perms && ::fchmod(fd.get(), perms) != 0)
        err = errno;
    if (err != 0) {
        ::unlink(copyName.c_str());  // the old file is as it was
        return saveFailure(fileName, err);
    }
    ContentsSink sink(fd.get());
    write(sink);
    err = sink.finish();
    if (err == 0 && ::ftruncate(fd.get(), static_cast<off_t>(size)) != 0)
        err = errno;
    if (err == 0 && ::fsync(fd.get()) != 0)
        err = errno;
    struct stat written {};
    if (err == 0 && ::fstat(fd.get(), &written) != 0)
        err = errno;
    if (err == 0 && fd.close() != 0)
        err = errno;
    if (err != 0)
        return keptCopyFailure(fileName, copyName, err);
    ::unlink(copyName.c_str());
    syncFolder(target);
    return {{}, stampOf(sink.size(), sink.hash(), written)};
}

// Reads fileName whole and has decode(bytes, document) make document of
// it. A file that is no text, or too large to decode, leaves document empty.
template <typename Document, typename Decode>
FileResult loadDecoded(const std::string& fileName, Document& document, const Decode& decode)
{
    document = Document();
    std::string bytes;
    FileStamp stamp;
    FileResult result = readWholeFile(fileName, bytes, stamp);
    if (!result.ok())
        return result;
    result.stamp = stamp;
    try {
        if (decode(std::move(bytes), document) == TextContent::Binary)
            return failure(StatusCode::NotText, "read", fileName, NotTextReason);
    } catch (const std::bad_alloc&) {
        document = Document();
        return failure(StatusCode::Failed, "read", fileName, "it is too large to load");
    }
    return result;
}

} // namespace

FileResult loadTextFile(const std::string& fileName, TextDocument& document, EightBitText eightBit)
{
    return loadDecoded(fileName, document, [eightBit](std::string bytes, TextDocument& decoded) {
        return decodeText(bytes, decoded, eightBit);
    });
}

FileResult loadLargeTextFile(const std::string& fileName, LargeTextDocument& document)
{
    return loadDecoded(fileName, document, [](std::string bytes, LargeTextDocument& decoded) {
        return decodeLargeText(std::move(bytes), decoded);
    });
}

bool fileExists(const std::string& fileName)
{
    struct stat st {};
    return !fileName.empty() && ::stat(fileName.c_str(), &st) == 0;
}

namespace {

FileResult saveAtomically(const std::string& fileName, const WriteContents& write, WriteMode mode,
                          const FileStamp* unchangedSince);

FileResult saveDocument(const std::string& fileName, const TextDocument& document, WriteMode mode,
                        const FileStamp* unchangedSince)
{
    for (const std::string& line : document.lines) {
        if (const std::optional<char32_t> character = unencodableCharacter(line, document.encoding))
            return failure(StatusCode::NotEncodable, "save", fileName,
                           unencodableReason(*character, document.encoding));
    }
    std::string bytes;
    try {
        bytes = encodeText(document);
    } catch (const std::bad_alloc&) {
        return failure(StatusCode::Failed, "save", fileName, "not enough memory");
    }
    return saveAtomically(fileName, [&](ContentsSink& sink) { sink.put(bytes); }, mode, unchangedSince);
}

FileResult saveLargeDocument(const std::string& fileName, const LargeTextDocument& document,
                             const FileStamp* unchangedSince)
{
    for (const std::string_view line : document.lines) {
        if (const std::optional<char32_t> character = unencodableCharacter(line, document.encoding))
            return failure(StatusCode::NotEncodable, "save", fileName,
                           unencodableReason(*character, document.encoding));
    }
    try {
        const auto write = [&](ContentsSink& sink) {
            encodeLargeText(document, [&](std::string_view piece) { sink.put(piece); });
        };
        return saveAtomically(fileName, write, WriteMode::KeepPermissions, unchangedSince);
    } catch (const std::bad_alloc&) {
        return failure(StatusCode::Failed, "save", fileName, "not enough memory");
    }
}

} // namespace

FileResult saveLargeTextFile(const std::string& fileName, const LargeTextDocument& document)
{
    return saveLargeDocument(fileName, document, nullptr);
}

FileResult saveLargeTextFileIfUnchanged(const std::string& fileName, const LargeTextDocument& document,
                                        const FileStamp& unchangedSince)
{
    return saveLargeDocument(fileName, document, &unchangedSince);
}

FileResult saveTextFile(const std::string& fileName, const TextDocument& document, WriteMode mode)
{
    return saveDocument(fileName, document, mode, nullptr);
}

FileResult saveTextFileIfUnchanged(const std::string& fileName, const TextDocument& document,
                                   const FileStamp& unchangedSince)
{
    return saveDocument(fileName, document, WriteMode::KeepPermissions, &unchangedSince);
}

FileResult saveFileAtomically(const std::string& fileName, std::string_view bytes, WriteMode mode)
{
    return saveAtomically(fileName, [&](ContentsSink& sink) { sink.put(bytes); }, mode, nullptr);
}

namespace {

FileResult saveAtomically(const std::string& fileName, const WriteContents& write, WriteMode mode,
                          const FileStamp* unchangedSince)
{
    if (fileName.empty())
        return failure(StatusCode::Missing, "save", fileName, "no file name was given");
    std::string target;
    if (!resolveLinks(fileName, target))
        return saveFailure(fileName, ELOOP);

    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT)
        return saveFailure(fileName, errno);
    if (exists && S_ISDIR(old.st_mode))
        return saveFailure(fileName, EISDIR);
    // Replacing a device or a pipe by a plain file would break whatever uses it.
    if (exists && !S_ISREG(old.st_mode))
        return failure(StatusCode::NotWritable, "save", fileName, "it is not a regular file");
    // The mode bits decide, not only access(): root passes every access()
    // test, and a list its owner made read-only must stay as it is, whoever
    // runs the program.
    if (exists && mode == WriteMode::KeepPermissions &&
        ((old.st_mode & S_IWUSR) == 0 || ::access(target.c_str(), W_OK) != 0))
        return failure(StatusCode::NotWritable, "save", fileName, "the file is read-only");
    const std::string folder = folderOf(target);
    struct stat folderStat {};
    if (::stat(folder.empty() ? "." : folder.c_str(), &folderStat) == 0 && S_ISDIR(folderStat.st_mode) &&
        (folderStat.st_mode & S_IWUSR) == 0)
        return folderFailure(fileName, folder, EACCES);  // what anyone but root is told by the open below

    removeStaleTemporaries(folder);
    std::string tempName;
    FdGuard fd(createTemporary(target, tempName));
    if (fd.get() < 0)
        return folderFailure(fileName, folder, errno);

    auto abandon = [&](int err) {
        if (fd.get() >= 0)
            fd.close();
        ::unlink(tempName.c_str());
        return saveFailure(fileName, err);
    };

    bool inPlace = false;
    mode_t perms = 0;
    if (exists) {
        // Owner first: changing it may clear set-id bits that the mode then
        // restores.
        inPlace = !newFileCanTakeOver(target, old, fd.get());
        perms = old.st_mode & 07777;
        if (mode == WriteMode::ForceWritable)
            perms |= S_IWUSR;
        if (::fchmod(fd.get(), perms) != 0)
            return abandon(errno);
    }
    ContentsSink sink(fd.get());
    write(sink);
    if (const int err = sink.finish())
        return abandon(err);
    if (::fsync(fd.get()) != 0)
        return abandon(errno);
    // The rename keeps the time of the last write, so this is what the
    // target will show.
    struct stat written {};
    if (::fstat(fd.get(), &written) != 0)
        return abandon(errno);
    if (fd.close() != 0)
        return abandon(errno);
    // The caller's check is some time ago by now: a program that wrote the
    // file since would lose its change to the rename.
    if (unchangedSince && checkFileStamp(target, *unchangedSince).change != FileChange::Unchanged) {
        ::unlink(tempName.c_str());
        return failure(StatusCode::Changed, "save", fileName,
                       "another program changed it while it was being saved, and it keeps that program's version");
    }
    if (inPlace)
        return overwriteInPlace(fileName, target, tempName, write, sink.size(), perms);
    if (::rename(tempName.c_str(), target.c_str()) != 0)
        return abandon(errno);
    syncFolder(target);
    return {{}, stampOf(sink.size(), sink.hash(), written)};
}

} // namespace

FileCheck checkFileStamp(const std::string& fileName, const FileStamp& stamp)
{
    // Most checks find the file as it was: its bytes are hashed a piece at a
    // time, and read whole only when they differ.
    FileStamp now;
    FileResult read = stampOfFile(fileName, now);
    if (read.ok() && now.size == stamp.size && now.hash == stamp.hash)
        return {FileChange::Unchanged, {}};
    std::string bytes;
    if (read.ok())
        read = readWholeFile(fileName, bytes, now);
    if (read.code == StatusCode::Missing) {
        const std::string folder = folderOf(fileName);
        struct stat st {};
        if (::stat(folder.empty() ? "." : folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
            return {FileChange::Removed, {}};
        return {FileChange::NotText, saveFailure(fileName, ENOENT).message};
    }
    if (!read.ok())
        return {FileChange::NotText, read.message};
    if (now.size == stamp.size && now.hash == stamp.hash)
        return {FileChange::Unchanged, {}};
    if (contentOf(bytes) == TextContent::Binary)
        return {FileChange::NotText, failure(StatusCode::NotText, "read", fileName, NotTextReason).message};
    return {FileChange::Changed, {}};
}

} // namespace platform
