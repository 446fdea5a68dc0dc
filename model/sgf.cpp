// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
#include "model/sgf.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <map>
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

std::string Trimmed(const std::string& s) {
    size_t a = 0, b = s.size();
    while (a < b && IsSpace(s[a])) ++a;
    while (b > a && IsSpace(s[b - 1])) --b;
    return s.substr(a, b - a);
}

// A point value without the blanks and line breaks around it, which some writers leave there.
std::string PointText(const std::string& s) {
    constexpr const char* kBlanks = " \t\r\n\v\f";
    const size_t a = s.find_first_not_of(kBlanks);
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(kBlanks) - a + 1);
}

// The board size an SZ value names: 19, 13 or 9, also written "19:19"; 0 for anything else.
int BoardSizeOf(const std::string& value) {
    const std::string v = Trimmed(value);
    const size_t colon = v.find(':');
    const std::string a = v.substr(0, colon);
    if (a.empty() || a.size() > 2 || a.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    if (colon != std::string::npos && Trimmed(v.substr(colon + 1)) != a) return 0;
    const int n = std::stoi(a);
    return n == 19 || n == 13 || n == 9 ? n : 0;
}

// The properties of one node of the main line that the import reads.
struct NodeProps {
    std::vector<std::string> black, white;            // AB and AW values in file order
    bool clears = false;                              // AE
    std::vector<std::pair<bool, std::string>> moves;  // B (true) or W, and the value
    bool dud = false;                                 // our dud marker DU
    std::optional<std::string> size;                  // SZ
    std::string comment;                              // C, as written
    std::map<std::string, std::string> info;          // the root's game information
};

// The root properties that are the game's information, and where GameInfo keeps them.
const std::pair<const char*, std::string GameInfo::*> kInfoProperties[] = {
    {"PB", &GameInfo::blackPlayer}, {"PW", &GameInfo::whitePlayer}, {"BR", &GameInfo::blackRank},
    {"WR", &GameInfo::whiteRank},   {"RE", &GameInfo::result},      {"DT", &GameInfo::date},
    {"EV", &GameInfo::event},       {"GN", &GameInfo::gameName},
};

bool IsInfoProperty(const std::string& ident) {
    for (const auto& [name, field] : kInfoProperties)
        if (ident == name) return true;
    return false;
}

// The first line of the root comment that our own export writes before the game's comment.
std::string ExportHeader(int boardSize) {
    const std::string n = std::to_string(boardSize);
    return n + "*" + n + " Sarket three color Go/Sarketon/Weyra";
}

// Text of a file's charset as UTF-8. Bytes that are not UTF-8 are taken as Latin-1, the
// charset of older Western files; a character that does not convert becomes U+FFFD.
std::string ToUtf8(const std::string& text, SgfCharset cs) {
    if (text.empty()) return text;
    if (cs == SgfCharset::kBytes) {
        if (IsValidUtf8(text)) return text;
        std::string out;
        for (unsigned char b : text) {
            if (b < 0x80) {
                out += static_cast<char>(b);
            } else {
                out += static_cast<char>(0xC0 | (b >> 6));
                out += static_cast<char>(0x80 | (b & 0x3F));
            }
        }
        return out;
    }
    const char* from = cs == SgfCharset::kGb18030    ? "GB18030"
                       : cs == SgfCharset::kBig5     ? "BIG5"
                       : cs == SgfCharset::kShiftJis ? "SHIFT_JIS"
                                                     : "EUC-KR";
    iconv_t cd = iconv_open("UTF-8", from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return text;
    std::string out;
    std::string in = text;
    char* inPtr = in.data();
    size_t inLeft = in.size();
    char buffer[256];
    while (inLeft > 0) {
        char* outPtr = buffer;
        size_t outLeft = sizeof buffer;
        const size_t r = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
        out.append(buffer, outPtr);
        if (r == static_cast<size_t>(-1) && errno != E2BIG) {
            out += "\xEF\xBF\xBD";
            ++inPtr;  // step over the byte that does not convert
            --inLeft;
        }
    }
    iconv_close(cd);
    return out;
}

// SGF's SimpleText: line breaks are blanks, and blanks around it no part of it.
std::string SimpleText(const std::string& s) {
    std::string out = s;
    for (char& c : out)
        if (c == '\n' || c == '\r' || c == '\t') c = ' ';
    const size_t a = out.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return out.substr(a, out.find_last_not_of(' ') - a + 1);
}

// Turns the main line's nodes into record entries on the n x n board, numbered on from
// `start` entries that are already in the record.
class EntryMaker {
  public:
    EntryMaker(int n, size_t start, std::vector<MovePoint>& out)
        : n_(n), start_(start), out_(out) {}

    // Letters a.. of the board; 0 for anything else.
    int Coordinate(char c) const { return c >= 'a' && c < 'a' + n_ ? c - 'a' + 1 : 0; }

    std::optional<MovePoint> MovePointOf(const std::string& written, bool dudMarker) const {
        const MovePoint pass{n_ + 2, n_ + 1}, dud{n_ + 2, n_ + 2};
        const std::string v = PointText(written);
        if (v.empty()) return dudMarker ? dud : pass;
        if (v.size() != 2) return std::nullopt;
        const MovePoint letters{v[0] - 96, v[1] - 96};
        if (v == "tt" || letters == pass) return pass;
        if (letters == dud) return dud;
        if (Coordinate(v[0]) && Coordinate(v[1])) return letters;
        return std::nullopt;
    }

    // The points of a setup value: one point, or a rectangle "aa:cc" row by row from its
    // top-left corner. Nothing when a letter is off the board.
    std::optional<std::vector<MovePoint>> SetupPoints(const std::string& v) const {
        const size_t colon = v.find(':');
        const std::string corner1 = PointText(v.substr(0, colon));
        const std::string corner2 =
            colon == std::string::npos ? corner1 : PointText(v.substr(colon + 1));
        if (corner1.size() != 2 || corner2.size() != 2) return std::nullopt;
        const int c1 = Coordinate(corner1[0]), r1 = Coordinate(corner1[1]);
        const int c2 = Coordinate(corner2[0]), r2 = Coordinate(corner2[1]);
        if (!c1 || !r1 || !c2 || !r2) return std::nullopt;
        std::vector<MovePoint> points;
        for (int r = std::min(r1, r2); r <= std::max(r1, r2); ++r)
            for (int c = std::min(c1, c2); c <= std::max(c1, c2); ++c) points.push_back({c, r});
        return points;
    }

    size_t Start() const { return start_; }

    // Colour goes by entry number; a stone of the other colour gets a pass before it.
    void Add(MovePoint p, bool black) {
        const bool blackByNumber = (start_ + out_.size() + 1) % 2 == 1;
        if (blackByNumber != black) out_.push_back({n_ + 2, n_ + 1});
        out_.push_back(p);
    }

  private:
    int n_;
    size_t start_;
    std::vector<MovePoint>& out_;
};

// Counts the game trees that follow the first one, up to anything that is not one.
int CountGameTrees(std::string_view t, size_t pos, SgfCharset cs) {
    int trees = 0;
    for (;;) {
        pos = SkipSpace(t, pos);
        if (pos >= t.size() || t[pos] != '(') return trees;
        const size_t open = SkipSpace(t, pos + 1);
        if (open >= t.size() || t[open] != ';') return trees;
        long depth = 0;
        for (;;) {
            if (pos >= t.size()) return trees;
            const char c = t[pos++];
            if (c == '[') {
                pos = SkipValue(t, pos, cs, nullptr);
                if (pos == std::string_view::npos) return trees;
            } else if (c == '(') {
                ++depth;
            } else if (c == ')' && --depth == 0) {
                break;
            }
        }
        ++trees;
    }
}

// One pass over the first game tree with a fixed charset, turning its main line into entries
// on the board its SZ names (else 19 x 19). The root node's CA value, if any, is
// handed back so that the caller can read the file again in the charset it names.
// The game information of a parse in UTF-8, our own export's header taken off the comment.
void DecodeInfo(SgfParse& r) {
    for (const auto& [name, field] : kInfoProperties)
        r.info.*field = SimpleText(ToUtf8(r.info.*field, r.charset));
    std::string& comment = r.info.comment;
    comment = ToUtf8(comment, r.charset);
    const std::string header = ExportHeader(r.boardSize);
    if (comment.starts_with(header)) {
        comment.erase(0, header.size());
        comment.erase(0, comment.find_first_not_of("\r\n"));
        if (comment.find_first_not_of("\r\n") == std::string::npos) comment.clear();
    }
    for (auto& [entry, text] : r.info.moveComments) text = ToUtf8(text, r.charset);
}

SgfParse ParseWith(std::string_view t, int selectedSize, size_t recordLength, SgfCharset cs,
                   std::string* ca) {
    SgfParse r;
    r.charset = cs;
    const auto fail = [&r](SgfParse::Error e, size_t offset = 0) {
        r.error = e;
        r.offset = offset;
        r.entries.clear();
        r.info = {};
        return r;
    };
    size_t pos = FindGameTree(t);
    if (pos == std::string_view::npos) return fail(SgfParse::Error::kNotSgf);

    std::optional<EntryMaker> maker;
    int moveNodes = 0;
    bool rootSeen = false;
    NodeProps node;
    bool nodeOpen = false;
    // The node's setup stones, then its move; the root first settles the board.
    const auto finishNode = [&]() -> bool {
        if (!nodeOpen) return true;
        nodeOpen = false;
        NodeProps props = std::move(node);
        node = {};
        if (!maker) {
            // SGF's default board for Go.
            const int n = props.size ? BoardSizeOf(*props.size) : 19;
            if (n == 0) {
                r.value = *props.size;
                r.error = SgfParse::Error::kBadSize;
                return false;
            }
            r.boardSize = n;
            maker.emplace(n, n == selectedSize ? recordLength : 0, r.entries);
        }
        if (props.clears) {
            r.error = SgfParse::Error::kClearedPoints;
            return false;
        }
        const bool root = r.entries.empty() && moveNodes == 0 && !rootSeen;
        rootSeen = true;
        if (root)
            for (const auto& [name, field] : kInfoProperties)
                if (auto it = props.info.find(name); it != props.info.end())
                    r.info.*field = it->second;
        for (bool black : {true, false}) {
            for (const std::string& v : black ? props.black : props.white) {
                const auto points = maker->SetupPoints(v);
                if (!points) {
                    r.value = v;
                    r.error = SgfParse::Error::kBadSetup;
                    return false;
                }
                for (MovePoint p : *points) maker->Add(p, black);
            }
        }
        for (const auto& [black, v] : props.moves) {
            ++moveNodes;
            const auto p = maker->MovePointOf(v, props.dud);
            if (!p) {
                r.moveNumber = moveNodes;
                r.value = v;
                r.error = SgfParse::Error::kBadMove;
                return false;
            }
            maker->Add(*p, black);
        }
        // A comment belongs to the last entry its node made; the root's, or one before any
        // entry, to the game.
        if (!props.comment.empty()) {
            if (root || r.entries.empty())
                r.info.comment += (r.info.comment.empty() ? "" : "\n") + props.comment;
            else
                r.info.moveComments[static_cast<int>(maker->Start() + r.entries.size())] =
                    props.comment;
        }
        return true;
    };

    // The main line is everything before the first ')': each '(' met until then is the first
    // variation of its branch. No recursion, so nesting depth costs nothing.
    enum class State { kAfterOpen, kInNode, kAfterClose };
    State state = State::kAfterOpen;
    long depth = 1;
    bool onMain = true;
    ++pos;
    for (;;) {
        pos = SkipSpace(t, pos);
        if (pos >= t.size()) return fail(SgfParse::Error::kIncomplete);
        const char c = t[pos];
        if ((c == ';' || c == '(' || c == ')') && onMain && !finishNode()) return fail(r.error);
        if (c == ';' && state != State::kAfterClose) {
            nodeOpen = onMain;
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
            if (--depth == 0) {
                r.games = 1 + CountGameTrees(t, pos, cs);
                DecodeInfo(r);
                return r;
            }
        } else if (IsLetter(c) && state == State::kInNode) {
            // Lower-case letters in an identifier are ignored, as older readers wrote them.
            std::string ident;
            for (; pos < t.size() && IsLetter(t[pos]); ++pos)
                if (t[pos] >= 'A' && t[pos] <= 'Z') ident += t[pos];
            pos = SkipSpace(t, pos);
            if (pos >= t.size()) return fail(SgfParse::Error::kIncomplete);
            if (t[pos] != '[') return fail(SgfParse::Error::kDamaged, pos);
            const bool move = onMain && (ident == "B" || ident == "W");
            const bool setup = onMain && (ident == "AB" || ident == "AW");
            const bool root = !maker && onMain;
            const bool komiOrHandicap = root && (ident == "KM" || ident == "HA");
            const bool keepFirst = move || komiOrHandicap || (root && ident == "SZ") ||
                                   (ca && root && ident == "CA") || (onMain && ident == "C") ||
                                   (root && IsInfoProperty(ident));
            if (onMain && ident == "AE") node.clears = true;
            if (onMain && ident == "DU") node.dud = true;
            std::string value;
            for (int k = 0; pos < t.size() && t[pos] == '['; ++k) {
                if (k == 1 && move) return fail(SgfParse::Error::kDamaged, pos);
                std::string* keep = setup || (keepFirst && k == 0) ? &value : nullptr;
                if (setup) value.clear();
                pos = SkipValue(t, pos + 1, cs, keep);
                if (pos == std::string_view::npos) return fail(SgfParse::Error::kIncomplete);
                if (setup) (ident == "AB" ? node.black : node.white).push_back(value);
                pos = SkipSpace(t, pos);
            }
            if (move) node.moves.emplace_back(ident == "B", std::move(value));
            if (root && ident == "SZ") node.size = value;
            if (onMain && ident == "C") node.comment = value;
            if (root && IsInfoProperty(ident)) node.info[ident] = value;
            if (komiOrHandicap) (ident == "KM" ? r.komi : r.handicap) = Trimmed(value);
            if (ca && root && ident == "CA") *ca = Trimmed(value);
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

namespace {

// A property value with ']' and '\\' escaped.
std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == ']' || c == '\\') out += '\\';
        out += c;
    }
    return out;
}

}  // namespace

std::string SgfText(const std::vector<MovePoint>& record, int boardSize, const SgfHeader& header) {
    const GameInfo& info = header.info;
    const int n = boardSize == 19 || boardSize == 13 ? boardSize : 9;
    std::string out = "(;C[" + ExportHeader(n);
    if (!info.comment.empty()) out += "\n\n" + Escaped(info.comment);
    out += "]SZ[" + std::to_string(n) + "]";
    if (!header.komi.empty()) out += "KM[" + header.komi + "]";
    if (header.handicap != 0) out += "HA[" + std::to_string(header.handicap) + "]";
    for (const auto& [name, field] : kInfoProperties)
        if (!(info.*field).empty()) out += std::string(name) + "[" + Escaped(info.*field) + "]";
    // What the game says of itself is the user's text, in any script.
    if (!info.Empty()) out += "CA[UTF-8]";
    out += "\r\n";
    out.reserve(out.size() + record.size() * 8 + record.size() / 5 + 1);
    const MovePoint pass{boardSize + 2, boardSize + 1}, dud{boardSize + 2, boardSize + 2};
    for (size_t k = 1; k <= record.size(); ++k) {
        const MovePoint p = record[k - 1];
        out += k % 2 == 1 ? ";B[" : ";W[";
        // Passes and dud bombs as empty moves, which other programs read as passes.
        if (p == dud) {
            out += "]DU[]";
        } else if (p == pass) {
            out += ']';
        } else {
            out += static_cast<char>(96 + p.col);
            out += static_cast<char>(96 + p.row);
            out += ']';
        }
        if (const auto it = info.moveComments.find(static_cast<int>(k));
            it != info.moveComments.end())
            out += "C[" + Escaped(it->second) + "]";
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

SgfParse ParseSgfAs(std::string_view text, int selectedSize, SgfCharset charset,
                    size_t recordLength) {
    return ParseWith(text, selectedSize, recordLength, charset, nullptr);
}

SgfParse ParseSgf(std::string_view text, int selectedSize, size_t recordLength) {
    const auto read = [&](SgfCharset cs, std::string* ca) {
        return ParseWith(text, selectedSize, recordLength, cs, ca);
    };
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
        SgfParse p = read(cs, &ca);
        // A charset the file names itself settles the question, unless the file was written
        // by a program that escaped ']' and '\' byte by byte, inside the characters too.
        if (const std::optional<SgfCharset> named = CharsetFromName(ca)) {
            SgfParse inNamed = *named == cs ? std::move(p) : read(*named, nullptr);
            if (inNamed.ok() || *named == SgfCharset::kBytes) return inNamed;
            SgfParse bytewise = read(SgfCharset::kBytes, nullptr);
            return bytewise.ok() ? bytewise : inNamed;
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
        case SgfParse::Error::kBadSetup:
            return "SGF文件 " + path + " 中摆放棋子的位置“" + Printable(parse.value) +
                   "”无法识别。";
        case SgfParse::Error::kClearedPoints:
            return "SGF文件 " + path + " 用AE从棋盘上拿走棋子，本程序的棋谱无法表示，不能导入。";
        case SgfParse::Error::kBadSize:
            return "SGF文件 " + path + " 的棋盘大小“" + Printable(parse.value) +
                   "”不受支持：只能导入19路、13路和9路的棋谱。";
    }
    return {};
}

std::string SgfCollectionText(const SgfParse& parse, const std::string& path) {
    if (parse.games <= 1) return {};
    return "SGF文件 " + path + " 含有 " + std::to_string(parse.games) + " 局棋，只导入了第一局。";
}

FileResult ExportSgfFile(const CTessikDoc& doc, const std::string& path) {
    SgfHeader header;
    header.info = doc.Info();
    if (!(doc.GetKomi() == Komi::Default())) header.komi = doc.GetKomi().ToString();
    header.handicap = doc.Handicap();
    return WriteFileReplacing(path, SgfText(doc.Record(), doc.BoardSize(), header));
}

FileResult ReadSgfFile(const std::string& path, const CTessikDoc& doc, SgfParse& parse) {
    std::string text;
    if (FileResult r = ReadWholeFile(path, text); !r.ok) return r;
    parse = ParseSgf(text, doc.BoardSize(), doc.Record().size());
    if (!parse.ok()) return FileResult::Fail(SgfErrorText(parse, path));
    return FileResult::Ok();
}

void AppendSgfEntries(CTessikDoc& doc, const SgfParse& parse) {
    if (parse.komi)
        if (const auto komi = Komi::Parse(*parse.komi)) doc.SetKomi(*komi);
    if (parse.handicap && doc.Record().empty()) {
        const std::string& ha = *parse.handicap;
        if (ha.size() == 1 && ha[0] >= '2' && ha[0] <= '9') doc.SetHandicap(ha[0] - '0');
    }
    doc.AppendToRecord(parse.entries);
    // What the file says of the game joins what the game already says; the file's own wins.
    GameInfo info = doc.Info();
    for (const auto& [name, field] : kInfoProperties)
        if (!(parse.info.*field).empty()) info.*field = parse.info.*field;
    if (!parse.info.comment.empty())
        info.comment += (info.comment.empty() ? "" : "\n") + parse.info.comment;
    for (const auto& [entry, text] : parse.info.moveComments) info.moveComments[entry] = text;
    doc.SetInfo(std::move(info));
    doc.SetModifiedFlag(true);
}

FileResult ImportSgfFile(CTessikDoc& doc, const std::string& path) {
    SgfParse parse;
    if (FileResult r = ReadSgfFile(path, doc, parse); !r.ok) return r;
    if (parse.boardSize != doc.BoardSize()) doc.SelectBoardSize(parse.boardSize);
    AppendSgfEntries(doc, parse);
    FileResult done = FileResult::Ok();
    done.notice = SgfCollectionText(parse, path);
    return done;
}
