#include "base/TextFile.h"

#include <cerrno>
#include <array>
#include <cstdint>
#include <cstring>
#include <cstdio>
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

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LEMark = "\xFF\xFE";
constexpr std::string_view kUtf16BEMark = "\xFE\xFF";
constexpr char32_t kReplacement = 0xFFFD;
constexpr const char* NotTextReason = "it is not a text file (it holds NUL bytes)";

bool startsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

void appendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// UTF-16 bytes to UTF-8. A lone surrogate and a dangling last byte (a file
// with an odd number of bytes) each become U+FFFD rather than being dropped
// silently; wellFormed then turns false. nulCharacter tells whether the text
// holds U+0000.
std::string utf16ToUtf8(std::string_view bytes, bool bigEndian, bool& wellFormed, bool& nulCharacter)
{
    auto unitAt = [&](std::size_t i) -> char16_t {
        const auto b0 = static_cast<unsigned char>(bytes[i]);
        const auto b1 = static_cast<unsigned char>(bytes[i + 1]);
        return static_cast<char16_t>(bigEndian ? (b0 << 8) | b1 : (b1 << 8) | b0);
    };
    wellFormed = bytes.size() % 2 == 0;
    nulCharacter = false;
    std::string out;
    out.reserve(bytes.size());
    const std::size_t units = bytes.size() / 2;
    for (std::size_t u = 0; u < units; ++u) {
        const char16_t unit = unitAt(2 * u);
        if (unit >= 0xD800 && unit <= 0xDBFF && u + 1 < units) {
            const char16_t low = unitAt(2 * (u + 1));
            if (low >= 0xDC00 && low <= 0xDFFF) {
                appendUtf8(out, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(low) - 0xDC00));
                ++u;
                continue;
            }
        }
        const bool surrogate = unit >= 0xD800 && unit <= 0xDFFF;
        wellFormed = wellFormed && !surrogate;
        nulCharacter = nulCharacter || unit == 0;
        appendUtf8(out, surrogate ? kReplacement : char32_t(unit));
    }
    if (bytes.size() % 2 != 0)
        appendUtf8(out, kReplacement);
    return out;
}

// Decodes the UTF-8 sequence at text[i]; an ill-formed sequence gives
// U+FFFD and consumes one byte.
char32_t nextCodePoint(std::string_view text, std::size_t& i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    int extra = 0;
    unsigned char lo = 0x80;
    unsigned char hi = 0xBF;
    char32_t cp = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2;
        cp = lead & 0x0F;
        if (lead == 0xE0)
            lo = 0xA0;  // no overlong forms
        if (lead == 0xED)
            hi = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
        cp = lead & 0x07;
        if (lead == 0xF0)
            lo = 0x90;
        if (lead == 0xF4)
            hi = 0x8F;  // nothing above U+10FFFF
    } else {
        ++i;
        return kReplacement;
    }
    if (i + extra >= text.size()) {
        ++i;
        return kReplacement;
    }
    for (int k = 1; k <= extra; ++k) {
        const unsigned char c = byte(i + k);
        const unsigned char min = k == 1 ? lo : 0x80;
        const unsigned char max = k == 1 ? hi : 0xBF;
        if (c < min || c > max) {
            ++i;
            return kReplacement;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    i += extra + 1;
    return cp;
}

std::string utf8ToUtf16(std::string_view text, bool bigEndian)
{
    std::string out;
    out.reserve(text.size() * 2);
    auto put = [&](char16_t unit) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        out += bigEndian ? high : low;
        out += bigEndian ? low : high;
    };
    std::size_t i = 0;
    while (i < text.size()) {
        const char32_t cp = nextCodePoint(text, i);
        if (cp >= 0x10000) {
            put(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
            put(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
        } else {
            put(static_cast<char16_t>(cp));
        }
    }
    return out;
}

// The characters of the bytes 80-9F in Windows-1252; the five bytes the code
// page leaves undefined stand for the C1 controls of the same number, so
// that every byte reads as a character and writes back as itself. The bytes
// 00-7F and A0-FF are the characters of the same number.
constexpr std::array<char16_t, 32> kWindows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

std::string windows1252ToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        appendUtf8(out, byte >= 0x80 && byte < 0xA0 ? char32_t(kWindows1252High[byte - 0x80]) : char32_t(byte));
    }
    return out;
}

