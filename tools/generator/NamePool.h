#pragma once

#include <random>
#include <string>
#include <vector>

namespace tools {

// Names drawn as a hospital's patient list has them: a few family names are
// very common and many are rare.
class NamePool
{
public:
    explicit NamePool(std::mt19937_64 &random);

    const std::string &lastName();
    std::string firstName(bool female);
    // A mother's family name; now and then none.
    std::string middleName();

private:
    const std::string &common();

    std::mt19937_64 &m_random;
    std::discrete_distribution<std::size_t> m_commonRank;
    std::vector<std::string> m_rare;
    std::uniform_int_distribution<std::size_t> m_rarePick;
    std::uniform_real_distribution<double> m_share{0.0, 1.0};
};

} // namespace tools
