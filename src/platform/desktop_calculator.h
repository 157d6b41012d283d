#pragma once

#include <QString>

namespace velmora {

class Registry;

// The desktop calculator to start: the program named by the string value "Calculator" under
// Software\VelmoraStd when it is an executable found on PATH (or an absolute path to one),
// otherwise the first usual desktop calculator found on PATH; empty when there is none.
QString FindCalculator(Registry* store);

// Starts it detached, without arguments or a shell; false (and nothing shown) when none starts.
bool StartSystemCalculator(Registry* store);

}  // namespace velmora
