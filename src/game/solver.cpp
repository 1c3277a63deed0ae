#include "solver.h"

#include <algorithm>
#include <bit>
#include <cassert>

namespace jadeleaf {

namespace {

constexpr int NoPlace = -1;

// A set of places, place p being tile number p + 1.
struct Places
{
    std::array<std::uint64_t, 3> w{};

    bool test(int p) const { return (w[p >> 6] >> (p & 63)) & 1u; }
    void set(int p) { w[p >> 6] |= std::uint64_t{1} << (p & 63); }
    void reset(int p) { w[p >> 6] &= ~(std::uint64_t{1} << (p & 63)); }
};

// How the places lie against each other; the same for every deal, read from a built board so
// that the solver's free rule rests on the same links as the game's.
struct Layout
{
    std::array<std::array<int, 2>, TileCount> left{};
    std::array<std::array<int, 2>, TileCount> right{};
    std::array<int, TileCount> above{};    // the place lying directly on it
    std::array<Places, TileCount> stack{}; // every place above it, however high
    // The places whose freedom can change when this one leaves the table.
    std::array<std::array<int, 6>, TileCount> affected{};
    std::array<int, TileCount> affectedCount{};

    bool sideBlocked(const std::array<int, 2> &side, const Places &present) const
    {
        return side[0] != NoPlace && present.test(side[0]) &&
               (side[1] == NoPlace || present.test(side[1]));
    }

    // Board::IsFree from the set of places in play: nothing on it, and not every neighbour
    // on both sides still there (a tile beside two neighbours opens when either goes).
    bool isFree(const Places &present, int p) const
    {
        if (!present.test(p))
            return false;
        if (above[p] != NoPlace && present.test(above[p]))
            return false;
        return !(sideBlocked(left[p], present) && sideBlocked(right[p], present));
    }

