#pragma once

#include <QColor>

#include "platform/full_screen_dialog.h"
#include "references/reference_topics.h"

class QTreeWidget;

namespace velmora {

class EdgeListView;
class SpinListBox;

// The colour of shaded rows: light blue or light green; invalid for none.
QColor ShadeColor(RowShade shade);

// A reference topic as its description makes it, in one of the four layouts: one list (control
// 1018) filling the page; a spinner (1017) with one list below it; a spinner with two lists (1018,
// 1086) in the same place, one of them shown; a tree (1118) filling the page.
//
// At opening the page makes its menu bar and shades its list, attaches the up-down control to
// the spinner, lets the topic fill it (fillTopic), selects its first entry and shows it
// (showEntry), and puts the focus on the spinner; without a spinner, fillTopic fills the list or
// tree, which takes the focus. After every fill the list's first row is selected, focused and
// scrolled into view, where the description asks for it. Up on a list's first row or Down on its
// last gives the focus back to the spinner. On every change of shape the controls are placed again.
class TopicPage : public FullScreenDialog {
  Q_OBJECT

 public:
  SpinListBox* spinner() const;
  EdgeListView* list() const;
  EdgeListView* secondList() const;
  QTreeWidget* tree() const;

 protected:
  explicit TopicPage(const TopicDescription& topic);

  const TopicDescription& topic() const { return topic_; }

  virtual void fillTopic() = 0;
  // Fills the list(s) for spinner entry `entry` (0 or more).
  virtual void showEntry(int entry);

  void initDialog() override;
  void message(int id) override;
  void clientResized() override;

 private:
  void spinnerChanged(int entry);
  // After a fill: the columns fitted to the rows, the first row selected.
  void listsFilled();

  const TopicDescription topic_;
};

}  // namespace velmora