std::optional<char> windows1252Byte(char32_t cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<char>(cp);
    for (std::size_t i = 0; i < kWindows1252High.size(); ++i) {
        if (kWindows1252High[i] == cp)
            return static_cast<char>(0x80 + i);
    }
    return std::nullopt;
}

// nextCodePoint that tells an ill-formed sequence (nothing) from a real U+FFFD.
std::optional<char32_t> nextCharacter(std::string_view text, std::size_t& i)
{
    const std::size_t start = i;
    const char32_t cp = nextCodePoint(text, i);
    // An ill-formed sequence takes one byte; the real U+FFFD takes three.
    if (cp == kReplacement && i - start == 1)
        return std::nullopt;
    return cp;
}

bool isValidUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        // A colour list is nearly all ASCII: eight such bytes are checked at
        // once, which takes a list of 25 MB from tens of milliseconds to a few.
        std::uint64_t word = 0;
        while (i + sizeof word <= text.size()) {
            std::memcpy(&word, text.data() + i, sizeof word);
            if (word & 0x8080808080808080ULL)
                break;
            i += sizeof word;
        }
        if (i < text.size() && !nextCharacter(text, i))
            return false;
    }
    return true;
}

std::string utf8ToWindows1252(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const std::optional<char32_t> cp = nextCharacter(text, i);
        const std::optional<char> byte = cp ? windows1252Byte(*cp) : std::nullopt;
        out += byte.value_or('?');
    }
    return out;
}

const char* encodingName(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8:
    case TextEncoding::Utf8Bom:
        return "UTF-8";
    case TextEncoding::Utf16LE:
        return "UTF-16LE";
    case TextEncoding::Utf16BE:
        return "UTF-16BE";
    case TextEncoding::Windows1252:
        return "Windows-1252";
    }
    return "";
}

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

FileResult failure(FileStatus status, const char* action, const std::string& fileName,
                   const std::string& reason)
{
    return {status, std::string("Cannot ") + action + " \"" + fileName + "\": " + reason + "."};
}

FileResult readFailure(const std::string& fileName, int err)
{
    FileStatus status = FileStatus::Failed;
    switch (err) {
    case ENOENT:
    case ENOTDIR:
        status = FileStatus::Missing;
        break;
    case EACCES:
    case EPERM:
    case EISDIR:
    case ELOOP:
    case EIO:
    case ENXIO:
        status = FileStatus::Unreadable;
        break;
    default:
        break;
    }
    return failure(status, "read", fileName, systemReason(err));
}