    // Whether one of the two lies somewhere above the other, so that it must leave first.
    bool stacked(int a, int b) const { return stack[a].test(b) || stack[b].test(a); }
};

Layout readLayout()
{
    Board board;
    board.Build(DeckArray{});
    Layout layout;
    layout.above.fill(NoPlace);
    const auto place = [](int tile) { return tile > 0 ? tile - 1 : NoPlace; };
    for (int t = 1; t <= TileCount; ++t) {
        const TileRecord &r = board.tile(t);
        const int p = t - 1;
        layout.left[p] = {place(r.LeftNeighbour[0]), place(r.LeftNeighbour[1])};
        layout.right[p] = {place(r.RightNeighbour[0]), place(r.RightNeighbour[1])};
        for (int below : r.Below)
            if (below > 0)
                layout.above[below - 1] = p;
    }
    const auto affects = [&layout](int leaving, int other) {
        auto &list = layout.affected[leaving];
        int &count = layout.affectedCount[leaving];
        if (std::find(list.begin(), list.begin() + count, other) == list.begin() + count) {
            assert(count < static_cast<int>(list.size()));
            list[count++] = other;
        }
    };
    for (int p = 0; p < TileCount; ++p) {
        for (int a = layout.above[p]; a != NoPlace; a = layout.above[a])
            layout.stack[p].set(a);
        for (const auto *side : {&layout.left[p], &layout.right[p]})
            for (int neighbour : *side)
                if (neighbour != NoPlace)
                    affects(neighbour, p);
        if (layout.above[p] != NoPlace)
            affects(layout.above[p], p);
    }
    return layout;
}

const Layout &layout()
{
    static const Layout instance = readLayout();
    return instance;
}

// Fixed keys, so that the table's use, and with it every answer, repeats from run to run.
std::array<std::uint64_t, TileCount> makeKeys()
{
    std::array<std::uint64_t, TileCount> keys{};
    std::uint64_t state = 0x6a09e667f3bcc909u;
    for (auto &key : keys) { // splitmix64
        std::uint64_t z = (state += 0x9e3779b97f4a7c15u);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
        key = z ^ (z >> 31);
    }
    return keys;
}

const std::array<std::uint64_t, TileCount> Keys = makeKeys();

const std::array<std::uint64_t, TileCount> BarKeys = [] {
    std::array<std::uint64_t, TileCount> keys{};
    for (int p = 0; p < TileCount; ++p)
        keys[p] = std::rotl(Keys[p], 32) * 0x9e3779b97f4a7c15u;
    return keys;
}();

struct Position
{
    Places present;
    Places free;
    // Two free tiles of a four-tile set that are not to be paired with each other.
    Places barred;
    std::uint64_t hash = 0;
    int tilesLeft = 0;
    std::array<std::uint8_t, SetCount> remaining{};
    std::array<std::uint8_t, SetCount> freeCount{};
};

// One way on for one set: remove two free tiles now, or bar two free tiles from pairing.
struct Choice
{
    int set = 0;
    int first = 0;
    int second = 0;
    bool bar = false;
    int opened = 0; // tiles the removal opens
};

enum class Scan { Open, Forced, Lost };

// A set of four splits into two pairs in three ways; split k pairs member 0 with member k + 1.
// The split that pairs members i and j:
constexpr std::array<std::array<int, 4>, 4> SplitOf = {{
    {-1, 0, 1, 2},
    {0, -1, 2, 1},
    {1, 2, -1, 0},
    {2, 1, 0, -1},
}};

} // namespace

// The search decides how each set's tiles pair up, not the order of removals: once the pairs
// are fixed, a pair whose two tiles are free can go at once, since removing tiles only ever
// opens others. So the quick search either removes a free pair now or bars it, and the
// thorough one also fixes a set's split before its tiles are free; nothing else is tried.
class Solver::Search
{
public:
    Search(Solver &solver, const Board &board, const SolveLimits &limits)
        : m_layout(layout()), m_table(solver.m_table), m_generation(++solver.m_generation),
          m_limits(limits), m_start(std::chrono::steady_clock::now())
    {
        m_set.fill(-1);
        for (auto &members : m_members)
            members.fill(NoPlace);
        for (int t = 1; t <= TileCount; ++t) {
            const TileRecord &r = board.tile(t);
            const int p = t - 1;
            if (!r.InPlay)
                continue;
            m_root.present.set(p);
            m_root.hash ^= Keys[p];
            ++m_root.tilesLeft;
            if (!IsValidSet(r.SetNumber)) {
                m_unmatchable = true;
                continue;
            }
            const int s = r.SetNumber - 1;
            m_set[p] = s;
            if (m_root.remaining[s] < m_members[s].size()) {
                m_index[p] = m_root.remaining[s];
                m_members[s][m_root.remaining[s]] = p;
            }
            ++m_root.remaining[s];
        }
        for (int p = 0; p < TileCount; ++p) {
            if (m_set[p] < 0 || m_root.remaining[m_set[p]] > 4)
                continue; // not searched
            int n = 0;
            for (int u : m_members[m_set[p]])
                if (u != NoPlace && u != p)
                    m_mates[p][n++] = {u, SplitOf[m_index[p]][m_index[u]]};
        }
        for (int p = 0; p < TileCount; ++p)
            if (m_set[p] >= 0 && m_layout.isFree(m_root.present, p)) {
                m_root.free.set(p);
                ++m_root.freeCount[m_set[p]];
            }
    }

    SolveResult run()
    {
        SolveResult result;
        if (std::any_of(m_root.remaining.begin(), m_root.remaining.end(),
                        [](int n) { return n > 4; })) {
            return result; // more than four of a kind: never dealt, not searched
        }
        Probe probe = m_unmatchable || !everySetCanBePaired() ? Probe::Lost : Probe::Narrowed;
        while (probe == Probe::Narrowed)
            probe = ruleOutSplits(m_root);
        if (probe == Probe::Lost) {
            result.answer = Winnable::No;
            return result;
        }
        // Most deals fall to the quick search; the rest get the thorough one, which asks at
        // every position which splits are still possible. What the quick one found lost stays
        // lost.
        const auto possible = m_possible;
        m_nodeLimit = std::min(m_limits.maxNodes, m_limits.quickNodes);
        Outcome outcome = explore(m_root, 0);
        if (outcome == Outcome::Stopped && m_nodes < m_limits.maxNodes) {
            m_possible = possible;
            m_path.clear();
            m_probing = true;
            m_nodeLimit = m_limits.maxNodes;
            outcome = explore(m_root, 0);
        }
        switch (outcome) {
        case Outcome::Won:
            result.answer = Winnable::Yes;
            result.moves = m_path;
            break;
        case Outcome::Lost:
            result.answer = Winnable::No;
            break;
        case Outcome::Stopped:
            break;
        }
        result.nodes = m_nodes;
        return result;
    }

private:
    enum class Outcome { Won, Lost, Stopped };
    enum class Probe { Same, Narrowed, Lost };

