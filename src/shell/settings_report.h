#pragma once

class QWidget;

namespace velmora {

class FileRegistry;

// Tells once per run, over `owner` and on standard error, that a save of `store` failed: the
// file and the reason. The store keeps the old file as it was; later saves still try.
void ReportSaveFailureOnce(FileRegistry& store, QWidget& owner);

// Names on standard error each key of the file `store` read that was too deep to read.
void ReportKeysLeftOut(const FileRegistry& store);

}  // namespace velmora
