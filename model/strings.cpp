// Strings, liberties and captures.
#include <algorithm>
#include <bitset>

#include "model/position.h"

namespace {

int FindString(const StringList& list, MovePoint p) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].Lists(p)) return static_cast<int>(i);
    return -1;
}

void MoveToTail(StringList& list, int index) {
    std::rotate(list.begin() + index, list.begin() + index + 1, list.end());
}

bool HasPointOnBoard(const StoneString& s, int n) {
    return std::any_of(s.points.begin(), s.points.end(),
                       [n](MovePoint p) { return IsOnBoard(p, n); });
}

// Forms a fresh list in scan order. Every point is listed at most once there, so a map from
// cell to string answers the searches that AddStoneToStrings makes by walking the list. The
// list's order is that of the strings' last change (a new string, or one that received a
// stone goes to the tail), so each string carries the time of its last change instead.
class ScanOrderBuilder {
  public:
    // The strings of the list being replaced lend their storage to the new ones.
    explicit ScanOrderBuilder(StringList spare) : spare_(std::move(spare)) {}

    void Add(const Layer& layer, MovePoint p) {
        const int k = layer.At(p);
        const auto nbs = Neighbours(p);
        int first = -1;
        for (int i = 0; i < 4 && first < 0; ++i)
            if (layer.At(nbs[i]) == k && OwnerOf(nbs[i]) >= 0) first = i;
        if (first < 0) {
            owner_[Layer::Index(p.col, p.row)] = static_cast<int>(pool_.size());
            changed_.push_back(++clock_);
            if (spare_.empty()) {
                pool_.push_back(StoneString{{p}});
            } else {
                pool_.push_back(std::move(spare_.back()));
                spare_.pop_back();
                pool_.back().points.assign(1, p);
            }
            return;
        }
        const int receiver = OwnerOf(nbs[first]);
        pool_[receiver].points.push_back(p);
        owner_[Layer::Index(p.col, p.row)] = receiver;
        for (int i = first + 1; i < 4; ++i) {
            if (layer.At(nbs[i]) != k) continue;
            const int other = OwnerOf(nbs[i]);
            if (other < 0 || other == receiver) continue;
            for (const MovePoint& q : pool_[other].points) {
                pool_[receiver].points.push_back(q);
                owner_[Layer::Index(q.col, q.row)] = receiver;
            }
            changed_[other] = kAbsorbed;
        }
        changed_[receiver] = ++clock_;
    }

    StringList Finish() {
        std::vector<int> order;
        for (int id = 0; id < static_cast<int>(pool_.size()); ++id)
            if (changed_[id] != kAbsorbed) order.push_back(id);
        std::sort(order.begin(), order.end(),
                  [this](int a, int b) { return changed_[a] < changed_[b]; });
        StringList list;
        list.reserve(order.size());
        for (int id : order) list.push_back(std::move(pool_[id]));
        return list;
    }

  private:
    int OwnerOf(MovePoint q) const {
        return Layer::InArray(q.col, q.row) ? owner_[Layer::Index(q.col, q.row)] : -1;
    }

    static constexpr int kAbsorbed = -1;

    std::vector<StoneString> pool_;
    StringList spare_;
    std::vector<int> changed_;  // per string: the time of its last change, or kAbsorbed
    int clock_ = 0;
    std::array<int, kLayerCells> owner_ = MakeUnowned();
    static std::array<int, kLayerCells> MakeUnowned() {
        std::array<int, kLayerCells> a{};
        a.fill(-1);
        return a;
    }
};

// Re-forms the strings of a layer in scan order: each interior cell is put back just before it
// is added, so only its left and upper neighbours are already in place. Off-board cells keep
// their values and get no strings.
template <class AddCell>
void RescanInterior(Layer& layer, int n, AddCell add) {
    Layer copy;
    for (int c = 1; c <= n; ++c) {
        for (int r = 1; r <= n; ++r) {
            copy.Set(c, r, layer.At(c, r));
            layer.Set(c, r, kEmpty);
        }
    }
    for (int c = 1; c <= n; ++c) {
        for (int r = 1; r <= n; ++r) {
            const int v = copy.At(c, r);
            layer.Set(c, r, v);
            if (v != kEmpty) add(c, r);
        }
    }
}

}  // namespace

void Position::AddStoneToStrings(StringList& list, const Layer& layer, int col, int row) {
    const MovePoint p{col, row};
    const int k = layer.At(p);
    const auto nbs = Neighbours(p);

    // A neighbour of the same value that no string lists (left behind by a hand edit or an
    // off-board record stone) cannot receive the stone; the next one is taken instead.
    int first = -1;
    int receiver = -1;
    for (int i = 0; i < 4 && receiver < 0; ++i) {
        if (layer.At(nbs[i]) != k) continue;
        receiver = FindString(list, nbs[i]);
        if (receiver >= 0) first = i;
    }
    if (receiver < 0) {
        list.push_back(StoneString{{p}});
        return;
    }
    if (first == 0 || !list[receiver].Lists(p)) list[receiver].points.push_back(p);

    for (int i = first + 1; i < 4; ++i) {
        if (layer.At(nbs[i]) != k) continue;
        const int other = FindString(list, nbs[i]);
        if (other < 0 || other == receiver) continue;
        auto& into = list[receiver].points;
        const auto& from = list[other].points;
        into.insert(into.end(), from.begin(), from.end());
        list.erase(list.begin() + other);
        if (other < receiver) --receiver;
    }
    MoveToTail(list, receiver);
}