    // A tile leaves with another of its set, so an odd count never clears, nor a set whose
    // every split into two pairs needs a tile to leave before a tile lying on it. Notes the
    // splits that remain possible.
    bool everySetCanBePaired()
    {
        for (int s = 0; s < SetCount; ++s) {
            const auto &m = m_members[s];
            switch (m_root.remaining[s]) {
            case 0:
                break;
            case 2:
                m_possible[s] = m_layout.stacked(m[0], m[1]) ? 0 : 1;
                break;
            case 4:
                m_possible[s] =
                    static_cast<std::uint8_t>(splitPossible(m[0], m[1], m[2], m[3]) |
                                              splitPossible(m[0], m[2], m[1], m[3]) << 1 |
                                              splitPossible(m[0], m[3], m[1], m[2]) << 2);
                break;
            default:
                return false;
            }
            if (m_root.remaining[s] > 0 && m_possible[s] == 0)
                return false;
        }
        return true;
    }

    // A split with which even the loose game cannot clear the table is never part of a win.
    // Ruling one out can rule out others: the caller asks again until nothing changes.
    Probe ruleOutSplits(const Position &position)
    {
        if (!looselyClears(position))
            return Probe::Lost;
        Probe outcome = Probe::Same;
        for (int s = 0; s < SetCount; ++s) {
            if (position.remaining[s] < 4 || (m_possible[s] & (m_possible[s] - 1)) == 0)
                continue;
            for (int k = 0; k < 3; ++k) {
                const std::uint8_t possible = m_possible[s];
                if (!(possible >> k & 1))
                    continue;
                m_possible[s] = static_cast<std::uint8_t>(1 << k);
                const bool clears = looselyClears(position, s);
                m_possible[s] = possible;
                if (!clears) {
                    m_possible[s] &= static_cast<std::uint8_t>(~(1 << k));
                    outcome = Probe::Narrowed;
                }
            }
            if (m_possible[s] == 0)
                return Probe::Lost;
        }
        return outcome;
    }

    // Whether some split still possible pairs the two members of one set.
    bool mayPair(int a, int b) const
    {
        return m_possible[m_set[a]] >> SplitOf[m_index[a]][m_index[b]] & 1;
    }

    // Pairs {a, b} and {c, d}: neither pair may hold a tile lying on its partner, and the two
    // pairs cannot each need the other gone first.
    bool splitPossible(int a, int b, int c, int d) const
    {
        const Layout &l = m_layout;
        if (l.stacked(a, b) || l.stacked(c, d))
            return false;
        const auto under = [&l](int low, int high) { return l.stack[low].test(high); };
        const bool firstWaits = under(a, c) || under(a, d) || under(b, c) || under(b, d);
        const bool secondWaits = under(c, a) || under(c, b) || under(d, a) || under(d, b);
        return !(firstWaits && secondWaits);
    }

    void removePlace(Position &position, int p) const
    {
        const int s = m_set[p];
        position.present.reset(p);
        position.hash ^= Keys[p];
        --position.tilesLeft;
        --position.remaining[s];
        if (position.free.test(p)) {
            position.free.reset(p);
            --position.freeCount[s];
        }
        // A removal never closes a tile, so only the ones it may open are looked at.
        const auto &affected = m_layout.affected[p];
        for (int i = 0; i < m_layout.affectedCount[p]; ++i) {
            const int q = affected[i];
            if (m_set[q] >= 0 && !position.free.test(q) && m_layout.isFree(position.present, q)) {
                position.free.set(q);
                ++position.freeCount[m_set[q]];
            }
        }
    }