FileResult saveFailure(const std::string& fileName, int err)
{
    FileStatus status = FileStatus::Failed;
    std::string reason = systemReason(err);
    switch (err) {
    case ENOENT:
        status = FileStatus::Missing;
        reason = "the folder does not exist";
        break;
    case ENOTDIR:
        status = FileStatus::Missing;
        break;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
        status = FileStatus::NotWritable;
        break;
    case ENOSPC:
    case EDQUOT:
        status = FileStatus::DiskFull;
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

std::uint64_t bytesHash(std::string_view bytes)
{
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    return hash;
}

FileStamp stampOf(std::string_view bytes, const struct stat& st)
{
    return {bytes.size(), static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
            bytesHash(bytes)};
}

FileResult readWholeFile(const std::string& fileName, std::string& bytes, FileStamp& stamp)
{
    bytes.clear();
    // O_NONBLOCK: opening a named pipe must not wait for a writer.
    FdGuard fd(::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (fd.get() < 0)
        return readFailure(fileName, errno);
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0)
        return readFailure(fileName, errno);
    if (S_ISDIR(st.st_mode))
        return readFailure(fileName, EISDIR);
    // A device or pipe could block or never end; only plain files are text files.
    if (!S_ISREG(st.st_mode))
        return failure(FileStatus::Unreadable, "read", fileName, "it is not a regular file");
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
        return failure(FileStatus::Failed, "read", fileName, "it is too large to load");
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
    if (!startsWith(name, kTemporaryPrefix) || name.size() < kTemporaryPrefix.size() + kTemporarySuffix.size() ||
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

// The owner of a temporary file that older versions of the program left:
// "." + the target's name + ".tmp" + the process's id + "-" + a counter +
// "-" + a stamp below 1000000, all three in plain decimal; 0 for any other
// name.
pid_t olderTemporaryOwner(std::string_view name)
{
    const std::size_t stampDash = name.rfind('-');
    if (stampDash == std::string_view::npos || !isPlainDecimal(name.substr(stampDash + 1), 6))
        return 0;
    const std::size_t counterDash = name.rfind('-', stampDash == 0 ? 0 : stampDash - 1);
    if (counterDash == std::string_view::npos || counterDash + 1 >= stampDash ||
        !isPlainDecimal(name.substr(counterDash + 1, stampDash - counterDash - 1), 10))
        return 0;
    std::size_t pidStart = counterDash;
    while (pidStart > 0 && name[pidStart - 1] >= '0' && name[pidStart - 1] <= '9')
        --pidStart;
    constexpr std::string_view tmp = ".tmp";
    // At least "." and one character of the target's name before ".tmp".
    if (pidStart < tmp.size() + 2 || name.front() != '.' || name.substr(pidStart - tmp.size(), tmp.size()) != tmp)
        return 0;
    return processId(name.substr(pidStart, counterDash - pidStart));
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
        pid_t owner = temporaryOwner(entry->d_name);
        if (owner == 0)
            owner = olderTemporaryOwner(entry->d_name);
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
        result.errorText = "Cannot save \"" + fileName + "\": the folder \"" + shownFolder(folder) +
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
int reserveSpace(int fd, std::size_t size)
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
    result.errorText += " The file may be incomplete; its new contents are whole in \"" + copyName + "\".";
    return result;
}

// Writes bytes into the existing target, whose new contents are already
// whole and on disk in tempName. perms: the mode it is to have (the old one,
// with the owner's write bit when forced); only its owner may change it.
FileResult overwriteInPlace(const std::string& fileName, const std::string& target, const std::string& tempName,
                            std::string_view bytes, mode_t perms)
{
    const std::string copyName = keptCopyName(tempName);
    if (::rename(tempName.c_str(), copyName.c_str()) != 0) {
        const int err = errno;
        ::unlink(tempName.c_str());
        return saveFailure(fileName, err);
    }
    syncFolder(target);
    FdGuard fd(::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    int err = fd.get() < 0 ? errno : reserveSpace(fd.get(), bytes.size());
    struct stat now {};
    if (err == 0 && ::fstat(fd.get(), &now) != 0)
        err = errno;
    if (err == 0 && (now.st_mode & 07777) != perms && ::fchmod(fd.get(), perms) != 0)
        err = errno;
    if (err != 0) {
        ::unlink(copyName.c_str());  // the old file is as it was
        return saveFailure(fileName, err);
    }
    err = writeAll(fd.get(), bytes);
    if (err == 0 && ::ftruncate(fd.get(), static_cast<off_t>(bytes.size())) != 0)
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
    return {FileStatus::Ok, {}, stampOf(bytes, written)};
}

} // namespace

std::vector<std::string> splitLines(std::string_view text)
{
    std::vector<std::string> lines;
    const std::size_t n = text.size();
    // One cheap pass to size the list spares the copies of a growing one.
    std::size_t breaks = 0;
    for (const char c : text)
        breaks += c == '\n' || c == '\r';
    lines.reserve(breaks + 1);
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < n) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            ++i;
            continue;
        }
        lines.emplace_back(text.substr(start, i - start));
        i += (c == '\r' && i + 1 < n && text[i + 1] == '\n') ? 2 : 1;
        start = i;
    }
    if (start < n)
        lines.emplace_back(text.substr(start));
    return lines;
}

LineEnd lineEndOf(std::string_view text)
{
    std::size_t lone = 0;
    std::size_t pairs = 0;
    for (std::size_t i = text.find('\n'); i != std::string_view::npos; i = text.find('\n', i + 1)) {
        if (i > 0 && text[i - 1] == '\r')
            ++pairs;
        else
            ++lone;
    }
    return lone > pairs ? LineEnd::Lf : LineEnd::CrLf;
}

TextContent decodeText(std::string_view bytes, TextDocument& document, EightBitText eightBit)
{
    document = TextDocument();
    const bool utf16 = startsWith(bytes, kUtf16LEMark) || startsWith(bytes, kUtf16BEMark);
    const bool nulBytes = bytes.find('\0') != std::string_view::npos;
    if (utf16) {
        // FF FE is tried first, whatever follows it.
        const bool bigEndian = !startsWith(bytes, kUtf16LEMark);
        bool wellFormed = true;
        bool nulCharacter = false;
        std::string text = utf16ToUtf8(bytes.substr(2), bigEndian, wellFormed, nulCharacter);
        // NUL bytes belong to UTF-16, but only to UTF-16 that is what it claims to be.
        if (nulCharacter || (nulBytes && !wellFormed))
            return TextContent::Binary;
        document.encoding = bigEndian ? TextEncoding::Utf16BE : TextEncoding::Utf16LE;
        document.lines = splitLines(text);
        document.lineEnd = lineEndOf(text);
        return TextContent::Text;
    }
    // Text in UTF-8 (or in any 8-bit code page) never holds a NUL byte;
    // UTF-16 without its mark, pictures and programs nearly always do.
    if (nulBytes)
        return TextContent::Binary;
    // CR and LF are the same bytes in UTF-8 and in Windows-1252.
    document.lineEnd = lineEndOf(bytes);
    if (eightBit == EightBitText::Windows1252 && !isValidUtf8(bytes)) {
        document.encoding = TextEncoding::Windows1252;
        document.lines = splitLines(windows1252ToUtf8(bytes));
    } else if (startsWith(bytes, kUtf8Mark)) {
        document.encoding = TextEncoding::Utf8Bom;
        document.lines = splitLines(bytes.substr(3));
    } else {
        document.lines = splitLines(bytes);
    }
    return TextContent::Text;
}

std::string encodeText(const TextDocument& document)
{
    const std::string_view lineEnd = document.lineEnd == LineEnd::Lf ? "\n" : "\r\n";
    std::size_t size = 0;
    for (const std::string& line : document.lines)
        size += line.size() + lineEnd.size();
    std::string body;
    body.reserve(size + kUtf8Mark.size());
    if (document.encoding == TextEncoding::Utf8Bom)
        body += kUtf8Mark;
    for (const std::string& line : document.lines) {
        body += line;
        body += lineEnd;
    }
    switch (document.encoding) {
    case TextEncoding::Utf8:
    case TextEncoding::Utf8Bom:
        return body;
    case TextEncoding::Utf16LE:
        return std::string(kUtf16LEMark) + utf8ToUtf16(body, false);
    case TextEncoding::Utf16BE:
        return std::string(kUtf16BEMark) + utf8ToUtf16(body, true);
    case TextEncoding::Windows1252:
        return utf8ToWindows1252(body);
    }
    return body;
}

std::optional<char32_t> unencodableCharacter(std::string_view text, TextEncoding encoding)
{
    if (encoding != TextEncoding::Windows1252)
        return std::nullopt;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::optional<char32_t> cp = nextCharacter(text, i);
        if (!cp)
            return kReplacement;
        if (!windows1252Byte(*cp))
            return *cp;
    }
    return std::nullopt;
}

