#pragma once

namespace velmora {

// Which data file the currency picker lists: CurrencyCode.dat or Euro.dat.
enum class CurrencyListMode { Currencies, Euro };

inline const char* CurrencyListFile(CurrencyListMode mode) {
  return mode == CurrencyListMode::Euro ? "Euro.dat" : "CurrencyCode.dat";
}

}  // namespace velmora
