#include "model/sgf.h"

#include <algorithm>
#include <utility>

#include "model/file_io.h"

namespace {

bool In(unsigned char b, int lo, int hi) {
    return b >= lo && b <= hi;
}

// Bytes of the character at t[pos] in charset, or 0 when no whole character starts there
// (a stray byte, or a lead byte without its trail).
size_t CharLength(SgfCharset cs, std::string_view t, size_t pos) {
    const auto b = static_cast<unsigned char>(t[pos]);
    if (b < 0x80 || cs == SgfCharset::kBytes) return 1;
    const auto at = [&](size_t k) -> int {
        return pos + k < t.size() ? static_cast<unsigned char>(t[pos + k]) : -1;
    };
    const int b1 = at(1);
    const auto trail = [&](auto... ranges) {
        if (b1 < 0) return false;
        const auto u = static_cast<unsigned char>(b1);
        return ((In(u, ranges.first, ranges.second)) || ...);
    };
    using R = std::pair<int, int>;
    switch (cs) {
        case SgfCharset::kGb18030:
            if (!In(b, 0x81, 0xFE)) return 0;
            if (trail(R{0x40, 0x7E}, R{0x80, 0xFE})) return 2;
            if (trail(R{0x30, 0x39}) && at(2) >= 0x81 && at(2) <= 0xFE && at(3) >= 0x30 &&
                at(3) <= 0x39)
                return 4;
            return 0;
        case SgfCharset::kBig5:
            return In(b, 0x81, 0xFE) && trail(R{0x40, 0x7E}, R{0xA1, 0xFE}) ? 2 : 0;
        case SgfCharset::kShiftJis:
            if (In(b, 0xA1, 0xDF)) return 1;  // half-width katakana
            return (In(b, 0x81, 0x9F) || In(b, 0xE0, 0xFC)) && trail(R{0x40, 0x7E}, R{0x80, 0xFC})
                       ? 2
                       : 0;
        case SgfCharset::kEucKr:  // read as its superset, the unified Hangul code
            return In(b, 0x81, 0xFE) && trail(R{0x41, 0x5A}, R{0x61, 0x7A}, R{0x81, 0xFE}) ? 2 : 0;
        case SgfCharset::kBytes:
            break;
    }
    return 1;
}

size_t Step(SgfCharset cs, std::string_view t, size_t pos) {
    const size_t n = CharLength(cs, t, pos);
    return n == 0 ? 1 : n;
}

bool IsValidUtf8(std::string_view t) {
    for (size_t i = 0; i < t.size();) {
        const auto b = static_cast<unsigned char>(t[i]);
        size_t len = 0;
        unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
        if (b < 0x80) {
            len = 1;
        } else if (In(b, 0xC2, 0xDF)) {
            len = 2;
        } else if (In(b, 0xE0, 0xEF)) {
            len = 3;
            if (b == 0xE0) lo = 0xA0;
            if (b == 0xED) hi = 0x9F;
        } else if (In(b, 0xF0, 0xF4)) {
            len = 4;
            if (b == 0xF0) lo = 0x90;
            if (b == 0xF4) hi = 0x8F;
        } else {
            return false;
        }
        if (i + len > t.size()) return false;
        for (size_t k = 1; k < len; ++k) {
            const auto c = static_cast<unsigned char>(t[i + k]);
            if (k == 1 ? (c < lo || c > hi) : !In(c, 0x80, 0xBF)) return false;
        }
        i += len;
    }
    return true;
}

bool IsSpace(char c) {
    return static_cast<unsigned char>(c) <= 0x20;
}
bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

size_t SkipSpace(std::string_view t, size_t pos) {
    while (pos < t.size() && IsSpace(t[pos])) ++pos;
    return pos;
}

// Whatever comes before the first "(;" is not part of the game (mail headers, a byte-order mark).
size_t FindGameTree(std::string_view t) {
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i] != '(') continue;
        const size_t j = SkipSpace(t, i + 1);
        if (j < t.size() && t[j] == ';') return i;
    }
    return std::string_view::npos;
}

// Steps over one property value starting after its '['; answers the position after its ']',
// or npos when the file ends first. The unescaped text goes to keep when it is wanted.
size_t SkipValue(std::string_view t, size_t pos, SgfCharset cs, std::string* keep) {
    while (pos < t.size()) {
        if (t[pos] == ']') return pos + 1;
        if (t[pos] == '\\' && ++pos == t.size()) break;
        const size_t len = std::min(Step(cs, t, pos), t.size() - pos);
        if (keep) keep->append(t.substr(pos, len));
        pos += len;
    }
    return std::string_view::npos;
}

std::optional<MovePoint> MoveValue(const std::string& v, int boardSize) {
    if (v.empty() || v == "tt") return MovePoint{boardSize + 2, boardSize + 1};
    const auto letter = [](char c) { return c >= 'a' && c <= 'u'; };
    if (v.size() == 2 && letter(v[0]) && letter(v[1])) return MovePoint{v[0] - 96, v[1] - 96};
    return std::nullopt;
}

