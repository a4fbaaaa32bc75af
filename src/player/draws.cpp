/*
 * Turns rolls and weights into item grades, sets of options and rings of skills. Options and
 * skills go through DrawWeighted, where a weight of 0 is how a row is shut out of a draw.
 * DrawSkills first fixes a ring size that can be filled, which its fallback relies on.
 */
#include "player/draws.h"

#include <bitset>
#include <set>

namespace mirelo {
namespace {

constexpr int kMaxSkillRedraws = 1000;

// The longest ring of at most `count` skills that the candidates can fill. Two skills can only alternate.
int PossibleRingSize(std::span<const SkillCandidate> candidates, int count) {
    std::set<int> different;
    for (const SkillCandidate& candidate : candidates) {
        if (candidate.weight > 0) different.insert(candidate.index);
    }
    if (different.size() < 2) return std::min(count, static_cast<int>(different.size()));
    // An odd ring of two skills would end on the one it began with, so a count of 5 becomes 4;
    // three or more fill any count.
    return different.size() == 2 && count > 1 ? count - count % 2 : count;
}

bool NeighboursDiffer(const std::vector<int>& ring) {
    return ring.size() < 2 || (std::ranges::adjacent_find(ring) == ring.end() && ring.front() != ring.back());
}

}  // namespace

int ItemGradeOfRoll(std::span<const float> chances, int roll) {
    float reach = 0;
    for (std::size_t i = 0; i < chances.size(); ++i) {
        reach += chances[i] * 1000.0f;
        // Chances of 0.5, 0.25 and 0.25 reach 500, 750 and 1000, so a roll of 600 gives grade 2.
        if (static_cast<float>(roll) < reach) return static_cast<int>(i) + 1;
    }
    return 1;
}

std::vector<int> DrawOptions(std::span<const OptionEffectTableData> options, int count) {
    std::vector<int> drawn;
    std::bitset<kStatCount> taken;
    const auto weightOf = [&taken](const OptionEffectTableData& option) {
        return taken[static_cast<std::size_t>(option.effecttype)] ? 0 : option.weight;
    };
    while (std::ssize(drawn) < count) {
        const OptionEffectTableData* option = DrawWeighted(options, weightOf);
        if (!option) break;
        taken.set(static_cast<std::size_t>(option->effecttype));
        drawn.push_back(option->index);
    }
    return drawn;
}

std::vector<int> DrawSkills(std::span<const SkillCandidate> candidates, int count) {
    // A negative count must become 0 here, or it would turn into a huge vector size.
    std::vector<int> ring(std::max(0, PossibleRingSize(candidates, count)));
    for (int attempt = 0; attempt < kMaxSkillRedraws; ++attempt) {
        for (int& skill : ring) skill = DrawIndex(candidates);
        if (NeighboursDiffer(ring)) return ring;
    }
    // One candidate outweighs the others by far: fill the ring in turn, passing over each place's neighbours.
    for (std::size_t i = 1; i < ring.size(); ++i) {
        const bool last = i + 1 == ring.size();
        // Starts from the failed attempt's first skill. Some candidate is always left: at most two
        // of three are barred, and in an even ring of two the last place has the same skill on
        // both sides.
        ring[i] = DrawIndex(candidates, [&](const SkillCandidate& candidate) {
            return candidate.index != ring[i - 1] && !(last && candidate.index == ring.front());
        });
    }
    return ring;
}

}  // namespace mirelo
