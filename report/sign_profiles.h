#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace amorine {

// Appends the seven trait lines of `sign` (1 Capricorn ... 12 Sagitarius) to `sifatUmum` and its
// colour line to `warnaFavorit`, taking the boy or girl form where the sign has two. Any other
// sign appends nothing.
void AppendSignProfile(std::int32_t sign, bool isBoy, std::vector<std::string>& sifatUmum,
                       std::vector<std::string>& warnaFavorit);

}  // namespace amorine