std::string unencodableReason(char32_t character, TextEncoding encoding)
{
    std::string shown;
    appendUtf8(shown, character);
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(character));
    return "the character \"" + shown + "\" (" + code + ") does not exist in " + encodingName(encoding);
}

FileResult loadTextFile(const std::string& fileName, TextDocument& document, EightBitText eightBit)
{
    document = TextDocument();
    std::string bytes;
    FileStamp stamp;
    FileResult result = readWholeFile(fileName, bytes, stamp);
    if (!result.ok())
        return result;
    result.stamp = stamp;
    try {
        if (decodeText(bytes, document, eightBit) == TextContent::Binary)
            return failure(FileStatus::NotText, "read", fileName, NotTextReason);
    } catch (const std::bad_alloc&) {
        document = TextDocument();
        return failure(FileStatus::Failed, "read", fileName, "it is too large to load");
    }
    return result;
}

bool fileExists(const std::string& fileName)
{
    struct stat st {};
    return !fileName.empty() && ::stat(fileName.c_str(), &st) == 0;
}

namespace {

FileResult saveAtomically(const std::string& fileName, std::string_view bytes, WriteMode mode,
                          const FileStamp* unchangedSince);

FileResult saveDocument(const std::string& fileName, const TextDocument& document, WriteMode mode,
                        const FileStamp* unchangedSince)
{
    for (const std::string& line : document.lines) {
        if (const std::optional<char32_t> character = unencodableCharacter(line, document.encoding))
            return failure(FileStatus::NotEncodable, "save", fileName,
                           unencodableReason(*character, document.encoding));
    }
    std::string bytes;
    try {
        bytes = encodeText(document);
    } catch (const std::bad_alloc&) {
        return failure(FileStatus::Failed, "save", fileName, "not enough memory");
    }
    return saveAtomically(fileName, bytes, mode, unchangedSince);
}

} // namespace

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
    return saveAtomically(fileName, bytes, mode, nullptr);
}

