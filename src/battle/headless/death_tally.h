#pragma once

#include <unordered_map>

namespace Scrapfur {

class GameManager;
class Role;

/// Counts every death of every fighter, whatever killed it: the scores only count deaths to
/// other fighters, a zombie's bite leaves them alone.
class DeathTally {
public:
    /// Looks at every fighter once; call once per frame.
    void Sample(const GameManager& gm);
    int Deaths(const Role* role) const;

private:
    struct Entry {
        bool dead = false;
        int deaths = 0;
    };
    std::unordered_map<const Role*, Entry> m_Entries;
};

} // namespace Scrapfur