    void apply(Position &position, const Choice &choice)
    {
        if (choice.bar) {
            position.barred.set(choice.first);
            position.barred.set(choice.second);
            position.hash ^= BarKeys[choice.first] ^ BarKeys[choice.second];
            return;
        }
        // With two or no tiles left the set has nothing to bar.
        for (int p : m_members[choice.set])
            if (p != NoPlace && position.barred.test(p)) {
                position.barred.reset(p);
                position.hash ^= BarKeys[p];
            }
        removePlace(position, choice.first);
        removePlace(position, choice.second);
        m_path.push_back({choice.first + 1, choice.second + 1});
    }

    // Tiles that removing a and b would open.
    int opened(const Position &position, int a, int b) const
    {
        Places after = position.present;
        after.reset(a);
        after.reset(b);
        int count = 0;
        for (int p : {a, b}) {
            const auto &affected = m_layout.affected[p];
            for (int i = 0; i < m_layout.affectedCount[p]; ++i) {
                const int q = affected[i];
                count += !position.free.test(q) && m_layout.isFree(after, q);
            }
        }
        return count;
    }

    // The ways on for set s. Removing a pair is left out when the two tiles it leaves could
    // never pair (one lies on the other); barring a pair is left out when no other split of
    // the four can work. Returns false when the set can no longer be cleared.
    bool setChoices(const Position &position, int s, std::vector<Choice> &choices) const
    {
        const int remaining = position.remaining[s];
        if (remaining == 0 || position.freeCount[s] < 2)
            return true;
        std::array<int, 4> free{};
        int freeTiles = 0;
        for (int p : m_members[s])
            if (p != NoPlace && position.free.test(p))
                free[freeTiles++] = p;
        const std::size_t before = choices.size();
        if (remaining == 2) {
            choices.push_back({s, free[0], free[1], false, opened(position, free[0], free[1])});
            return true;
        }
        for (int i = 0; i < freeTiles; ++i)
            for (int j = i + 1; j < freeTiles; ++j) {
                // A possible split never leaves one tile on its partner.
                if ((position.barred.test(free[i]) && position.barred.test(free[j])) ||
                    !mayPair(free[i], free[j]))
                    continue;
                choices.push_back({s, free[i], free[j], false, opened(position, free[i], free[j])});
            }
        if (freeTiles == 2) {
            const int a = free[0], b = free[1];
            if (position.barred.test(a))
                return true; // waits for a third tile to open
            if (m_possible[s] & ~(1 << SplitOf[m_index[a]][m_index[b]]))
                choices.push_back({s, a, b, true, -1});
        }
        return choices.size() > before;
    }

    // Every set's ways on, or the one way a set is left with, or that some set is stuck.
    Scan scan(const Position &position, std::vector<Choice> &choices, Choice &forced) const
    {
        choices.clear();
        for (int s = 0; s < SetCount; ++s) {
            const std::size_t before = choices.size();
            if (!setChoices(position, s, choices))
                return Scan::Lost;
            const std::size_t added = choices.size() - before;
            // A set left with one way on takes it now: every win from here pairs its tiles
            // that way, and a removal of two free tiles that pair anyway may come first. A set
            // all of whose tiles are free goes at once in any allowed way: moving those
            // removals to the front keeps any winning order winning.
            const bool allFree =
                position.remaining[s] > 0 && position.freeCount[s] == position.remaining[s];
            if (added == 1 || (added > 0 && allFree)) {
                forced = choices[before];
                return Scan::Forced;
            }
        }
        return Scan::Open;
    }