int Position::CountLiberties(const Layer& layer, const StoneString& s) {
    std::bitset<kLayerCells> counted;
    int liberties = 0;
    for (const MovePoint& p : s.points) {
        for (const MovePoint& q : Neighbours(p)) {
            if (!Layer::InArray(q.col, q.row) || layer.At(q) != kEmpty) continue;
            const int idx = Layer::Index(q.col, q.row);
            if (counted[idx]) continue;
            counted[idx] = true;
            ++liberties;
        }
    }
    return liberties;
}

namespace {

// Black and white strings without a liberty are captured; undecided flowers never are.
bool Captured(const Layer& layer, const StoneString& s) {
    const int k = layer.At(s.points.front());
    return (k == kBlack || k == kWhite) && Position::CountLiberties(layer, s) == 0;
}

}  // namespace

int Position::CapturePass() {
    int onBoard = 0;
    bool removed = false;
    for (size_t i = 0; i < m_holoStrings.size();) {
        const StoneString& s = m_holoStrings[i];
        if (!Captured(m_holoBoard, s)) {
            ++i;
            continue;
        }
        ++m_nCapturedStrings;
        if (HasPointOnBoard(s, size_)) ++onBoard;
        for (const MovePoint& p : s.points) {
            m_holoBoard.Set(p, kEmpty);
            m_bottomBoard.Set(p, kEmpty);
            m_shownBoard.Set(p, kEmpty);
            std::erase_if(m_bottomStrings, [p](const StoneString& b) { return b.Lists(p); });
        }
        m_holoStrings.erase(m_holoStrings.begin() + static_cast<long>(i));
        removed = true;
    }
    // Whole bottom strings went with the captured points; stones of a bottom string that spans
    // two holographic strings must stay reachable, so the list is formed again.
    if (removed) RebuildBottomStrings();
    return onBoard;
}

void Position::CaptureScratch(StringList& list, Layer& layer) {
    for (size_t i = 0; i < list.size();) {
        if (!Captured(layer, list[i])) {
            ++i;
            continue;
        }
        for (const MovePoint& p : list[i].points) layer.Set(p, kEmpty);
        list.erase(list.begin() + static_cast<long>(i));
    }
}

void Position::RunCaptureStep(bool manualCapture) {
    if (!manualCapture) {
        CapturePass();
        m_strCaptureMode = " ";
    } else {
        m_strCaptureMode = "全局手动提吃";
    }
}

void Position::RebuildHoloStrings(std::optional<MovePoint> tail) {
    RebuildStrings(m_holoStrings, m_holoBoard);
    if (!tail) return;
    const int i = FindString(m_holoStrings, *tail);
    if (i >= 0) MoveToTail(m_holoStrings, i);
}

void Position::RebuildBottomStrings() {
    RebuildStrings(m_bottomStrings, m_bottomBoard);
}

void Position::RebuildStrings(StringList& list, Layer& layer) {
    if (algorithms_ == Algorithms::kLiteral)
        RebuildStringsLiteral(list, layer);
    else
        RebuildStringsFast(list, layer);
}

void Position::RebuildStringsFast(StringList& list, Layer& layer) {
    ScanOrderBuilder builder(std::move(list));
    list.clear();
    RescanInterior(layer, size_, [&](int c, int r) { builder.Add(layer, {c, r}); });
    list = builder.Finish();
}

void Position::RebuildStringsLiteral(StringList& list, Layer& layer) {
    list.clear();
    RescanInterior(layer, size_, [&](int c, int r) { AddStoneToStrings(list, layer, c, r); });
}

void Position::TakeOffForReplay(MovePoint p) {
    m_bottomBoard.Set(p, kEmpty);
    m_holoBoard.Set(p, kEmpty);
    m_shownBoard.Set(p, kEmpty);
    RebuildBottomStrings();
    RebuildHoloStrings(std::nullopt);
}

void Position::RemoveStringAt(MovePoint p) {
    if (m_bottomBoard.At(p) == kEmpty) return;
    for (size_t i = 0; i < m_bottomStrings.size();) {
        if (!m_bottomStrings[i].Lists(p)) {
            ++i;
            continue;
        }
        for (const MovePoint& q : m_bottomStrings[i].points) {
            m_bottomBoard.Set(q, kEmpty);
            m_shownBoard.Set(q, kEmpty);
            m_holoBoard.Set(q, kEmpty);
        }
        m_bottomStrings.erase(m_bottomStrings.begin() + static_cast<long>(i));
    }
}

void Position::RemoveStoneAt(MovePoint p) {
    if (m_bottomBoard.At(p) == kEmpty) return;
    m_bottomBoard.Set(p, kEmpty);
    m_shownBoard.Set(p, kEmpty);
    m_holoBoard.Set(p, kEmpty);
    // The emptied point must leave its string, or a later star edit writes a stone there.
    RebuildBottomStrings();
}
