/*
 * Compares the country with the listed texts exactly, case included; an empty list matches none.
 */
#include "core/config/records/miscellaneous_data.h"

#include <algorithm>

namespace Quindle {

bool MiscellaneousData::IsTopTierCountry(std::string_view country) const {
  return std::ranges::count(AdsConfig.TopTierCountries, country) > 0;
}

}  // namespace Quindle
