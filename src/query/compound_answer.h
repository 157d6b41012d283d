#pragma once

#include "query/query_answer.h"

namespace velmora {

// The answer to a query whose target names several units of a linear category ("ft in"): whole
// numbers of each but the last, which takes the rest as the "To:" box shows it: "5 ft 10.8661
// in". The sign goes before the first.
QueryAnswer CompoundAnswer(const PlainQuery& query, const ResultOptions& options,
                           const LocaleSource& locale);

}  // namespace velmora
