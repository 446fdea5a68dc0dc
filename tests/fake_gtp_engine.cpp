// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// A GTP engine for tests that misbehaves on request. It answers every command with an empty
// success, name and version with its own, and genmove with the next word of --moves (then the
// first point it thinks free).
//   --crlf          end lines with CR LF
//   --split         write each response in two pieces, the '=' first
//   --noise         write diagnostics to standard error before each response
//   --moves W,...   genmove answers; "hang" never answers, "exit" leaves without answering,
//                   "kill" dies of SIGKILL without answering, "slow" answers after --slow-ms,
//                   "long" answers with a response of many lines, "chatty" answers after 4 MB
//                   of diagnostics, "babble" writes diagnostics for ever, "flood" starts a
//                   response and writes lines to it for ever, "stream" answers twice at once
//                   and then goes on answering for ever, "twice" answers again 50 ms later
//   --slow-ms MS    delay of "slow" (default 500)
//   --top-moves V,... lists top_moves_white and top_moves_black among its commands and answers
//                   them with these vertices, best first, each with a value; reg_genmove with
//                   the first of them; without it list_commands shows no such command
//   --dead V,...    lists final_status_list among its commands and answers "final_status_list
//                   dead" with these vertices
//   --log FILE      appends every command line received, and after a genmove a line "= V"
//                   with the answer it gave
//   --linger        answers quit but does not leave
//   --quit-ms MS    after answering quit takes MS to leave, and logs "left" just before
//   --deaf-after N  after N commands closes its standard input and stays
//   --mute-after N  after N commands closes its standard output and error, and reads on
//   --refuse        answers every command with an error, and leaves on quit
//   --start-ms MS   takes MS before it reads its first command
//   --hang-on CMD   never answers the command CMD (quit too), and stays
//   --half-reply CMD  answers CMD with "=" and a single line end: a response that never ends
//   --garbage CMD   answers CMD with bytes of no response and then two responses
//   --once FILE     misbehaves (--moves, --start-ms, --hang-on, --half-reply, --garbage) only
//                   when FILE does not exist yet, and creates it: a later start behaves
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Options {
    bool crlf = false;
    bool split = false;
    bool noise = false;
    bool linger = false;
    bool refuse = false;
    int deafAfter = -1;
    int muteAfter = -1;
    int slowMs = 500;
    int quitMs = 0;
    int startMs = 0;
    std::string hangOn, halfReply, garbage, once;
    std::vector<std::string> moves;
    std::vector<std::string> topMoves;
    bool hasTopMoves = false;
    std::vector<std::string> dead;
    bool hasDead = false;
    std::string log;
};

void WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0) std::exit(1);
        done += static_cast<size_t>(n);
    }
}

