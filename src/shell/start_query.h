#pragma once

#include <QStringList>
#include <optional>

#include "query/plain_query.h"

namespace velmora {

struct Folders;

// The query the program was started with: its arguments joined by blanks, read as the desktop's
// search reads a query (numbers as the screens' boxes read them), since the search hands its
// queries on this way. None for no arguments, a text that is no query, or a currency query (the
// converter shows units only).
std::optional<PlainQuery> StartQuery(const QStringList& arguments, const Folders& folders);

}  // namespace velmora
