#pragma once

// The lines of a large text held once: the text as it was read, in one
// string, with the place of each line in it, and the few lines written since
// in a second string. A list of a million lines costs its bytes and 16 bytes
// a line, not a string object and a heap block a line; and a copy shares all
// of it until one of the copies is changed (Qt's implicit sharing), so the
// open colour list and the rows that show it hold its text once.

#include <QSharedData>
#include <QSharedDataPointer>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class TextLines {
public:
    TextLines();
    TextLines(std::initializer_list<std::string_view> lines);
    // Implicit, so that a list of strings can stand where lines are asked for.
    TextLines(const std::vector<std::string>& lines);

    // The text from its byte `from` on (behind a byte-order mark), cut into
    // lines at CR LF, at a lone LF and at a lone CR; a line break at the very
    // end adds no empty line. The text is kept, not copied.
    static TextLines Split(std::string text, std::size_t from = 0);

    std::size_t size() const { return d_->spans.size(); }
    bool empty() const { return d_->spans.empty(); }
    std::string_view operator[](std::size_t index) const;
    std::string_view front() const { return (*this)[0]; }
    std::string_view back() const { return (*this)[size() - 1]; }

    class const_iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = std::string_view;

        const_iterator() = default;
        const_iterator(const TextLines* lines, std::size_t index) : lines_(lines), index_(index) {}
        std::string_view operator*() const { return (*lines_)[index_]; }
        std::string_view operator[](difference_type n) const { return (*lines_)[index_ + static_cast<std::size_t>(n)]; }
        const_iterator& operator++() { ++index_; return *this; }
        const_iterator operator++(int) { const_iterator before = *this; ++index_; return before; }
        const_iterator& operator--() { --index_; return *this; }
        const_iterator operator--(int) { const_iterator before = *this; --index_; return before; }
        const_iterator& operator+=(difference_type n) { index_ += static_cast<std::size_t>(n); return *this; }
        const_iterator& operator-=(difference_type n) { index_ -= static_cast<std::size_t>(n); return *this; }
        friend const_iterator operator+(const_iterator it, difference_type n) { return it += n; }
        friend const_iterator operator+(difference_type n, const_iterator it) { return it += n; }
        friend const_iterator operator-(const_iterator it, difference_type n) { return it -= n; }
        friend difference_type operator-(const const_iterator& a, const const_iterator& b)
        {
            return static_cast<difference_type>(a.index_) - static_cast<difference_type>(b.index_);
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.index_ == b.index_; }
        friend auto operator<=>(const const_iterator& a, const const_iterator& b) { return a.index_ <=> b.index_; }

    private:
        const TextLines* lines_ = nullptr;
        std::size_t index_ = 0;
    };
    using iterator = const_iterator;
    using value_type = std::string_view;
    using size_type = std::size_t;

    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    // Edits. Each detaches this copy from the others first: the spans are
    // copied, the text read stays shared.
    void insert(std::size_t index, std::string_view line);
    void push_back(std::string_view line);
    void erase(std::size_t index);
    void erase(std::size_t first, std::size_t last);
    // Line index gets the text of line.
    void set(std::size_t index, std::string_view line);
    // The line at from moves to to; the others keep their order.
    void move(std::size_t from, std::size_t to);
    void clear();

    // Bytes of text the lines hold between them, without line ends.
    std::uint64_t TextBytes() const;
    std::vector<std::string> ToVector() const;
    // The same copy: no edit since one was made from the other.
    bool SharesWith(const TextLines& other) const { return d_ == other.d_; }

    friend bool operator==(const TextLines& a, const TextLines& b);
    friend bool operator==(const TextLines& a, const std::vector<std::string>& b);

private:
    // Where a line's bytes are: in the text read, or in the lines added.
    struct Span {
        std::uint64_t start = 0;  // the top bit set: in added
        std::uint64_t size = 0;
    };
    static constexpr std::uint64_t AddedBit = std::uint64_t(1) << 63;

    struct Data : QSharedData {
        std::shared_ptr<const std::string> text;  // never changed once read
        std::string added;
        std::vector<Span> spans;
    };

    Span Add(std::string_view line);

    QSharedDataPointer<Data> d_;
};

} // namespace platform
