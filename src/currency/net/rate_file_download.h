#pragma once

#include <QString>
#include <chrono>

namespace velmora {

class FetchStop;
struct Folders;

// Downloads `url` and, when the answer gives a rate file (its own form or the euro reference
// rates feed), puts it in place of the rate file in `folders.documents` in one step, with the
// record of where it came from beside it. True only when the new file is in place; otherwise the
// old one stays byte for byte. The temporary file beside it is gone afterwards either way. The
// folder's path is used as the bytes it is, whether or not they are UTF-8 text.
bool DownloadRateFile(const QString& url, const Folders& folders,
                      std::chrono::milliseconds timeLimit, const FetchStop* stop = nullptr);

}  // namespace velmora