    // A loose version of the game that is won whenever the real one is: a tile may go once
    // it is free and some other tile of its set (not barred with it) is free or gone, each
    // tile on its own. Removals there only open more, so its outcome does not depend on the
    // order; when even it cannot clear the table, the real game cannot either.
    //
    // With a set to watch, the caller knows that the loose game cleared before that set was
    // held to fewer splits: once the set's last tile goes, the game is no tighter than that
    // one, which clears from any position with fewer tiles. Should another set have been
    // narrowed meanwhile, a split may be kept that could have gone: time lost, never an answer.
    bool looselyClears(const Position &position, int watched = NoPlace) const
    {
        Places left = position.present;
        int tilesLeft = position.tilesLeft;
        int watchedLeft = watched == NoPlace ? -1 : position.remaining[watched];
        std::array<int, TileCount> queue;
        Places queued;
        int size = 0;
        const auto push = [&](int p) {
            if (p != NoPlace && left.test(p) && !queued.test(p)) {
                queued.set(p);
                queue[size++] = p;
            }
        };
        for (int word = 0; word < 3; ++word)
            for (std::uint64_t bits = position.free.w[word]; bits; bits &= bits - 1)
                push(word * 64 + std::countr_zero(bits));
        while (size > 0) {
            const int t = queue[--size];
            queued.reset(t);
            if (!m_layout.isFree(left, t))
                continue;
            const int s = m_set[t];
            const std::uint8_t possible = m_possible[s];
            const bool barred = position.barred.test(t);
            bool partner = false;
            for (const Mate &mate : m_mates[t]) {
                const int u = mate.place;
                if (u == NoPlace)
                    break;
                if (!(possible >> mate.split & 1) || !position.present.test(u) ||
                    (barred && position.barred.test(u)))
                    continue;
                if (!left.test(u) || m_layout.isFree(left, u)) {
                    partner = true;
                    break;
                }
            }
            if (!partner)
                continue;
            left.reset(t);
            if (--tilesLeft == 0 || (s == watched && --watchedLeft == 0))
                return true;
            const auto &affected = m_layout.affected[t];
            for (int i = 0; i < m_layout.affectedCount[t]; ++i)
                push(affected[i]);
            for (const Mate &mate : m_mates[t])
                push(mate.place);
        }
        return false;
    }

    bool knownLost(const Position &position) const
    {
        const std::size_t bucket = position.hash & (m_table.size() - 1) & ~std::size_t{3};
        for (std::size_t k = 0; k < 4; ++k) {
            const Entry &e = m_table[bucket + k];
            if (e.generation == m_generation && e.present == position.present.w &&
                e.barred == position.barred.w && e.possible == packedPossible())
                return true;
        }
        return false;
    }

    void rememberLost(const Position &position)
    {
        const std::size_t bucket = position.hash & (m_table.size() - 1) & ~std::size_t{3};
        std::size_t slot = bucket + (position.hash >> 62);
        for (std::size_t k = 0; k < 4; ++k)
            if (m_table[bucket + k].generation != m_generation) {
                slot = bucket + k;
                break;
            }
        m_table[slot] = {position.present.w, position.barred.w, packedPossible(), m_generation};
    }

    // Whether a position is lost can depend on the splits still allowed, three bits a set.
    std::array<std::uint64_t, 2> packedPossible() const
    {
        std::array<std::uint64_t, 2> packed{};
        for (int s = 0; s < SetCount; ++s)
            packed[s / 21] |= std::uint64_t{m_possible[s]} << (s % 21 * 3);
        return packed;
    }

    // The set whose split the thorough search decides next: one with the fewest splits left,
    // and of those the one with the most tiles free. NoPlace when every split is decided.
    int setToSplit(const Position &position) const
    {
        int best = NoPlace;
        int bestSplits = 4;
        for (int s = 0; s < SetCount; ++s) {
            const int splits = std::popcount(m_possible[s]);
            if (position.remaining[s] < 4 || splits < 2)
                continue;
            if (splits < bestSplits ||
                (splits == bestSplits && position.freeCount[s] > position.freeCount[best])) {
                best = s;
                bestSplits = splits;
            }
        }
        return best;
    }

    bool outOfTime() const
    {
        if (!m_limits.maxTime || m_nodes % 1024 != 0)
            return false;
        return std::chrono::steady_clock::now() - m_start >= *m_limits.maxTime;
    }

