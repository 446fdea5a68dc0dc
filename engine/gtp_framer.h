// Cuts the engine's output into GTP responses. A response starts with a line that begins with
// '=' or '?' and ends at the next empty line; lines before it (diagnostics on the merged
// standard error) are dropped, bytes after it are kept for the next response.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class GtpFramer {
public:
    void Append(std::string_view bytes) { buffer_.append(bytes); }
    // The next complete response, its line ends as the engine wrote them (LF or CR LF).
    std::optional<std::string> Take();
    void Clear() { buffer_.clear(); }
    size_t Buffered() const { return buffer_.size(); }

private:
    std::string buffer_;
};