void Sleep(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

class Engine {
  public:
    explicit Engine(Options options) : o_(std::move(options)) {}

    void Respond(const std::string& body) {
        const std::string eol = o_.crlf ? "\r\n" : "\n";
        if (o_.noise) WriteAll(2, "thinking..." + eol + eol + "  score 3 = 4" + eol);
        std::string text;
        std::istringstream lines(body);
        for (std::string line; std::getline(lines, line);) text += line + eol;
        text += eol;
        if (o_.split) {
            WriteAll(1, text.substr(0, 1));
            Sleep(30);
            text.erase(0, 1);
        }
        WriteAll(1, text);
    }

    std::string FirstFree() const {
        for (int number = 1; number <= size_; ++number)
            for (int col = 1; col <= size_; ++col) {
                const char letter = static_cast<char>(col <= 8 ? 'A' + col - 1 : 'A' + col);
                const std::string v = letter + std::to_string(number);
                if (!taken_.count(v)) return v;
            }
        return "PASS";
    }

    void GenMove() {
        const std::string word = next_ < o_.moves.size() ? o_.moves[next_++] : FirstFree();
        if (word == "hang") {
            for (;;) Sleep(1000);
        }
        if (word == "exit") std::exit(0);
        if (word == "kill") ::raise(SIGKILL);
        const std::string diagnostics = "diagnostics " + std::string(100, '.') + "\n";
        if (word == "chatty") {
            for (int i = 0; i < (4 << 20) / static_cast<int>(diagnostics.size()); ++i)
                WriteAll(2, diagnostics);
            Take(FirstFree());
            return;
        }
        if (word == "twice") {
            const std::string v = FirstFree();
            Take(v);
            Sleep(50);
            Respond("= " + v);
            return;
        }
        // Writing stops only when the reader is gone.
        if (word == "babble") {
            for (;;) WriteAll(2, diagnostics);
        }
        if (word == "flood") {
            WriteAll(1, "= A1\n");
            const std::string line = std::string(1000, 'x') + "\n";
            for (;;) WriteAll(1, line);
        }
        if (word == "stream") {
            const std::string response = "= " + FirstFree() + "\n\n";
            WriteAll(1, response + response);
            for (;;) WriteAll(1, response);
        }
        if (word == "slow") {
            Sleep(o_.slowMs);
            Take(FirstFree());
            return;
        }
        if (word == "long") {
            const std::string v = FirstFree();
            taken_.insert(v);
            history_.push_back(v);
            LogAnswer(v);
            Respond("= " + v + "\n" + std::string(150, 'x') + "\n" + std::string(150, 'y'));
            return;
        }
        Take(word);
    }

    void Take(const std::string& v) {
        taken_.insert(v);
        history_.push_back(v);
        LogAnswer(v);
        Respond("= " + v);
    }

    void LogAnswer(const std::string& v) {
        if (log_.is_open()) log_ << "= " << v << std::endl;
    }

    int Run() {
        if (!o_.log.empty()) log_.open(o_.log, std::ios::app);
        for (std::string line; std::getline(std::cin, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (log_.is_open()) log_ << line << std::endl;
            std::istringstream words(line);
            std::string command, colour, vertex;
            words >> command;
            if (muted_) {
                continue;
            } else if (!o_.hangOn.empty() && command == o_.hangOn) {
                for (;;) Sleep(1000);
            } else if (!o_.halfReply.empty() && command == o_.halfReply) {
                WriteAll(1, o_.crlf ? "=\r\n" : "=\n");
            } else if (!o_.garbage.empty() && command == o_.garbage) {
                WriteAll(1, std::string("\x01\xff junk ?\n") + "= \n\n= \n\n");
            } else if (o_.refuse) {
                Respond("? unknown command");
                if (command == "quit") return 0;
            } else if (command == "boardsize") {
                words >> size_;
                Respond("=");
            } else if (command == "clear_board") {
                taken_.clear();
                history_.clear();
                Respond("=");
            } else if (command == "play") {
                words >> colour >> vertex;
                taken_.insert(vertex);
                history_.push_back(vertex);
                Respond("=");
            } else if (command == "undo") {
                if (!history_.empty()) {
                    taken_.erase(history_.back());
                    history_.pop_back();
                }
                Respond("=");
            } else if (command == "genmove") {
                GenMove();
            } else if (command == "list_commands") {
                std::string list =
                    "= boardsize\nclear_board\ngenmove\nkomi\nlist_commands\nplay\nquit\nundo";
                if (o_.hasTopMoves) list += "\ntop_moves_black\ntop_moves_white";
                if (o_.hasDead) list += "\nfinal_status_list";
                Respond(list);
            } else if (o_.hasDead && line == "final_status_list dead") {
                std::string answer = "=";
                for (const std::string& v : o_.dead) answer += " " + v;
                Respond(answer);
            } else if (o_.hasTopMoves && command.rfind("top_moves_", 0) == 0) {
                std::string answer = "=";
                int value = 30;
                for (const std::string& v : o_.topMoves)
                    answer += " " + v + " " + std::to_string(value--);
                Respond(answer);
            } else if (command == "reg_genmove") {
                Respond("= " + (o_.topMoves.empty() ? FirstFree() : o_.topMoves.front()));
            } else if (command == "name") {
                Respond("= Fake GTP engine");
            } else if (command == "version") {
                Respond("= 1.0");
            } else if (command == "quit") {
                Respond("=");
                if (o_.quitMs > 0) {
                    Sleep(o_.quitMs);
                    if (log_.is_open()) log_ << "left" << std::endl;
                }
                if (!o_.linger) return 0;
                for (;;) Sleep(1000);
            } else {
                Respond("=");
            }
            if (++handled_ == o_.deafAfter) {
                ::close(0);
                for (;;) Sleep(1000);
            }
            if (handled_ == o_.muteAfter) {
                ::close(1);
                ::close(2);
                muted_ = true;
            }
        }
        return 0;
    }

  private:
    Options o_;
    std::ofstream log_;
    int size_ = 19;
    size_t next_ = 0;
    int handled_ = 0;
    bool muted_ = false;
    std::set<std::string> taken_;
    std::vector<std::string> history_;
};

}  // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--crlf") {
            o.crlf = true;
        } else if (a == "--start-ms" && i + 1 < argc) {
            o.startMs = std::atoi(argv[++i]);
        } else if (a == "--hang-on" && i + 1 < argc) {
            o.hangOn = argv[++i];
        } else if (a == "--half-reply" && i + 1 < argc) {
            o.halfReply = argv[++i];
        } else if (a == "--garbage" && i + 1 < argc) {
            o.garbage = argv[++i];
        } else if (a == "--once" && i + 1 < argc) {
            o.once = argv[++i];
        } else if (a == "--split") {
            o.split = true;
        } else if (a == "--noise") {
            o.noise = true;
        } else if (a == "--linger") {
            o.linger = true;
        } else if (a == "--refuse") {
            o.refuse = true;
        } else if (a == "--moves" && i + 1 < argc) {
            std::istringstream list(argv[++i]);
            for (std::string w; std::getline(list, w, ',');) o.moves.push_back(w);
        } else if (a == "--dead" && i + 1 < argc) {
            o.hasDead = true;
            std::istringstream list(argv[++i]);
            for (std::string w; std::getline(list, w, ',');) o.dead.push_back(w);
        } else if (a == "--top-moves" && i + 1 < argc) {
            o.hasTopMoves = true;
            std::istringstream list(argv[++i]);
            for (std::string w; std::getline(list, w, ',');) o.topMoves.push_back(w);
        } else if (a == "--slow-ms" && i + 1 < argc) {
            o.slowMs = std::atoi(argv[++i]);
        } else if (a == "--quit-ms" && i + 1 < argc) {
            o.quitMs = std::atoi(argv[++i]);
        } else if (a == "--deaf-after" && i + 1 < argc) {
            o.deafAfter = std::atoi(argv[++i]);
        } else if (a == "--mute-after" && i + 1 < argc) {
            o.muteAfter = std::atoi(argv[++i]);
        } else if (a == "--log" && i + 1 < argc) {
            o.log = argv[++i];
        } else {
            std::cerr << "fake_gtp_engine: unknown argument " << a << '\n';
            return 2;
        }
    }
    if (!o.once.empty()) {
        if (std::ifstream(o.once).good()) {
            o.moves.clear();
            o.startMs = 0;
            o.hangOn = o.halfReply = o.garbage = "";
        } else {
            std::ofstream(o.once) << "started\n";
        }
    }
    Sleep(o.startMs);
    return Engine(o).Run();
}