    Outcome explore(Position position, int depth)
    {
        const std::size_t pathLength = m_path.size();
        std::vector<Choice> &choices = m_choices[depth];
        // What this position rules out holds below it only.
        const auto possible = m_possible;
        const auto lost = [&] {
            m_possible = possible;
            m_path.resize(pathLength);
            return Outcome::Lost;
        };
        Choice forced;
        for (;;) {
            Scan state;
            while ((state = scan(position, choices, forced)) == Scan::Forced)
                apply(position, forced);
            if (position.tilesLeft == 0)
                return Outcome::Won;
            if (state == Scan::Lost || knownLost(position))
                return lost();
            if (!m_probing) {
                if (!looselyClears(position))
                    return lost();
                break;
            }
            const auto before = m_possible;
            const Probe probe = ruleOutSplits(position);
            if (probe == Probe::Lost) {
                m_possible = before;
                rememberLost(position);
                return lost();
            }
            if (probe == Probe::Same)
                break;
        }
        if (m_nodes >= m_nodeLimit || outOfTime())
            return Outcome::Stopped;
        ++m_nodes;

        // The thorough search fixes how one set pairs up, and so many tiles at once.
        if (m_probing) {
            if (const int set = setToSplit(position); set != NoPlace) {
                const auto narrowed = m_possible;
                for (int k = 0; k < 3; ++k) {
                    if (!(narrowed[set] >> k & 1))
                        continue;
                    m_possible = narrowed;
                    m_possible[set] = static_cast<std::uint8_t>(1 << k);
                    const Outcome outcome = explore(position, depth + 1);
                    if (outcome != Outcome::Lost)
                        return outcome;
                }
                m_possible = narrowed;
                rememberLost(position);
                return lost();
            }
        }

        // Branch on the set of the removal that opens most; its removals first, the bar last.
        const auto best =
            std::max_element(choices.begin(), choices.end(),
                             [](const Choice &x, const Choice &y) { return x.opened < y.opened; });
        if (best == choices.end()) { // every set waits for a tile that nothing can open
            rememberLost(position);
            return lost();
        }
        const int set = best->set;
        std::erase_if(choices, [set](const Choice &c) { return c.set != set; });
        std::stable_sort(choices.begin(), choices.end(),
                         [](const Choice &x, const Choice &y) { return x.opened > y.opened; });
        const auto narrowed = m_possible;
        for (std::size_t i = 0; i < choices.size(); ++i) {
            m_possible = narrowed;
            Position next = position;
            const std::size_t before = m_path.size();
            apply(next, choices[i]);
            const Outcome outcome = explore(next, depth + 1);
            if (outcome != Outcome::Lost)
                return outcome;
            m_path.resize(before);
        }
        m_possible = narrowed;
        rememberLost(position);
        return lost();
    }

    const Layout &m_layout;
    std::vector<Entry> &m_table;
    const std::uint64_t m_generation;
    const SolveLimits &m_limits;
    const std::chrono::steady_clock::time_point m_start;

    Position m_root;
    bool m_unmatchable = false;
    std::array<int, TileCount> m_set{};
    std::array<std::array<int, 4>, SetCount> m_members{};
    std::array<int, TileCount> m_index{}; // of the place among its set's members
    struct Mate
    {
        int place = NoPlace;
        int split = 0; // the split that pairs the two
    };
    // The other members of each place's set.
    std::array<std::array<Mate, 3>, TileCount> m_mates{};
    // The splits of each set that may still be part of a win, one bit each.
    std::array<std::uint8_t, SetCount> m_possible{};
    // One list per depth, kept between positions: each step removes a pair, bars one or
    // decides a split.
    std::array<std::vector<Choice>, TileCount + SetCount> m_choices;
    std::vector<std::array<int, 2>> m_path;
    std::uint64_t m_nodes = 0;
    std::uint64_t m_nodeLimit = 0;
    bool m_probing = false;
};

bool SolverSeesFree(const Board &board, int tileNumber)
{
    Places present;
    for (int t = 1; t <= TileCount; ++t)
        if (board.tile(t).InPlay)
            present.set(t - 1);
    return layout().isFree(present, tileNumber - 1);
}

Solver::Solver() : m_table(TableEntries) {}

SolveResult Solver::solve(const Board &board, const SolveLimits &limits)
{
    return Search(*this, board, limits).run();
}

} // namespace jadeleaf
