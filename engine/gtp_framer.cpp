#include "engine/gtp_framer.h"

namespace {

bool IsEmptyLine(std::string_view text, size_t begin, size_t end) {
    return end == begin || (end == begin + 1 && text[begin] == '\r');
}

}  // namespace

std::optional<std::string> GtpFramer::Take() {
    // Drop whole lines of noise until one starts a response.
    size_t start = 0;
    while (start < buffer_.size() && buffer_[start] != '=' && buffer_[start] != '?') {
        const size_t lf = buffer_.find('\n', start);
        if (lf == std::string::npos) {
            buffer_.erase(0, start);  // an unfinished noise line: wait for its end
            return std::nullopt;
        }
        start = lf + 1;
    }
    buffer_.erase(0, start);
    if (buffer_.empty()) return std::nullopt;

    // The response runs to its first empty line.
    size_t lineBegin = 0;
    for (;;) {
        const size_t lf = buffer_.find('\n', lineBegin);
        if (lf == std::string::npos) return std::nullopt;
        if (lineBegin > 0 && IsEmptyLine(buffer_, lineBegin, lf)) {
            std::string response = buffer_.substr(0, lf + 1);
            buffer_.erase(0, lf + 1);
            return response;
        }
        lineBegin = lf + 1;
    }
}
