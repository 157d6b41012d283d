#pragma once

namespace velmora {

// Which data file the currency picker lists: CurrencyCode.dat or Euro.dat.
enum class CurrencyListMode { Currencies, Euro };

}  // namespace velmora