std::string Trimmed(const std::string& s) {
    size_t a = 0, b = s.size();
    while (a < b && IsSpace(s[a])) ++a;
    while (b > a && IsSpace(s[b - 1])) --b;
    return s.substr(a, b - a);
}

// One pass over the first game tree with a fixed charset. The root node's CA value, if any,
// is handed back so that the caller can read the file again in the charset it names.
SgfParse ParseWith(std::string_view t, int boardSize, SgfCharset cs, std::string* ca) {
    SgfParse r;
    r.charset = cs;
    const auto fail = [&r](SgfParse::Error e, size_t offset = 0) {
        r.error = e;
        r.offset = offset;
        r.moves.clear();
        return r;
    };
    size_t pos = FindGameTree(t);
    if (pos == std::string_view::npos) return fail(SgfParse::Error::kNotSgf);

    // The main line is everything before the first ')': each '(' met until then is the first
    // variation of its branch. No recursion, so nesting depth costs nothing.
    enum class State { kAfterOpen, kInNode, kAfterClose };
    State state = State::kAfterOpen;
    long depth = 1;
    bool onMain = true;
    long nodes = 0;
    ++pos;
    for (;;) {
        pos = SkipSpace(t, pos);
        if (pos >= t.size()) return fail(SgfParse::Error::kIncomplete);
        const char c = t[pos];
        if (c == ';' && state != State::kAfterClose) {
            ++nodes;
            state = State::kInNode;
            ++pos;
        } else if (c == '(' && state != State::kAfterOpen) {
            ++depth;
            state = State::kAfterOpen;
            ++pos;
        } else if (c == ')' && state != State::kAfterOpen) {
            onMain = false;
            state = State::kAfterClose;
            ++pos;
            if (--depth == 0) return r;
        } else if (IsLetter(c) && state == State::kInNode) {
            // Lower-case letters in an identifier are ignored, as older readers wrote them.
            std::string ident;
            for (; pos < t.size() && IsLetter(t[pos]); ++pos)
                if (t[pos] >= 'A' && t[pos] <= 'Z') ident += t[pos];
            pos = SkipSpace(t, pos);
            if (pos >= t.size()) return fail(SgfParse::Error::kIncomplete);
            if (t[pos] != '[') return fail(SgfParse::Error::kDamaged, pos);
            const bool move = onMain && (ident == "B" || ident == "W");
            const bool charset = ca && nodes == 1 && ident == "CA";
            std::string value;
            for (int k = 0; pos < t.size() && t[pos] == '['; ++k) {
                if (k == 1 && move) return fail(SgfParse::Error::kDamaged, pos);
                pos = SkipValue(t, pos + 1, cs, (move || charset) && k == 0 ? &value : nullptr);
                if (pos == std::string_view::npos) return fail(SgfParse::Error::kIncomplete);
                pos = SkipSpace(t, pos);
            }
            if (charset) *ca = Trimmed(value);
            if (move) {
                const std::optional<MovePoint> p = MoveValue(value, boardSize);
                if (!p) {
                    r.moveNumber = static_cast<int>(r.moves.size()) + 1;
                    r.value = std::move(value);
                    return fail(SgfParse::Error::kBadMove);
                }
                r.moves.push_back(*p);
            }
        } else {
            return fail(SgfParse::Error::kDamaged, pos);
        }
    }
}

std::string Printable(const std::string& v) {
    constexpr size_t kShown = 16;
    std::string out;
    for (size_t i = 0; i < v.size() && i < kShown; ++i)
        out += (v[i] >= 0x20 && v[i] < 0x7F) ? v[i] : '?';
    if (v.size() > kShown) out += "…";
    return out;
}

}  // namespace

std::string SgfText(const std::vector<MovePoint>& record, int boardSize) {
    std::string out = boardSize == 19 ? "(;C[19*19 Sarket three color Go/Sarketon/Weyra]SZ[19]\r\n"
                      : boardSize == 13
                          ? "(;C[13*13 Sarket three color Go/Sarketon/Weyra]SZ[13]\r\n"
                          : "(;C[9*9 Sarket three color Go/Sarketon/Weyra]SZ[9]\r\n";
    out.reserve(out.size() + record.size() * 6 + record.size() / 5 + 1);
    for (size_t k = 1; k <= record.size(); ++k) {
        const MovePoint p = record[k - 1];
        out += k % 2 == 1 ? ";B[" : ";W[";
        out += static_cast<char>(96 + p.col);
        out += static_cast<char>(96 + p.row);
        out += ']';
        if (k % 10 == 0) out += "\r\n";
    }
    out += ')';
    return out;
}