namespace {

FileResult saveAtomically(const std::string& fileName, std::string_view bytes, WriteMode mode,
                          const FileStamp* unchangedSince)
{
    if (fileName.empty())
        return failure(FileStatus::Missing, "save", fileName, "no file name was given");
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
        return failure(FileStatus::NotWritable, "save", fileName, "it is not a regular file");
    // The mode bits decide, not only access(): root passes every access()
    // test, and a list its owner made read-only must stay as it is, whoever
    // runs the program.
    if (exists && mode == WriteMode::KeepPermissions &&
        ((old.st_mode & S_IWUSR) == 0 || ::access(target.c_str(), W_OK) != 0))
        return failure(FileStatus::NotWritable, "save", fileName, "the file is read-only");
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
    if (const int err = writeAll(fd.get(), bytes))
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
        return failure(FileStatus::Changed, "save", fileName,
                       "another program changed it while it was being saved, and it keeps that program's version");
    }
    if (inPlace)
        return overwriteInPlace(fileName, target, tempName, bytes, perms);
    if (::rename(tempName.c_str(), target.c_str()) != 0)
        return abandon(errno);
    syncFolder(target);
    return {FileStatus::Ok, {}, stampOf(bytes, written)};
}

} // namespace

FileCheck checkFileStamp(const std::string& fileName, const FileStamp& stamp)
{
    std::string bytes;
    FileStamp now;
    const FileResult read = readWholeFile(fileName, bytes, now);
    if (read.status == FileStatus::Missing) {
        const std::string folder = folderOf(fileName);
        struct stat st {};
        if (::stat(folder.empty() ? "." : folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
            return {FileChange::Removed, {}};
        return {FileChange::NotText, saveFailure(fileName, ENOENT).errorText};
    }
    if (!read.ok())
        return {FileChange::NotText, read.errorText};
    if (now.size == stamp.size && now.hash == stamp.hash)
        return {FileChange::Unchanged, {}};
    TextDocument document;
    if (decodeText(bytes, document) == TextContent::Binary)
        return {FileChange::NotText, failure(FileStatus::NotText, "read", fileName, NotTextReason).errorText};
    return {FileChange::Changed, {}};
}

} // namespace platform
