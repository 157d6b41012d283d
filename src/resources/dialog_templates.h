#pragma once

#include <span>
#include <string_view>

namespace velmora {

enum class ControlKind {
  Label,     // static text
  Edit,      // one-line edit box
  SpinList,  // one-line list box, shown as a spin box (AttachSpinner)
  ListView,  // report-style list view
  CheckBox,  // automatic check box
  Icon,      // the program icon
  TreeView,  // tree view with expand buttons and lines at the root
  // a short-date picker, always holding a date
  DatePicker,
};

enum ControlStyle : unsigned {
  kStyleNone = 0,
  kStyleReadOnly = 1u << 0,
  kStyleHidden = 1u << 1,
  kStyleNoPrefix = 1u << 2,
};

// One control; position and size in dialog units. Labels of the resource carry id -1.
struct ControlTemplate {
  int id;
  ControlKind kind;
  int x, y, w, h;
  std::u16string_view text;
  unsigned style = kStyleNone;
};

struct DialogTemplate {
  int id;
  std::u16string_view caption;
  std::u16string_view fontFace;
  int fontTenths;  // tenths of a point
  int width, height;
  std::span<const ControlTemplate> controls;
};

// Dialog `id`, or nullptr.
const DialogTemplate* FindDialogTemplate(int id);

}  // namespace velmora
