#include "radioimage/search_table_order.h"

#include <utility>

namespace vq {
namespace {

// A tournament tree over positions: each node holds the position that wins
// its range, the smallest key with the lowest position among equal keys, or
// -1 for a range whose positions are all filled.
class Tournament {
public:
    explicit Tournament(std::span<const uint64_t> keys) : keys_(keys.begin(), keys.end()) {
        while (leaves_ < keys_.size()) leaves_ *= 2;
        node_.assign(2 * leaves_, -1);
        for (size_t i = 0; i < keys_.size(); ++i) node_[leaves_ + i] = static_cast<int32_t>(i);
        for (size_t v = leaves_ - 1; v >= 1; --v) node_[v] = Winner(node_[2 * v], node_[2 * v + 1]);
    }
    int32_t Smallest() const { return node_[1]; }
    uint64_t Key(int32_t position) const { return keys_[static_cast<size_t>(position)]; }
    void SetKey(int32_t position, uint64_t key) {
        keys_[static_cast<size_t>(position)] = key;
        Replay(position);
    }
    void Fill(int32_t position) {
        node_[leaves_ + static_cast<size_t>(position)] = -1;
        Replay(position);
    }

private:
    int32_t Winner(int32_t a, int32_t b) const {
        if (a < 0) return b;
        if (b < 0) return a;
        // Equal keys: the lower position wins, as the sort's scan finds it first.
        const uint64_t ka = keys_[static_cast<size_t>(a)], kb = keys_[static_cast<size_t>(b)];
        return kb < ka || (kb == ka && b < a) ? b : a;
    }
    void Replay(int32_t position) {
        for (size_t v = (leaves_ + static_cast<size_t>(position)) / 2; v >= 1; v /= 2)
            node_[v] = Winner(node_[2 * v], node_[2 * v + 1]);
    }

    std::vector<uint64_t> keys_;
    size_t leaves_ = 1;
    std::vector<int32_t> node_;
};

}  // namespace

std::vector<int32_t> SelectionSortOrder(std::span<const uint64_t> keys,
                                        const std::function<void(int32_t)>& beforePosition) {
    const auto n = static_cast<int32_t>(keys.size());
    std::vector<int32_t> origin(keys.size());
    for (int32_t i = 0; i < n; ++i) origin[static_cast<size_t>(i)] = i;
    if (n == 0) return origin;
    Tournament t(keys);
    for (int32_t p = 0; p < n; ++p) {
        if (beforePosition) beforePosition(p);
        const int32_t m = t.Smallest();
        // The exchange: the entry at p moves to m, the smallest one to p.
        if (m != p) {
            std::swap(origin[static_cast<size_t>(p)], origin[static_cast<size_t>(m)]);
            t.SetKey(m, t.Key(p));
        }
        t.Fill(p);
    }
    return origin;
}

}  // namespace vq
