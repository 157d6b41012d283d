#pragma once

class QLineEdit;

namespace velmora {

// Whenever `edit` receives the focus, all its text is selected (after the edit's own focus
// handling, which may place the caret where it was clicked).
void SelectAllOnFocus(QLineEdit& edit);

}  // namespace velmora