std::optional<SgfCharset> CharsetFromName(std::string_view name) {
    std::string key;
    for (char c : name) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) key += c;
    }
    struct Name {
        const char* key;
        SgfCharset charset;
    };
    static constexpr Name kNames[] = {
        {"gb2312", SgfCharset::kGb18030},      {"gb231280", SgfCharset::kGb18030},
        {"gbk", SgfCharset::kGb18030},         {"gb18030", SgfCharset::kGb18030},
        {"cp936", SgfCharset::kGb18030},       {"ms936", SgfCharset::kGb18030},
        {"windows936", SgfCharset::kGb18030},  {"euccn", SgfCharset::kGb18030},
        {"big5", SgfCharset::kBig5},           {"big5hkscs", SgfCharset::kBig5},
        {"cp950", SgfCharset::kBig5},          {"windows950", SgfCharset::kBig5},
        {"shiftjis", SgfCharset::kShiftJis},   {"sjis", SgfCharset::kShiftJis},
        {"cp932", SgfCharset::kShiftJis},      {"mskanji", SgfCharset::kShiftJis},
        {"windows31j", SgfCharset::kShiftJis}, {"euckr", SgfCharset::kEucKr},
        {"cp949", SgfCharset::kEucKr},         {"uhc", SgfCharset::kEucKr},
        {"windows949", SgfCharset::kEucKr},    {"ksc5601", SgfCharset::kEucKr},
        {"ksc56011987", SgfCharset::kEucKr},   {"utf8", SgfCharset::kBytes},
        {"ascii", SgfCharset::kBytes},         {"usascii", SgfCharset::kBytes},
        {"latin1", SgfCharset::kBytes},        {"eucjp", SgfCharset::kBytes},
        {"iso8859", SgfCharset::kBytes},       {"windows125", SgfCharset::kBytes},
    };
    for (const Name& n : kNames) {
        const std::string_view k = n.key;
        // The single-byte families come with a number behind them (ISO-8859-1, Windows-1252).
        const bool family = k == "iso8859" || k == "windows125";
        if (family ? key.starts_with(k) && key.size() > k.size() : key == k) return n.charset;
    }
    return std::nullopt;
}

bool IsValidIn(SgfCharset charset, std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const size_t n = CharLength(charset, text, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

SgfParse ParseSgfAs(std::string_view text, int boardSize, SgfCharset charset) {
    return ParseWith(text, boardSize, charset, nullptr);
}

SgfParse ParseSgf(std::string_view text, int boardSize) {
    // UTF-8 never puts ']' or '\' inside a character, so it is stepped over byte by byte. Text
    // that is not UTF-8 is tried in the double-byte charsets it is valid in, then as bytes,
    // then in the others; the first reading that gives a whole game tree wins.
    std::vector<SgfCharset> order{SgfCharset::kBytes};
    if (!IsValidUtf8(text)) {
        constexpr SgfCharset kDoubleByte[] = {SgfCharset::kGb18030, SgfCharset::kBig5,
                                              SgfCharset::kShiftJis, SgfCharset::kEucKr};
        std::vector<SgfCharset> invalid;
        order.clear();
        for (SgfCharset cs : kDoubleByte) (IsValidIn(cs, text) ? order : invalid).push_back(cs);
        order.push_back(SgfCharset::kBytes);
        order.insert(order.end(), invalid.begin(), invalid.end());
    }
    std::optional<SgfParse> first;
    for (SgfCharset cs : order) {
        std::string ca;
        SgfParse p = ParseWith(text, boardSize, cs, &ca);
        // A charset the file names itself settles the question.
        if (const std::optional<SgfCharset> named = CharsetFromName(ca)) {
            return *named == cs ? p : ParseWith(text, boardSize, *named, nullptr);
        }
        if (p.ok()) return p;
        if (!first) first = std::move(p);
    }
    return *first;
}

std::string SgfErrorText(const SgfParse& parse, const std::string& path) {
    switch (parse.error) {
        case SgfParse::Error::kNone:
            return {};
        case SgfParse::Error::kNotSgf:
            return path + " 不是SGF棋谱文件。";
        case SgfParse::Error::kIncomplete:
            return "SGF文件 " + path + " 不完整，棋谱没有结束。";
        case SgfParse::Error::kDamaged:
            return "SGF文件 " + path + " 已损坏：第 " + std::to_string(parse.offset + 1) +
                   " 字节不符合SGF格式。";
        case SgfParse::Error::kBadMove:
            return "SGF文件 " + path + " 第 " + std::to_string(parse.moveNumber) +
                   " 手的落子位置“" + Printable(parse.value) + "”无法识别。";
    }
    return {};
}

FileResult ExportSgfFile(const CTessikDoc& doc, const std::string& path) {
    return WriteFileReplacing(path, SgfText(doc.m_moveList, doc.BoardSize()));
}

FileResult ImportSgfFile(CTessikDoc& doc, const std::string& path) {
    std::string text;
    if (FileResult r = ReadWholeFile(path, text); !r.ok) return r;
    SgfParse parse = ParseSgf(text, doc.BoardSize());
    if (!parse.ok()) return FileResult::Fail(SgfErrorText(parse, path));
    doc.m_moveList.insert(doc.m_moveList.end(), parse.moves.begin(), parse.moves.end());
    doc.SetModifiedFlag(true);
    return FileResult::Ok();
}
